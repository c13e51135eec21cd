#pragma once
// The Modern look: a tool bar with the main commands (the menus' own actions, with icons
// from the desktop's theme or drawn ones where it has none) and, at its end, the puzzle's
// name, its level, the hints used and the clock; under it the board, filling the space it
// is given while square, the runs through the selected cell in the words of the trade
// beneath it, and the word list beside it. Routine news shows for a moment in a bar over the
// foot of the window, never in a box; a solved puzzle puts a panel with its figures and
// what to do next in the list's place; a paused one covers the board and hides the list.
// Its colours are the game's own light or dark palette, chosen by the view's scheme and the
// desktop's preference.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/menu.h"
#include "ui/shown_value.h"
#include "ui/window_look.h"

class QAction;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolBar;

namespace gridlark {
class Game;
}

namespace gridlark::ui {

class DesktopScheme;
class GameMenus;
class ModernBoard;
class ModernWordList;

class ModernLook : public QWidget, public WindowLook {
  Q_OBJECT

 public:
  // A child of `window`; the tool bar holds the actions of `menus`, which must outlive it.
  ModernLook(QWidget& window, const Game& game, const GameMenus& menus, const DesktopScheme& desktop, LookHooks hooks);
  ~ModernLook() override;

  [[nodiscard]] Look kind() const override { return Look::Modern; }
  void show_view(const GameView& view, bool now) override;
  void lay_out(const QRect& area) override { setGeometry(area); }
  [[nodiscard]] BoardWidget* board() const override;
  bool focus_word_list() override;
  [[nodiscard]] QSize default_size() const override { return {1000, 680}; }
  [[nodiscard]] QSize smallest_size() const override { return {560, 400}; }
  [[nodiscard]] std::optional<QPointF> twips_at(QPointF /*window_point*/) const override { return std::nullopt; }

  // True while the look shows its dark colours.
  [[nodiscard]] bool dark() const { return m_dark; }
  [[nodiscard]] ModernWordList* word_list() const { return m_words; }
  // The news bar, shown while news is fresh.
  [[nodiscard]] QLabel* news_bar() const { return m_news; }
  // The solved panel, shown while the puzzle in play is solved.
  [[nodiscard]] QWidget* solved_panel() const { return m_solved; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The palette and icons of the scheme, when the scheme or the desktop asks for others.
  void follow_scheme(ColourScheme scheme);
  void put_icons();
  // Puts the menus' actions in the tool bar, once the menus have them and again whenever
  // the menus make new ones.
  void take_up_actions();
  [[nodiscard]] QWidget* make_solved_panel(const std::function<void(MenuCommand)>& run_command);
  void show_news(const GameView& view);
  void show_solved(const GameView& view);
  void place_news();

  QWidget& m_window;
  const GameMenus& m_menus;
  const DesktopScheme& m_desktop;
  QToolBar* m_tools = nullptr;
  QAction* m_stretch = nullptr;      // the tool bar's space between commands and texts
  QAction* m_new_puzzle = nullptr;   // the first command taken up, to see the menus renewed
  QLabel* m_name = nullptr;
  QLabel* m_level = nullptr;
  QLabel* m_hints = nullptr;
  QLabel* m_clock = nullptr;
  QLabel* m_runs = nullptr;
  ModernBoard* m_board = nullptr;
  ModernWordList* m_words = nullptr;
  QStackedWidget* m_side = nullptr;  // the list, the solved panel, or nothing while paused
  QWidget* m_solved = nullptr;
  QLabel* m_solved_title = nullptr;
  QLabel* m_solved_lines = nullptr;
  std::vector<std::pair<MenuCommand, QPushButton*>> m_solved_buttons;
  QLabel* m_news = nullptr;
  QTimer* m_news_timer = nullptr;
  ColourScheme m_scheme = ColourScheme::System;
  bool m_dark = false;
  bool m_styled = false;

  ShownValue<std::string> m_shown_name;
  ShownValue<std::string> m_shown_level;
  ShownValue<std::string> m_shown_hints;
  ShownValue<std::string> m_shown_clock;
  ShownValue<std::string> m_shown_runs;
  ShownValue<std::uint32_t> m_shown_news;
  ShownValue<std::vector<std::string>> m_shown_solved;
};

}  // namespace gridlark::ui
