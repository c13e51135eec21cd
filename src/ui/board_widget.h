#pragma once
// The board: the background picture with, over it, the dark panels behind the texts and
// what the game's painted board holds (black blocks, white erase blocks, the player's
// letters). It draws the whole picture from the model on every paint, so nothing is lost
// when the window is covered. It fills the window and draws the design scaled to it (see
// DesignMapping), at the screen's own resolution.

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

  // A larger drawing of the same picture (twice the design size), used wherever the
  // design is shown on more device pixels than the design picture has. Optional.
  void set_large_background(QPixmap large);

  // Schedules a repaint when the board changed since it was last painted; true then.
  bool refresh();

  // The interior of cell (x, y), 19 x 19 design pixels (logical pixels of a window at
  // the design size).
  static QRect cell_rect(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PaintedBoard& m_board;
  const QPixmap& background_for(QSize device_size);

  QPixmap m_background;
  QPixmap m_large_background;
  QPixmap m_scaled_background;  // the chosen picture at the device size last painted
  std::uint64_t m_shown_version;
};

}  // namespace gridlark::ui
