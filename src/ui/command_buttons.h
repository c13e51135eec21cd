#pragma once
// The six commands under and beside the board (Erase, Generate, Quit, the language switch,
// the home page and the update check) as label-buttons, each showing its caption and colour
// from the view and running its handler of the game when clicked, pressed through assistive
// technology or reached by its keys (Delete, Ctrl+N, Ctrl+Q, Ctrl+L, Ctrl+H, Ctrl+U: all but
// Ctrl+L are the board's or the menus' keys for the same command).

#include <QObject>

#include <functional>
#include <vector>

#include "core/game.h"
#include "ui/shown_value.h"

namespace gridlark::ui {

class ClickableLabel;
class DesignLayout;

class CommandButtons : public QObject {
  Q_OBJECT

 public:
  using Handler = void (Game::*)();

  // The buttons are children of `window`, at their design places in `layout`; a click hands
  // the button's handler to `run`.
  CommandButtons(QWidget& window, DesignLayout& layout, std::function<void(Handler)> run);

  // Shows the view's captions and colours; with `now`, the changed buttons are painted
  // before it returns.
  void show_view(const GameView& view, bool now);

 private:
  struct Button {
    ClickableLabel* label;
    LabelButton GameView::*shows;
    ShownValue<std::string> caption;
    ShownValue<Colour> colour;
  };

  std::vector<Button> m_buttons;
};

}  // namespace gridlark::ui
