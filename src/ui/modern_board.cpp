/*
 * Draws the board with a painter at whatever size the widget has. pitch() takes the widget's
 * shorter side less the margins and floors it to whole pixels per cell, and corner() centres that
 * square. cell_area, scaled_cell_rect and cell_at all derive from these two, so drawing and
 * hit-testing agree at every size. paintEvent draws either the cover text or the cells, shading
 * the runs through the selection, then frames one cell. mousePressEvent turns a press into the
 * twip centre of the cell under it and emits pressed.
 */
#include "ui/modern_board.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "core/play/board_geometry.h"
#include "core/puzzle/grid.h"
#include "ui/key_table.h"
#include "ui/modern_colours.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

constexpr qreal kMargin = 6;  // logical pixels around the grid

// True for a cell the player can write in: neither a block nor outside the grid.
bool open_cell(const PaintedBoard& board, int x, int y) {
  // on_board is tested first, so paint() is asked only about cells inside the grid.
  return on_board(x, y) && board.paint(x, y) != CellPaint::Block;
}

}  // namespace

ModernBoard::ModernBoard(const PaintedBoard& board, QWidget* parent) : BoardWidget(board, QPixmap(), parent) {
  // The margins around the grid are never painted, so the widget must not claim to be opaque; what
  // lies behind it shows there.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Together with heightForWidth returning the width, this asks layouts to keep the widget square.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void ModernBoard::set_dark(bool dark) {
  if (dark == m_dark) return;
  m_dark = dark;
  update();
}

void ModernBoard::set_build_cell(QPoint cell) {
  if (cell == m_build_cell) return;
  m_build_cell = cell;
  // The build cell is framed only while the board is busy, so at other times the change needs no
  // repaint.
  if (busy()) update();
}

qreal ModernBoard::pitch() const {
  // The max with 0 keeps a widget narrower than its margins at pitch 0 rather than negative. The
  // floor gives each cell a whole number of pixels: a 500 by 400 widget with 20 cells gives (400 -
  // 12) / 20 = 19.4, so a pitch of 19.
  const qreal side = std::max<qreal>(0, std::min(width(), height()) - 2 * kMargin);
  return std::floor(side / kGridSize);
}

QPointF ModernBoard::corner() const {
  const qreal side = pitch() * kGridSize;
  // Rounded so that the grid, and every cell after it, starts on a whole pixel. In the 500 by 400
  // example the side is 380 and the corner is (60, 10).
  return {std::round((width() - side) / 2), std::round((height() - side) / 2)};
}

QRectF ModernBoard::cell_area(int x, int y) const {
  const qreal step = pitch();
  // Cells count from 1, so cell (1, 1) starts at the corner itself.
  return {corner().x() + step * (x - 1), corner().y() + step * (y - 1), step, step};
}

// Drops one pixel at the top and left, where the grid line between cells shows.
QRect ModernBoard::scaled_cell_rect(int x, int y) const { return cell_area(x, y).adjusted(1, 1, 0, 0).toRect(); }

QPoint ModernBoard::cell_at(QPointF point) const {
  const qreal step = pitch();
  // A pitch of 0 means no grid is drawn; this also keeps the divisions below from dividing by
  // zero.
  if (step <= 0) return {};
  const QPointF from_corner = point - corner();
  // floor rather than truncation: a point 5 px left of the corner at pitch 19 gives floor(-0.26) +
  // 1 = 0, which on_board rejects, where truncation would give cell 1.
  const int x = static_cast<int>(std::floor(from_corner.x() / step)) + 1;
  const int y = static_cast<int>(std::floor(from_corner.y() / step)) + 1;
  return on_board(x, y) ? QPoint(x, y) : QPoint();
}

void ModernBoard::mousePressEvent(QMouseEvent* event) {
  // A board_button of 0 means the board has no use for this button, and the base class handles the
  // press.
  const int button = KeyTable::board_button(event->button());
  if (button == 0) return BoardWidget::mousePressEvent(event);
  const QPoint cell = cell_at(event->position());
  const QPointF twips = cell.isNull() ? QPointF(0, 0)
                                      : QPointF(cell_left(cell.x()) + kCellInterior / 2.0,
                                                cell_top(cell.y()) + kCellInterior / 2.0);
  emit pressed(button, twips);
  event->accept();
}

void ModernBoard::paintEvent(QPaintEvent* /*event*/) {
  take_version();
  const PaintedBoard& board = painted();
  const ModernColours& colours = modern_colours(m_dark);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal step = pitch();
  // Returns before drawing anything when the widget is too small for the grid.
  if (step <= 0) return;
  const QRectF grid(corner(), QSizeF(step * kGridSize, step * kGridSize));
  // The whole grid, plus one pixel all round, is filled with the line colour. The cells are then
  // drawn inset by half a pixel, so that colour shows between them as the grid lines.
  painter.fillRect(grid.adjusted(-1, -1, 1, 1), colours.grid_line);
  // A non-empty cover hides every cell: its text is drawn in the window colour's square, inset by
  // one cell on each side.
  if (!cover().isEmpty()) {
    painter.fillRect(grid, colours.window);
    QFont cover_font = font();
    cover_font.setPixelSize(std::max(12, static_cast<int>(step * 0.7)));
    painter.setFont(cover_font);
    painter.setPen(colours.text);
    painter.drawText(grid.adjusted(step, step, -step, -step), Qt::AlignCenter | Qt::TextWordWrap, cover());
    return;
  }

  const QPoint selected = selection();
  // The runs through the selected cell: the open cells either way up to a block or the edge.
  const auto in_run = [&](int x, int y) {
    // A cell is in a run when it shares the selected cell's row or column and every cell between
    // the two is open. With (5, 3) selected, cell (8, 3) is shaded unless (6, 3) or (7, 3) is a
    // block. The selected cell itself always counts.
    if (selected.isNull() || !open_cell(board, x, y)) return false;
    if (y == selected.y()) {
      const int from = std::min(x, selected.x()), to = std::max(x, selected.x());
      bool open = true;
      for (int c = from; c <= to && open; ++c) open = open_cell(board, c, y);
      if (open) return true;
    }
    if (x == selected.x()) {
      const int from = std::min(y, selected.y()), to = std::max(y, selected.y());
      bool open = true;
      for (int r = from; r <= to && open; ++r) open = open_cell(board, x, r);
      if (open) return true;
    }
    return false;
  };

  QFont letter_font = font();
  letter_font.setBold(true);
  // Letters take 62 % of the pitch, and never fewer than 6 pixels.
  letter_font.setPixelSize(std::max(6, static_cast<int>(step * 0.62)));
  painter.setFont(letter_font);
  for_each_cell([&](int x, int y) {
    const QRectF cell = cell_area(x, y).adjusted(0.5, 0.5, -0.5, -0.5);
    const CellPaint paint = board.paint(x, y);
    if (paint == CellPaint::Block) {
      painter.fillRect(cell, colours.block);
      return;
    }
    painter.fillRect(cell, in_run(x, y) ? colours.run : colours.cell);
    const bool wrong = board.marked_wrong(x, y);
    if (paint == CellPaint::Letter) {
      const char letter = board.letter(x, y);
      painter.setPen(wrong ? colours.wrong : colours.letter);
      painter.drawText(cell, Qt::AlignCenter, to_qstring(std::string_view(&letter, 1)));
    }
    if (wrong) {
      // A slash across the cell's top-right corner: the mark reads without its colour.
      QPainterPath corner_mark;
      // The mark is a filled triangle in the cell's top-right corner, with sides a third of the
      // cell's width.
      const qreal size = cell.width() * 0.34;
      corner_mark.moveTo(cell.topRight());
      corner_mark.lineTo(cell.topRight() - QPointF(size, 0));
      corner_mark.lineTo(cell.topRight() + QPointF(0, size));
      corner_mark.closeSubpath();
      painter.fillPath(corner_mark, colours.wrong);
    }
  });

  // While busy, the build cell is framed instead of the selection. on_board rejects the (0, 0)
  // that stands for no cell.
  const QPoint framed = busy() ? m_build_cell : selected;
  if (on_board(framed.x(), framed.y())) {
    // The pen is at least 2 px wide, or a tenth of the pitch. The rectangle is inset by half the
    // pen width so that the stroke stays within the cell.
    const qreal width = std::max<qreal>(2, step * 0.1);
    painter.setPen(QPen(colours.accent, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell_area(framed.x(), framed.y()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
  }
}

}  // namespace gridlark::ui
