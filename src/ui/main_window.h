#pragma once
// The game's main window: a thin view over the game object. It builds the controls at their
// design places, shows what the game's view holds and hands every event to the game's
// handlers; no rule of the game lives here.

#include <QPointF>
#include <QList>
#include <QWidget>

#include <array>
#include <memory>

#include "core/game.h"

class QAction;
class QLabel;
class QPrinter;
class QTimer;

namespace gridlark::ui {

class BoardWidget;
class PuzzleSharing;
class ClickableLabel;

// A position in logical pixels of the window's client area, in twips (15 to a pixel).
QPointF pixels_to_twips(QPointF pixels);

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The game must outlive the window. The start-up timer starts counting here.
  explicit MainWindow(Game& game, QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Copies what changed in the game's view into the controls and makes the timers follow
  // the game. Every event handler ends with it; call it too after driving the game from
  // outside the window (the load sequence at start-up). With `now`, the changed controls
  // are painted before it returns instead of at the next pass of the event loop.
  void sync(bool now = false);

  // What Print does once its dialog is accepted: the finished puzzle's two pages onto the
  // printer. False (the player told why) when there is no finished puzzle or the printer
  // cannot be painted on.
  bool print_to(QPrinter& printer);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ClickableLabel* add_label_button(const char* name, int left, int top, qreal points,
                                   void (Game::*handler)());
  QLabel* add_text_label(const char* name, int left, int top, int width, int height);
  void run(void (Game::*handler)());
  void show_change(QWidget* widget, bool now);

  void sync_menu();
  void run_menu_command(MenuCommand command);

  Game& m_game;
  GameView m_shown;
  std::array<WordLabel, kLabelCount> m_shown_labels{};
  bool m_synced_once = false;

  BoardWidget* m_board = nullptr;
  QWidget* m_marker = nullptr;
  ClickableLabel* m_erase = nullptr;
  ClickableLabel* m_generate = nullptr;
  ClickableLabel* m_quit = nullptr;
  ClickableLabel* m_switch_language = nullptr;
  ClickableLabel* m_web_page = nullptr;
  ClickableLabel* m_update = nullptr;
  QLabel* m_across_length = nullptr;
  QLabel* m_down_length = nullptr;
  QLabel* m_copyright = nullptr;
  QLabel* m_puzzle_label = nullptr;
  std::unique_ptr<PuzzleSharing> m_sharing;
  std::array<ClickableLabel*, kLabelCount> m_words{};
  QTimer* m_turn_timer = nullptr;
  QTimer* m_startup_timer = nullptr;
  QList<QAction*> m_menu_actions;
};

}  // namespace gridlark::ui
