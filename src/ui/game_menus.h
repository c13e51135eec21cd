#pragma once
// The game's menus: the menu bar above the design and the board's right-click menu, both
// holding the same actions, one per command of the view's list, kept from view to view and
// retitled (captions, shortcuts, check marks, whether each can act). The actions belong to
// the window, so that their shortcuts work from anywhere in it, menu open or not.

#include <QObject>

class QKeyEvent;

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_view.h"
#include "ui/shown_value.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace gridlark::ui {

class GameMenus : public QObject {
  Q_OBJECT

 public:
  // The menu bar is a child of `window`, in the window rather than a desktop's global menu.
  explicit GameMenus(QWidget& window);

  // Follows the view's list of commands and the menus' titles.
  void show_view(const GameView& view);
  // Opens the board's menu at a point of the screen: the same actions, menu after menu.
  // Nothing while the view has no command.
  void open_board_menu(const QPoint& global);
  // Undo or Redo when `event` is its key while the entry cannot act (its shortcut is then
  // off): the game still says why nothing happens ("Nothing to undo."). Nothing otherwise.
  [[nodiscard]] std::optional<MenuCommand> unavailable_command(const QKeyEvent& event) const;

  [[nodiscard]] QMenuBar* menu_bar() const { return m_menu_bar; }
  // The menu bar's height, 0 while it is hidden.
  [[nodiscard]] int menu_bar_height() const;
  // The action of a command; nullptr for a command the menus do not hold.
  [[nodiscard]] QAction* action_for(MenuCommand command) const;

 signals:
  void commandChosen(gridlark::MenuCommand command);

 private:
  // Puts each command's action into its menu of the menu bar.
  void build_menus(const std::vector<MenuEntry>& entries);

  QWidget& m_window;
  QMenuBar* m_menu_bar = nullptr;
  std::array<QMenu*, kMenuGroupCount> m_menus{};
  std::array<QActionGroup*, kMenuGroupCount> m_choices{};
  // One action per command, in the order of the game's list.
  std::vector<std::pair<MenuCommand, QAction*>> m_actions;
  std::vector<MenuGroup> m_action_groups;
  ShownValue<std::vector<MenuEntry>> m_entries;
  ShownValue<std::vector<std::string>> m_titles;
};

}  // namespace gridlark::ui
