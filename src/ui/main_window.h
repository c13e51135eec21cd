#pragma once
// The game's main window: a thin view over the game object. Its panels (the commands, the
// texts around them, the word list, the board's menu) each show their part of the game's
// view; the window hands them the view, draws the board and the cell marker, and passes
// every event to the game's handlers. No rule of the game lives here. The window can be
// resized and maximised: the whole design scales with it as one piece (see DesignMapping),
// while the game keeps working in twips.

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ui/design_layout.h"
#include "ui/design_mapping.h"
#include "ui/shown_value.h"
#include "ui/window_size_memory.h"

class QPrinter;
class QTimer;

namespace gridlark {
class Game;
struct GameView;
enum class MenuCommand;
}  // namespace gridlark

namespace gridlark::ui {

class Announcer;
class BoardMenu;
class BoardWidget;
class CommandButtons;
class PuzzleSharing;
class StatusPanel;
class WordListPanel;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The game must outlive the window.
  explicit MainWindow(Game& game, QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Hands the game's view to the panels, which show what changed, and makes the timers
  // follow the game. Every event handler ends with it; call it too after driving the game
  // from outside the window (the load sequence at start-up). With `now`, the changed
  // controls are painted before it returns instead of at the next pass of the event loop.
  void sync(bool now = false);

  // What Print does once its dialog is accepted: the finished puzzle's two pages onto the
  // printer. False (the player told why) when there is no finished puzzle or the printer
  // cannot be painted on.
  bool print_to(QPrinter& printer);

  // Shows the window at the size it had when the game last ran (maximised if it was), or
  // at the design size the first time.
  void show_at_remembered_size();

  // Where the design lies in the window at its present size.
  [[nodiscard]] DesignMapping mapping() const { return DesignMapping(size()); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The start-up timer counts from the window's first showing, never while the licence
  // agreement or anything else keeps it hidden.
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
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

  // Puts every control at its design place scaled to the window.
  void lay_out();
  void place_marker();
  void show_title(const GameView& view);
  void show_board(const GameView& view, bool now);
  void follow_timers(const GameView& view);

  Game& m_game;
  DesignLayout m_layout;
  WindowSizeMemory m_size_memory;
  QTimer* m_size_saver = nullptr;

  BoardWidget* m_board = nullptr;
  QWidget* m_marker = nullptr;
  CommandButtons* m_commands = nullptr;
  StatusPanel* m_status = nullptr;
  WordListPanel* m_words = nullptr;
  BoardMenu* m_menu = nullptr;
  Announcer* m_announcer = nullptr;
  std::unique_ptr<PuzzleSharing> m_sharing;
  QTimer* m_clock_timer = nullptr;
  QTimer* m_turn_timer = nullptr;
  QTimer* m_startup_timer = nullptr;

  ShownValue<std::string> m_caption;
  ShownValue<bool> m_close_command;
  ShownValue<std::pair<int, int>> m_marker_place;  // twips
  ShownValue<std::uint32_t> m_announcements;
  ShownValue<std::string> m_speech_language;
};

}  // namespace gridlark::ui
