/*
 * Lays 101 clickable labels over the window in three columns, with an invisible list widget
 * beneath them that takes the keyboard and stands for the list to assistive technology. show_view
 * copies the view's labels into m_view_labels and updates only what each label's ShownValues
 * report as changed. take_keyboard, the event filter and press_key then move a cursor index over
 * m_view_labels, framing the label under it. Clicks and Enter leave only through signals.
 */
#include "ui/word_list_panel.h"

#include <QFontMetrics>
#include <QKeyEvent>

#include <algorithm>
#include <string>

#include "core/game.h"
#include "ui/accessibility.h"
#include "ui/clickable_label.h"
#include "ui/design_layout.h"
#include "ui/key_table.h"
#include "ui/readable_colours.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

constexpr qreal kListPoints = 8.25;

struct ListColumn {
  int first;
  int last;
  int left;
  int width;
};
// Each entry gives the label indices first to last of a column, with its left edge and width in
// twips: 34, 34 and 33 labels, 101 in all. Label 40 sits in the second column's row 6, at left
// 7800 and top 60 + 240 × 6 = 1500.
constexpr ListColumn kListColumns[] = {{0, 33, 6780, 915}, {34, 67, 7800, 1275}, {68, 100, 9180, 1785}};
constexpr int kListTop = 60;
constexpr int kListRow = 240;
constexpr int kListHeight = 255;
constexpr QRect kListArea(6780, kListTop, 10965 - 6780, 34 * kListRow);
constexpr int kColumnStep = 34;  // labels from a row of one column to the same row of the next

// An empty caption is an unused slot, and one that starts with a space is a heading; only the rest
// are words.
bool is_word(const WordLabel& label) { return !label.caption.empty() && label.caption.front() != ' '; }

// A label's text: the word, or a heading with the number of its words left to place.
std::string shown_caption(const WordLabel& label) {
  if (label.remaining.empty()) return label.caption;
  return label.caption + " (" + label.remaining + ")";
}

}  // namespace

WordListPanel::WordListPanel(QWidget& window, DesignLayout& layout) : QObject(&window) {
  // Made before the labels, so that it lies under them; it paints nothing and lets the mouse
  // through.
  m_list = new QWidget(&window);
  m_list->setObjectName(QStringLiteral("word_list"));
  m_list->setAttribute(Qt::WA_TransparentForMouseEvents);
  // It takes the keyboard only from the keys that switch panes.
  m_list->setFocusPolicy(Qt::TabFocus);
  m_list->installEventFilter(this);
  layout.add(m_list, kListArea, kListPoints);
  for (const auto& column : kListColumns) {
    for (int i = column.first; i <= column.last; ++i) {
      auto* label = new ClickableLabel(&window);
      label->setObjectName(QStringLiteral("word_%1").arg(i));
      layout.add(label, QRect(column.left, kListTop + kListRow * (i - column.first), column.width, kListHeight),
                 kListPoints);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      label->setBorderColour(control_border());
      label->setAttribute(Qt::WA_NoMousePropagation);
      show_as_list_item(label, m_list);
      connect(label, &ClickableLabel::clicked, this, [this, i] { emit wordClicked(i); });
      connect(label, &ClickableLabel::doubleClicked, this, [this, i] { emit wordDoubleClicked(i); });
      m_labels[static_cast<std::size_t>(i)] = label;
    }
  }
}

void WordListPanel::show_view(const GameView& view, bool now) {
  if (m_list_name.change_to(view.speech.word_list_name()))
    m_list->setAccessibleName(to_qstring(view.speech.word_list_name()));
  m_view_labels = view.word_list.labels();
  // A cursor on a label that became empty is removed, so it never rests on a blank slot.
  if (m_cursor >= 0 && m_view_labels[static_cast<std::size_t>(m_cursor)].caption.empty()) put_cursor(-1);
  for (std::size_t i = 0; i < m_labels.size(); ++i) {
    const WordLabel& wanted = view.word_list.labels()[i];
    Shown& shown = m_shown[i];
    ClickableLabel* label = m_labels[i];
    // Each of the three in full: a change of one must not hide a change of the next.
    const bool new_text = shown.text.change_to(shown_caption(wanted));
    const bool new_struck = shown.struck.change_to(wanted.struck);
    if (new_text || new_struck) {
      label->setText(to_qstring(shown_caption(wanted)));
      label->setProperty("struck", wanted.struck);
      // The font is refitted because the new text may not fit its column, and it picks up the
      // strike-out from the struck property.
      fit_font(label, m_scale);
    }
    const bool new_border = shown.border.change_to(wanted.border);
    if (new_border) label->setBorderVisible(wanted.border);
    const bool new_colour = shown.colour.change_to(wanted.colour);
    if (new_colour) label->setTextColour(shown_colour(wanted.colour));
    if (new_text || new_struck || new_border || new_colour) show_change(label, now);
    const std::string spoken = view.speech.label_name(wanted);
    if (shown.spoken.change_to(spoken) || new_struck || new_border) {
      show_list_item_state(label, to_qstring(spoken), wanted.struck, wanted.border && !wanted.caption.empty());
    }
  }
}

void WordListPanel::set_shown(bool shown) {
  for (ClickableLabel* label : m_labels) label->setVisible(shown);
  // Hiding the labels while the list holds the keyboard hands the keyboard back, as nothing would
  // be left to move over.
  if (!shown && m_list->hasFocus()) emit keyboardLeft();
}

bool WordListPanel::take_keyboard() {
  int landing = -1;
  for (std::size_t i = 0; i < m_view_labels.size(); ++i) {
    const WordLabel& label = m_view_labels[i];
    // A visible framed word wins at once; otherwise the first visible word not struck through is
    // kept. With word 1 struck, word 2 plain and word 5 framed, the cursor lands on 5; without the
    // frame, it lands on 2.
    if (!is_word(label) || !m_labels[i]->isVisible()) continue;
    if (label.border) {
      landing = static_cast<int>(i);
      break;
    }
    if (landing < 0 && !label.struck) landing = static_cast<int>(i);
  }
  if (landing < 0) return false;
  m_list->setFocus(Qt::ShortcutFocusReason);
  put_cursor(landing);
  return true;
}

bool WordListPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_list) {
    if (event->type() == QEvent::KeyPress) {
      press_key(*static_cast<QKeyEvent*>(event));
      return true;
    }
    // Losing the keyboard removes the cursor and its frame.
    if (event->type() == QEvent::FocusOut) put_cursor(-1);
  }
  return QObject::eventFilter(watched, event);
}

void WordListPanel::press_key(const QKeyEvent& event) {
  // Handing the keyboard back is checked first, so it works even with no cursor.
  if (KeyTable::switches_pane(event) || event.key() == Qt::Key_Escape) {
    emit keyboardLeft();
    return;
  }
  if (m_cursor < 0) return;
  switch (event.key()) {
    case Qt::Key_Up: return put_cursor(reachable_label(m_cursor - 1, -1));
    case Qt::Key_Down: return put_cursor(reachable_label(m_cursor + 1, 1));
    // Left from label 40 tries label 6. From label 10 it tries -24, which is clamped to 0, and the
    // cursor stays put when label 0 is empty.
    case Qt::Key_Left: return put_cursor(reachable_label(m_cursor - kColumnStep, -1));
    case Qt::Key_Right: return put_cursor(reachable_label(m_cursor + kColumnStep, 1));
    case Qt::Key_Home: return put_cursor(reachable_label(0, 1));
    case Qt::Key_End: return put_cursor(reachable_label(kLabelCount - 1, -1));
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter on a heading does nothing and keeps the keyboard.
      if (is_word(m_view_labels[static_cast<std::size_t>(m_cursor)])) {
        emit wordClicked(m_cursor);
        emit keyboardLeft();
      }
      return;
    default: return;
  }
}

int WordListPanel::reachable_label(int from, int step) const {
  // Scans from the clamped start in the step's direction to the end of the list; when every label
  // there is empty, the cursor keeps its place.
  for (int i = std::clamp(from, 0, kLabelCount - 1); i >= 0 && i < kLabelCount; i += step) {
    if (!m_view_labels[static_cast<std::size_t>(i)].caption.empty()) return i;
  }
  return m_cursor;
}

void WordListPanel::put_cursor(int index) {
  if (index == m_cursor) return;
  if (m_cursor >= 0) m_labels[static_cast<std::size_t>(m_cursor)]->setFocusFrame(false);
  m_cursor = index;
  if (index < 0) return;
  ClickableLabel* label = m_labels[static_cast<std::size_t>(index)];
  label->setFocusFrame(true);
  show_list_cursor(m_list, label);
}

void WordListPanel::fit_fonts(qreal scale) {
  // The scale is kept so that show_view can refit a changed text at the same size.
  m_scale = scale;
  for (ClickableLabel* label : m_labels) fit_font(label, scale);
}

// The list font at the window's scale, made smaller where a long word would not fit its
// column otherwise (down to seven design pixels).
void WordListPanel::fit_font(ClickableLabel* label, qreal scale) {
  QFont font = design_font(kListPoints * scale);
  // Shrinks the font one pixel at a time while the text is wider than the label less one pixel.
  // The floor is seven design pixels and at least 1; at scale 1.5 it is qRound(10.5) = 11.
  const int smallest = std::max(1, qRound(7 * scale));
  const QString text = label->text();
  while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > label->width() - 1) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  // Strike-out is set again because the new font replaces the one the label had.
  font.setStrikeOut(label->property("struck").toBool());
  label->setFont(font);
}

}  // namespace gridlark::ui
