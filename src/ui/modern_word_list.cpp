#include "ui/modern_word_list.h"

#include <QFont>

#include <utility>

#include "core/game_view.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

constexpr int kLabelRole = Qt::UserRole;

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
  // The keyboard plays on the board; the list is chosen from with the mouse or Tab.
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::NoFrame);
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

void ModernWordList::show_view(const GameView& view) {
  if (m_list_name.change_to(view.speech.word_list_name()))
    setAccessibleName(to_qstring(view.speech.word_list_name()));
  const auto& labels = view.word_list.labels();
  std::vector<int> wanted;
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (!labels[i].caption.empty()) wanted.push_back(static_cast<int>(i));
  bool same_words = wanted == m_labels;
  for (std::size_t i = 0; same_words && i < wanted.size(); ++i) {
    const WordLabel& label = labels[static_cast<std::size_t>(wanted[i])];
    same_words = is_heading(label) || m_shown[i].text == label.caption;
  }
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
    if (label.struck != shown.struck || !same_words) {
      shown.struck = label.struck;
      QFont struck = font();
      struck.setStrikeOut(label.struck);
      entry->setFont(struck);
      entry->setForeground(palette().color(label.struck ? QPalette::PlaceholderText : QPalette::Text));
    }
    const bool chosen = label.border;
    if (chosen != shown.chosen || !same_words) {
      shown.chosen = chosen;
      entry->setSelected(chosen);
    }
  }
}

}  // namespace gridlark::ui
