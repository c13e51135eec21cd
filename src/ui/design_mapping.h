#pragma once
// Where the window's design lands in a window of any size. The design is 742 x 552
// logical pixels (11130 x 8280 twips); it grows and shrinks as one piece, keeping its
// proportions, centred in the window with even margins on the sides that are too long.
// The game itself only ever sees twips: this is the one place that turns them into the
// window's logical pixels and back.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace gridlark::ui {

class DesignMapping {
 public:
  // The design size in logical pixels at scale 1: the window's default size.
  static constexpr int kDesignWidth = 742;
  static constexpr int kDesignHeight = 552;
  static QSize design_size() { return {kDesignWidth, kDesignHeight}; }

  // The mapping for a window of that size; an empty size maps at scale 1 without margins.
  explicit DesignMapping(QSize window = design_size());
  // The mapping for the part of a window that the design fills (below its menu bar), in
  // the window's coordinates.
  explicit DesignMapping(QRect area);

  // Logical pixels of the window per design pixel; the same both ways.
  [[nodiscard]] qreal scale() const { return m_scale; }
  // The design's whole area in the window.
  [[nodiscard]] QRectF design_area() const;

  // A design rectangle in twips, in the window's logical pixels: exact, and rounded to
  // whole pixels edge by edge where widgets need them, so that places that touch in the
  // design still touch. A rounded rectangle is never empty.
  [[nodiscard]] QRectF to_window(const QRectF& twips) const;
  [[nodiscard]] QRect to_window_rect(int left, int top, int width, int height) const;
  // A position in the window's logical pixels, in twips (outside the design area too).
  [[nodiscard]] QPointF to_twips(QPointF window) const;
  // A design size in points, scaled; fonts grow with the window.
  [[nodiscard]] qreal to_window_points(qreal points) const { return points * m_scale; }

 private:
  qreal m_scale = 1;
  QPointF m_offset;
};

}  // namespace gridlark::ui
