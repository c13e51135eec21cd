#pragma once
// The Modern look's board: drawn with a painter at any size, square and centred in the space
// it is given. Free cells in the cell colour, blocks solid, letters bold and centred at a
// size that follows the cell; the runs across and down the selected cell shaded and the cell
// framed; a letter found wrong drawn in the wrong colour with a slash across its cell's
// corner, so that it shows by shape as well as colour. While a puzzle is being built, the
// cell the builder works at is framed instead.
//
// A press on it is handed on as a press at the centre of the cell under it, in the game's
// twips (the board's corner, outside every cell, for a press beside the grid).

#include <QPointF>
#include <QRectF>

#include "ui/board_widget.h"

namespace gridlark::ui {

class ModernBoard : public BoardWidget {
  Q_OBJECT

 public:
  explicit ModernBoard(const PaintedBoard& board, QWidget* parent = nullptr);

  // The board in dark colours or light ones.
  void set_dark(bool dark);
  // The cell the builder works at, (0, 0) for none; shown while the board is busy.
  void set_build_cell(QPoint cell);

  [[nodiscard]] QRect scaled_cell_rect(int x, int y) const override;
  // The whole cell (x, y), 1 to 20, grid lines aside, in the widget's logical pixels.
  [[nodiscard]] QRectF cell_area(int x, int y) const;
  // The cell under a point of the widget; (0, 0) beside the grid.
  [[nodiscard]] QPoint cell_at(QPointF point) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override { return width; }
  [[nodiscard]] QSize sizeHint() const override { return {520, 520}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {260, 260}; }

 signals:
  void pressed(int button, QPointF twips);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The grid's square: its corner and the side of one cell, grid line included.
  [[nodiscard]] QPointF corner() const;
  [[nodiscard]] qreal pitch() const;

  bool m_dark = false;
  QPoint m_build_cell;
};

}  // namespace gridlark::ui
