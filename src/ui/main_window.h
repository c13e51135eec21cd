#pragma once
// The game's main window: a thin view over the game object. It holds the menus (the menu
// bar and the board's right-click menu, the same actions), the timers, the keys, the dialogs
// and the announcements, and one look (see WindowLook): the Modern look or the Classic design
// window, whichever the view asks for, which shows the board, the commands, the texts and the
// word list. The window hands the view to them and passes every event to the game's
// handlers. No rule of the game lives here. The window can be resized and maximised; the
// game keeps working in twips.

#include <QDeadlineTimer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/shell/look.h"
#include "ui/design_mapping.h"
#include "ui/shown_value.h"
#include "ui/window_look.h"

class QAction;
class QMenuBar;
class QPrinter;
class QTimer;

namespace gridlark {
class Game;
struct GameView;
enum class MenuCommand;
}  // namespace gridlark

namespace gridlark::ui {

class AboutWindow;
class Announcer;
class BoardWidget;
class DesktopScheme;
class GameMenus;
class HelpWindow;
class PuzzleSharing;
enum class HelpTopic;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The game must outlive the window.
  explicit MainWindow(Game& game, QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Hands the game's view to the window's parts, which show what changed, and makes the
  // timers follow the game. Every event handler ends with it; call it too after driving the
  // game from outside the window (the load sequence at start-up). With `now`, the changed
  // controls are painted before it returns instead of at the next pass of the event loop.
  void sync(bool now = false);

  // What Print does once its dialog is accepted: the finished puzzle's two pages onto the
  // printer. False (the player told why) when there is no finished puzzle or the printer
  // cannot be painted on.
  bool print_to(QPrinter& printer);

  // Shows the window at the size it had when the game last ran (maximised if it was), or
  // at the design size the first time, fitted to the screen it opens on: never larger than
  // the screen's free area, never off it.
  void show_at_remembered_size();

  // Where the Classic design lies in the window at its present size: in the part below the
  // menu bar.
  [[nodiscard]] DesignMapping mapping() const { return DesignMapping(design_rect()); }
  // The part of the window the look fills: all of it below the menu bar.
  [[nodiscard]] QRect design_rect() const;
  // The window's size for a look's area of the given size (the menu bar's height added).
  [[nodiscard]] QSize window_size_for(QSize design) const;
  // The look shown now, and its board.
  [[nodiscard]] WindowLook& look() const { return *m_look; }
  [[nodiscard]] BoardWidget* board() const { return m_look->board(); }
  [[nodiscard]] DesktopScheme& desktop_scheme() const { return *m_desktop; }

  // The menu bar, and the action of each command of the game's menus (nullptr for a command
  // the menus do not hold).
  [[nodiscard]] QMenuBar* menu_bar() const;
  [[nodiscard]] QAction* action_for(MenuCommand command) const;
  // The help window and About Gridlark, nullptr until first opened.
  [[nodiscard]] HelpWindow* help_window() const { return m_help; }
  [[nodiscard]] AboutWindow* about_window() const { return m_about; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Quits the game: saves, then ends, as Quit does.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The start-up timer counts from the window's first showing, never while the licence
  // agreement or anything else keeps it hidden.
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab chooses the next word of the list; it never moves the focus.
  bool focusNextPrevChild(bool next) override;
  // The selected cell takes the accessible focus with the window.
  void focusInEvent(QFocusEvent* event) override;

 private:
  void choose_word(int label_index);
  void place_chosen_word(int label_index);
  void run_menu_command(MenuCommand command);
  void run(void (Game::*handler)());
  void open_help(HelpTopic topic);
  void open_about();
  // Opens the statistics window over this one, modal, without waiting for it to close.
  void show_statistics();
  // The game's clock stands still while `window` shows.
  void hold_clock_while_shown(QWidget* window);
  // Shows the help and About windows that are open in the game's language.
  void retranslate_open_windows();

  // Puts the menu bar at the top and the look below it.
  void lay_out();
  // Replaces the look by the one asked for; the game and everything the window holds stay.
  void switch_look(Look look);
  [[nodiscard]] std::unique_ptr<WindowLook> make_look(Look look);
  // Gives the window the wanted size, or as much of it as the free area of its screen holds
  // with the desktop's frame around it, centred on that area. Nothing when it already fits.
  void fit_to_screen(QSize wanted);
  // Fits the window again while the desktop is still handing back its normal geometry.
  void fit_after_restore();
  void show_title(const GameView& view);
  void show_board(const GameView& view, bool now);
  void follow_timers(const GameView& view);

  Game& m_game;
  std::unique_ptr<WindowLook> m_look;
  DesktopScheme* m_desktop = nullptr;
  QTimer* m_size_saver = nullptr;
  // Until then, every move or resize of the normal window is fitted to the screen: the
  // desktop restores the normal geometry some time after the window stops being maximised.
  QDeadlineTimer m_restoring_until;
  static constexpr int kRestoreSettleMs = 500;

  GameMenus* m_menus = nullptr;
  Announcer* m_announcer = nullptr;
  std::unique_ptr<PuzzleSharing> m_sharing;
  HelpWindow* m_help = nullptr;
  AboutWindow* m_about = nullptr;
  QTimer* m_clock_timer = nullptr;
  QTimer* m_turn_timer = nullptr;
  QTimer* m_startup_timer = nullptr;

  std::map<QObject*, bool> m_holding;  // the windows holding the clock now
  ShownValue<std::string> m_caption;
  ShownValue<bool> m_close_command;
  ShownValue<std::uint32_t> m_announcements;
  ShownValue<std::string> m_speech_language;
};

}  // namespace gridlark::ui
