#pragma once
// The game's main window: a thin view over the game object. It builds the controls at their
// design places, shows what the game's view holds and hands every event to the game's
// handlers; no rule of the game lives here. A menu bar above the design holds every command
// of the game's one list of menu entries (the board's right-click menu shows the same
// list). The window can be resized and maximised: the whole design below the menu bar
// scales with it as one piece (see DesignMapping), while the game keeps working in twips.

#include <QList>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/game.h"
#include "ui/design_mapping.h"
#include "ui/help_window.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QTimer;

namespace gridlark::ui {

class AboutWindow;
class BoardWidget;
class PuzzleSharing;
class ClickableLabel;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The game must outlive the window.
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

  // Shows the window at the size it had when the game last ran (maximised if it was), or
  // at the design size the first time, fitted to the screen it opens on: never larger than
  // the screen's free area, never off it.
  void show_at_remembered_size();

  // Where the design lies in the window at its present size: in the part below the menu bar.
  [[nodiscard]] DesignMapping mapping() const { return DesignMapping(design_rect()); }
  // The part of the window the design fills: all of it below the menu bar.
  [[nodiscard]] QRect design_rect() const;
  // The window's size for a design area of the given size (the menu bar's height added).
  [[nodiscard]] QSize window_size_for(QSize design) const;

  // The menu bar, and the action of each command of the game's menus (nullptr for a command
  // the menus do not hold).
  [[nodiscard]] QMenuBar* menu_bar() const { return m_menu_bar; }
  [[nodiscard]] QAction* action_for(MenuCommand command) const;
  // The help window and About Gridlark, nullptr until first opened.
  [[nodiscard]] HelpWindow* help_window() const { return m_help; }
  [[nodiscard]] AboutWindow* about_window() const { return m_about; }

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

 private:
  ClickableLabel* add_label_button(const char* name, int left, int top, qreal points,
                                   void (Game::*handler)());
  QLabel* add_text_label(const char* name, int left, int top, int width, int height);
  // A control at its design place (twips) with its design font size (points), kept so
  // that lay_out can scale it with the window.
  void place(QWidget* widget, QRect twips, qreal points, bool bold = false);
  // Puts every control at its design place scaled to the window, with its font scaled.
  void lay_out();
  void place_marker();
  void fit_word_font(ClickableLabel* label);
  void run(void (Game::*handler)());
  void show_change(QWidget* widget, bool now);

  // Gives the window the wanted size, or as much of it as the free area of its screen holds
  // with the desktop's frame around it, centred on that area. Nothing when it already fits.
  void fit_to_screen(QSize wanted);

  void sync_menu();
  // Puts each command's action into its menu of the menu bar; done when the list of
  // commands changes.
  void build_menus();
  void run_menu_command(MenuCommand command);
  void open_help(HelpTopic topic);
  void open_about();
  // Shows the help and About windows that are open in the game's language.
  void retranslate_open_windows();
  [[nodiscard]] int menu_bar_height() const;
  // Opens the statistics window over this one, modal, without waiting for it to close.
  void show_statistics();

  struct Placed {
    QWidget* widget;
    QRect twips;
    qreal points;
    bool bold;
  };

  Game& m_game;
  GameView m_shown;
  std::vector<Placed> m_placed;
  QTimer* m_size_saver = nullptr;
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
  QLabel* m_clock = nullptr;
  QTimer* m_clock_timer = nullptr;
  QLabel* m_level = nullptr;
  QLabel* m_daily = nullptr;
  std::array<ClickableLabel*, kLabelCount> m_words{};
  QTimer* m_turn_timer = nullptr;
  QTimer* m_startup_timer = nullptr;
  QMenuBar* m_menu_bar = nullptr;
  std::array<QMenu*, kMenuGroupCount> m_menus{};
  std::array<QActionGroup*, kMenuGroupCount> m_choices{};
  // One action per command, in the order of the game's list, kept from sync to sync.
  std::vector<std::pair<MenuCommand, QAction*>> m_actions;
  std::vector<MenuGroup> m_action_groups;
  HelpWindow* m_help = nullptr;
  AboutWindow* m_about = nullptr;
};

}  // namespace gridlark::ui
