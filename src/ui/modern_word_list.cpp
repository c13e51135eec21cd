/*
 * Keeps a QListWidget in step with the view's word list. show_view gives each label with a caption
 * one item and rebuilds all items only when the labels or their words changed; otherwise it
 * updates each item's text, accessible name, strike-out and selection from its cached Shown
 * record. m_labels and m_shown run parallel to the widget's rows, so row i shows label
 * m_labels[i]. Clicks and Enter become wordClicked with that label index. selectionCommand keeps
 * keyboard moves from changing the selection, so that the chosen word stays selected.
 */
#include "ui/modern_word_list.h"

#include <QAccessible>
#include <QFont>
#include <QKeyEvent>

#include <utility>

#include "core/game_view.h"
#include "ui/key_table.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// The role under which each item holds the index of the label it shows; the signals send this
// index, not the row.
constexpr int kLabelRole = Qt::UserRole;

// A caption that opens with a space marks a length heading. Headings are never selectable, and
// show_view leaves their text out of its word comparison.
bool is_heading(const WordLabel& label) { return !label.caption.empty() && label.caption.front() == ' '; }

}  // namespace

ModernWordList::ModernWordList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("modern_word_list"));
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setSpacing(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A click chooses and leaves the keyboard on the board; the keys that switch panes reach it.
  setFocusPolicy(Qt::TabFocus);
  setFrameShape(QFrame::NoFrame);
  // Headings lack ItemIsSelectable, so clicks on them emit nothing.
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if ((item->flags() & Qt::ItemIsSelectable) != 0) emit wordClicked(item->data(kLabelRole).toInt());
  });
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if ((item->flags() & Qt::ItemIsSelectable) != 0) emit wordDoubleClicked(item->data(kLabelRole).toInt());
  });
}

QListWidgetItem* ModernWordList::item_of_label(int label_index) const {
  for (std::size_t i = 0; i < m_labels.size(); ++i)
    if (m_labels[i] == label_index) return item(static_cast<int>(i));
  return nullptr;
}

bool ModernWordList::take_keyboard() {
  // The cursor goes to the chosen word if there is one, else to the first selectable word not
  // struck. For example, with rows heading, struck word, open word and nothing chosen, it lands on
  // row 2.
  QListWidgetItem* landing = nullptr;
  for (std::size_t i = 0; i < m_shown.size(); ++i) {
    QListWidgetItem* entry = item(static_cast<int>(i));
    if ((entry->flags() & Qt::ItemIsSelectable) == 0) continue;
    if (m_shown[i].chosen) {
      landing = entry;
      break;
    }
    if (landing == nullptr && !m_shown[i].struck) landing = entry;
  }
  // When every word is struck and none is chosen, nothing is found either, so the answer is false.
  if (landing == nullptr || !isVisible()) return false;
  setFocus(Qt::ShortcutFocusReason);
  if (currentItem() == landing) {
    // Already there: the move of the cursor that tells where it is does not come.
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(row(landing));
    QAccessible::updateAccessibility(&focused);
  } else {
    // NoUpdate moves the cursor without selecting, so the selection stays on the chosen word.
    setCurrentItem(landing, QItemSelectionModel::NoUpdate);
  }
  return true;
}

void ModernWordList::keyPressEvent(QKeyEvent* event) {
  // These keys hand the keyboard back without choosing anything.
  if (KeyTable::switches_pane(*event) || event->key() == Qt::Key_Escape) {
    emit keyboardLeft();
    return;
  }
  // Enter on a heading does nothing and keeps the keyboard here.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (QListWidgetItem* entry = currentItem(); entry != nullptr && (entry->flags() & Qt::ItemIsSelectable) != 0) {
      emit wordClicked(entry->data(kLabelRole).toInt());
      emit keyboardLeft();
    }
    return;
  }
  QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags ModernWordList::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
  // Key presses move the current item but never change the selection; mouse presses keep the
  // default behaviour.
  if (event != nullptr && event->type() == QEvent::KeyPress) return QItemSelectionModel::NoUpdate;
  return QListWidget::selectionCommand(index, event);
}

void ModernWordList::show_view(const GameView& view) {
  // m_list_name remembers the last name, so the accessible name is set only when it changes.
  if (m_list_name.change_to(view.speech.word_list_name()))
    setAccessibleName(to_qstring(view.speech.word_list_name()));
  const auto& labels = view.word_list.labels();
  std::vector<int> wanted;
  // Labels with empty captions get no item, which is why item_of_label returns nullptr for them.
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (!labels[i].caption.empty()) wanted.push_back(static_cast<int>(i));
  // The words count as the same when the label indices match in order and each word's stored text
  // equals its caption; headings are matched by index alone.
  bool same_words = wanted == m_labels;
  for (std::size_t i = 0; same_words && i < wanted.size(); ++i) {
    const WordLabel& label = labels[static_cast<std::size_t>(wanted[i])];
    same_words = is_heading(label) || m_shown[i].text == label.caption;
  }
  // restyle empties m_labels, which forces this branch so the items are rebuilt in the current
  // palette. Fresh Shown records make the loop below set every value.
  if (!same_words) {
    clear();
    m_labels = std::move(wanted);
    m_shown.assign(m_labels.size(), Shown{});
    for (const int index : m_labels) {
      auto* entry = new QListWidgetItem(this);
      entry->setData(kLabelRole, index);
      const WordLabel& label = labels[static_cast<std::size_t>(index)];
      if (is_heading(label)) {
        QFont bold = font();
        bold.setBold(true);
        entry->setFont(bold);
        // Headings take the palette's link colour and are only enabled, never selectable.
        entry->setForeground(palette().color(QPalette::Link));
        entry->setFlags(Qt::ItemIsEnabled);
      } else {
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
    }
  }
  for (std::size_t i = 0; i < m_labels.size(); ++i) {
    const WordLabel& label = labels[static_cast<std::size_t>(m_labels[i])];
    QListWidgetItem* entry = item(static_cast<int>(i));
    Shown& shown = m_shown[i];
    // Each value is compared with its cached copy, and the item is touched only when it differs.
    const std::string text = view.list_text(label);
    if (text != shown.text) {
      shown.text = text;
      entry->setText(to_qstring(text));
    }
    const std::string name = view.speech.label_name(label);
    if (name != shown.name) {
      shown.name = name;
      entry->setData(Qt::AccessibleTextRole, to_qstring(name));
    }
    if (is_heading(label)) continue;
    // !same_words forces the font and colour on new items, because a fresh Shown's false would
    // otherwise match an unstruck label and leave the item unstyled.
    if (label.struck != shown.struck || !same_words) {
      shown.struck = label.struck;
      QFont struck = font();
      struck.setStrikeOut(label.struck);
      entry->setFont(struck);
      // Placed words are dimmed with the placeholder colour, the others take the normal text
      // colour.
      entry->setForeground(palette().color(label.struck ? QPalette::PlaceholderText : QPalette::Text));
    }
    // The label's border flag marks the chosen word, and the selection follows it.
    const bool chosen = label.border;
    if (chosen != shown.chosen || !same_words) {
      shown.chosen = chosen;
      entry->setSelected(chosen);
    }
  }
}

}  // namespace gridlark::ui
