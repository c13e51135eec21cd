#pragma once
// The controls of the window at their design places: each is kept with its rectangle in
// twips and its font size in points, and apply() puts them all where the design falls in a
// window of any size (see DesignMapping), fonts scaled with it.

#include <QFont>
#include <QRect>

#include <vector>

#include "ui/design_mapping.h"

class QWidget;

namespace gridlark::ui {

// The game's face at a size in points of the design scaled to the window, fixed in pixels
// (96 dots per inch) so that the texts keep to the design's geometry whatever the
// screen's dots per inch.
QFont design_font(qreal points, bool bold = false);

class DesignLayout {
 public:
  // The widget must live as long as the layout is applied.
  void add(QWidget* widget, QRect twips, qreal points, bool bold = false);
  void apply(const DesignMapping& mapping) const;
  // Every widget added, in the order added.
  [[nodiscard]] std::vector<QWidget*> widgets() const;

 private:
  struct Placed {
    QWidget* widget;
    QRect twips;
    qreal points;
    bool bold;
  };
  std::vector<Placed> m_placed;
};

}  // namespace gridlark::ui
