/*
 * Keeps each added widget with its twip rectangle, point size and weight, and `apply` places and
 * sizes every one through the given mapping.
 */
#include "ui/design_layout.h"

#include <QWidget>

#include <algorithm>

#include "ui/fonts.h"

namespace gridlark::ui {

QFont design_font(qreal points, bool bold) {
  QFont font = game_font(points, bold);
  // The pixel size is set from points at 96 dots per inch; 9 points gives 12 pixels, and never
  // less than 1.
  font.setPixelSize(std::max(1, qRound(points * 96.0 / 72.0)));
  return font;
}

void DesignLayout::add(QWidget* widget, QRect twips, qreal points, bool bold) {
  m_placed.push_back({widget, twips, points, bold});
}

void DesignLayout::apply(const DesignMapping& mapping) const {
  for (const Placed& placed : m_placed) {
    placed.widget->setGeometry(
        mapping.to_window_rect(placed.twips.x(), placed.twips.y(), placed.twips.width(), placed.twips.height()));
    // The point size is scaled first, so the text grows and shrinks with the design.
    placed.widget->setFont(design_font(mapping.to_window_points(placed.points), placed.bold));
  }
}

std::vector<QWidget*> DesignLayout::widgets() const {
  std::vector<QWidget*> all;
  all.reserve(m_placed.size());
  for (const Placed& placed : m_placed) all.push_back(placed.widget);
  return all;
}

}  // namespace gridlark::ui
