#include "ui/word_list_panel.h"

#include <QFontMetrics>

#include <algorithm>
#include <string>

#include "core/game.h"
#include "ui/accessibility.h"
#include "ui/clickable_label.h"
#include "ui/design_layout.h"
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
constexpr ListColumn kListColumns[] = {{0, 33, 6780, 915}, {34, 67, 7800, 1275}, {68, 100, 9180, 1785}};
constexpr int kListTop = 60;
constexpr int kListRow = 240;
constexpr int kListHeight = 255;
constexpr QRect kListArea(6780, kListTop, 10965 - 6780, 34 * kListRow);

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
  m_list->setFocusPolicy(Qt::NoFocus);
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
}

void WordListPanel::fit_fonts(qreal scale) {
  m_scale = scale;
  for (ClickableLabel* label : m_labels) fit_font(label, scale);
}

// The list font at the window's scale, made smaller where a long word would not fit its
// column otherwise (down to seven design pixels).
void WordListPanel::fit_font(ClickableLabel* label, qreal scale) {
  QFont font = design_font(kListPoints * scale);
  const int smallest = std::max(1, qRound(7 * scale));
  const QString text = label->text();
  while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > label->width() - 1) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  font.setStrikeOut(label->property("struck").toBool());
  label->setFont(font);
}

}  // namespace gridlark::ui
