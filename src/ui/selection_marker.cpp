/*
 * Draws the two rings of the selected cell's frame as a widget laid over the cell; it takes
 * neither mouse events nor focus, so clicks and keys go to the widgets beneath.
 */
#include "ui/selection_marker.h"

#include <QPainter>

#include <algorithm>

#include "core/play/board_geometry.h"
#include "ui/readable_colours.h"

namespace gridlark::ui {

SelectionMarker::SelectionMarker(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void SelectionMarker::paintEvent(QPaintEvent* /*event*/) {
  // One design pixel per ring at every scale.
  const qreal line = std::max(1.0, width() * static_cast<qreal>(kTwipsPerPixel) / kCellInterior);
  QPainter painter(this);
  painter.setBrush(Qt::NoBrush);
  // Inset by half a line because a stroke is centred on its path; the inner ring sits one line
  // further in, so the two rings touch without overlapping.
  const QRectF outer = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
  painter.setPen(QPen(selection_outer_ring(), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(outer);
  painter.setPen(QPen(selection_inner_ring(), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(outer.adjusted(line, line, -line, -line));
}

}  // namespace gridlark::ui
