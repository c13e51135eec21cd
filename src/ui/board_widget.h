#pragma once
// The board: the background picture with, over it, the dark panels behind the texts and
// what the game's painted board holds (black blocks, white erase blocks, the player's
// letters). It draws the whole picture from the model on every paint, so nothing is lost
// when the window is covered. It fills the window and draws the design scaled to it (see
// DesignMapping), at the screen's own resolution.
//
// To assistive technology the board is a table of 20 x 20 cells (see BoardAccessible), each
// read by its name in the game's language; the selected cell holds the accessible focus.

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "core/play/painted_board.h"
#include "core/puzzle/grid.h"

namespace gridlark::ui {

class BoardWidget : public QWidget {
  Q_OBJECT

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
  // The same in the widget's logical pixels at its present size.
  [[nodiscard]] virtual QRect scaled_cell_rect(int x, int y) const;

  // How assistive technology reads cell (x, y), 1 to 20; nothing until it is given.
  void set_cell_names(std::function<QString(int x, int y)> names) {
    m_cell_names = std::move(names);
    m_names_stale = true;
  }
  // The names read differently now for a reason the board cannot see (a new language).
  void rename_cells() { m_names_stale = true; }
  [[nodiscard]] QString cell_name(int x, int y) const;
  // The selected cell, (0, 0) when none.
  void set_selection(QPoint cell) { m_selection = cell; }
  [[nodiscard]] QPoint selection() const { return m_selection; }
  // While the text is not empty (a paused puzzle) the grid is covered by it: nothing of the
  // board shows.
  void set_cover(const QString& text) {
    if (text == m_cover) return;
    m_cover = text;
    update();
  }
  [[nodiscard]] const QString& cover() const { return m_cover; }
  // While a puzzle is being built the board reads as busy.
  void set_busy(bool busy) { m_busy = busy; }
  [[nodiscard]] bool busy() const { return m_busy; }
  // Tells assistive technology what reads differently since it was last told: the cells whose
  // names changed, the selection, the busy state. With `focus`, the selected cell also takes
  // the accessible focus when it moved (or now, with `again`), for the screen reader to speak.
  void tell_changes(bool focus, bool again = false);

 protected:
  void paintEvent(QPaintEvent* event) override;
  [[nodiscard]] const PaintedBoard& painted() const { return m_board; }
  // Marks the board's present state as painted.
  void take_version() { m_shown_version = m_board.version(); }

 private:
  const PaintedBoard& m_board;
  const QPixmap& background_for(QSize device_size);

  QPixmap m_background;
  QPixmap m_large_background;
  QPixmap m_scaled_background;  // the chosen picture at the device size last painted
  std::uint64_t m_shown_version;

  std::function<QString(int x, int y)> m_cell_names;
  QPoint m_selection;
  QString m_cover;
  bool m_busy = false;
  // What assistive technology was last told.
  std::array<QString, kGridSize * kGridSize> m_told_names;
  QPoint m_told_selection;
  bool m_told_busy = false;
  std::uint64_t m_named_version = 0;  // the board's version when the names were last told
  bool m_names_stale = true;
};

}  // namespace gridlark::ui
