#pragma once
// The board: the background picture with, over it, what the game's painted board holds
// (black blocks, white erase blocks, the player's letters). It draws the whole picture
// from the model on every paint, so nothing is lost when the window is covered.

#include <QPixmap>
#include <QWidget>

#include <cstdint>

#include "core/play/painted_board.h"

namespace gridlark::ui {

class BoardWidget : public QWidget {
 public:
  // The board must outlive the widget. Without a picture (a null pixmap) the window's
  // plain grey stands in for it.
  BoardWidget(const PaintedBoard& board, QPixmap background, QWidget* parent = nullptr);

  // Schedules a repaint when the board changed since it was last painted; true then.
  bool refresh();

  // The interior of cell (x, y), 19 x 19 logical pixels.
  static QRect cell_rect(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PaintedBoard& m_board;
  QPixmap m_background;
  std::uint64_t m_shown_version;
};

}  // namespace gridlark::ui
