#pragma once
// A look of the main window: one arrangement of the panels that show the game's view below
// the menu bar. The window keeps everything the looks share (the game, the menus, the
// timers, the keys, the dialogs, the announcements) and holds one look at a time; switching
// looks replaces the widgets only, so the game goes on as it was.
//
// A third look is a third class of this interface, made by MainWindow::make_look for its
// value of Look: it draws the view and hands presses and word clicks to the hooks.

#include <QPointF>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

#include "core/shell/look.h"

namespace gridlark {
struct GameView;
enum class MenuCommand;
}

namespace gridlark::ui {

class BoardWidget;

// What a look hands back to the window: the events of its own widgets.
struct LookHooks {
  std::function<void(int button, QPointF twips)> press_board;  // button as Game::press_at has it
  std::function<void(int label_index)> choose_word;
  std::function<void(int label_index)> place_word;
  std::function<void()> switch_language;  // Ctrl+L, which no menu entry carries
  std::function<void(MenuCommand)> run_command;  // a command of the game's menus, as its entry runs it
  std::function<void()> leave_word_list;  // the word list hands the keyboard back to the board
};

class WindowLook {
 public:
  virtual ~WindowLook() = default;

  [[nodiscard]] virtual Look kind() const = 0;
  // Shows what changed in the view; with `now`, painted before it returns.
  virtual void show_view(const GameView& view, bool now) = 0;
  // Puts the look's widgets in `area`, the window's part below the menu bar.
  virtual void lay_out(const QRect& area) = 0;
  // The board, which assistive technology reads as a table of cells.
  [[nodiscard]] virtual BoardWidget* board() const = 0;
  // Gives the keyboard to the word list, on the chosen word or else the first word left to
  // place. False, and nothing moves, when the list shows no word (no puzzle in play, paused,
  // solved).
  virtual bool focus_word_list() = 0;
  // The area the look wants at the first start, and the smallest it reads well in.
  [[nodiscard]] virtual QSize default_size() const = 0;
  [[nodiscard]] virtual QSize smallest_size() const = 0;
  // Where a press on the window itself (not on one of the look's widgets that takes presses)
  // falls, in twips of the board; nothing where the look leaves such presses alone.
  [[nodiscard]] virtual std::optional<QPointF> twips_at(QPointF window_point) const = 0;
};

}  // namespace gridlark::ui
