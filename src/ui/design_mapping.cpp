/*
 * Works out the scale and centring offset once per size; every conversion then multiplies twips by
 * `scale / kTwips` and adds the offset, or does the reverse.
 */
#include "ui/design_mapping.h"

#include <algorithm>
#include <cmath>

#include "core/play/board_geometry.h"

namespace gridlark::ui {
namespace {

constexpr qreal kTwips = kTwipsPerPixel;

}  // namespace

DesignMapping::DesignMapping(QSize window) {
  // A size of zero or less keeps scale 1 and no offset.
  if (window.width() <= 0 || window.height() <= 0) return;
  // The smaller ratio keeps the whole design visible: a 1484 x 552 window gives min(2, 1) = 1 and
  // an offset of (1484 - 742) / 2 = 371 on each side.
  m_scale = std::min(window.width() / static_cast<qreal>(kDesignWidth),
                     window.height() / static_cast<qreal>(kDesignHeight));
  m_offset = {(window.width() - kDesignWidth * m_scale) / 2,
              (window.height() - kDesignHeight * m_scale) / 2};
}

// The area's corner is added so the offset is in the window's coordinates, not the area's.
DesignMapping::DesignMapping(QRect area) : DesignMapping(area.size()) { m_offset += area.topLeft(); }

QRectF DesignMapping::design_area() const {
  return {m_offset, QSizeF(kDesignWidth * m_scale, kDesignHeight * m_scale)};
}

QRectF DesignMapping::to_window(const QRectF& twips) const {
  return {m_offset + twips.topLeft() * (m_scale / kTwips), twips.size() * (m_scale / kTwips)};
}

QRect DesignMapping::to_window_rect(int left, int top, int width, int height) const {
  const QRectF exact = to_window(QRectF(left, top, width, height));
  // Each edge is rounded on its own, not the width, so two rectangles that share an edge in twips
  // still share it in pixels.
  const int x0 = static_cast<int>(std::lround(exact.left()));
  const int y0 = static_cast<int>(std::lround(exact.top()));
  const int x1 = static_cast<int>(std::lround(exact.right()));
  const int y1 = static_cast<int>(std::lround(exact.bottom()));
  // A rectangle that rounds to zero width or height is given 1 pixel.
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

QPointF DesignMapping::to_twips(QPointF window) const {
  return (window - m_offset) * (kTwips / m_scale);
}

}  // namespace gridlark::ui
