/*
 * Drives the game from the Qt window. Each input event, timer tick, menu command and look hook
 * becomes a call on the Game, followed by sync(), which reads the game's view and pushes it to the
 * look, the board, the menus and the timers. The look is a replaceable WindowLook: make_look
 * builds it, and switch_look swaps it whenever the view asks for the other kind. Geometry code
 * keeps the window on its screen and saves its size once resizing settles. Dialogs opened from
 * here hold the game's clock while they show, through an event filter that pairs each show with a
 * hide.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <optional>

#include "core/game.h"
#include "core/play/board_geometry.h"
#include "core/shell/help_texts.h"
#include "core/shell/texts.h"
#include "core/shell/window_memory.h"
#include "ui/about_window.h"
#include "ui/accessibility.h"
#include "ui/board_widget.h"
#include "ui/classic_look.h"
#include "ui/desktop_scheme.h"
#include "ui/design_layout.h"
#include "ui/game_menus.h"
#include "ui/help_window.h"
#include "ui/key_table.h"
#include "ui/modern_look.h"
#include "ui/puzzle_sharing.h"
#include "ui/statistics_module.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

constexpr int kTimerMilliseconds = 100;
constexpr int kClockMilliseconds = 250;
// The size is saved once the player has stopped resizing for this long.
constexpr int kSizeSaveMilliseconds = 500;

constexpr qreal kWindowPoints = 9.75;

}  // namespace

MainWindow::MainWindow(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_game(game) {
  setObjectName(QStringLiteral("main_window"));
  setFocusPolicy(Qt::StrongFocus);
  setFont(design_font(kWindowPoints));
  // The menus and the desktop scheme must exist before make_look, which hands both to the Modern
  // look. The menu bar's height, which window_size_for reads, comes only after the first sync.
  m_menus = new GameMenus(*this);
  connect(m_menus, &GameMenus::commandChosen, this, &MainWindow::run_menu_command);

  m_desktop = new DesktopScheme(this);
  // The look of the view as it stands; the load may ask for the other, which the first sync
  // after it puts in its place.
  m_look = make_look(m_game.view().look);
  // The keyboard plays on the board: the window keeps it when it becomes active, rather than
  // the first control that takes Tab.
  setFocus(Qt::OtherFocusReason);
  m_sharing = std::make_unique<PuzzleSharing>(*this, m_game.messages());
  m_announcer = new Announcer(this);

  m_size_saver = new QTimer(this);
  m_size_saver->setSingleShot(true);
  m_size_saver->setInterval(kSizeSaveMilliseconds);
  // Saves the normal size and the maximised flag. A maximised window thus remembers the size it
  // returns to, not the screen-filling one.
  connect(m_size_saver, &QTimer::timeout, this, [this] {
    const QSize normal = isMaximized() ? normalGeometry().size() : size();
    m_game.settings().remember_window({normal.width(), normal.height()}, isMaximized());
  });

  m_turn_timer = new QTimer(this);
  m_turn_timer->setObjectName(QStringLiteral("turn_timer"));
  // Single shot. After each tick, sync's follow_timers starts it again while the view says the
  // turn timer runs, so ticks never overlap or pile up.
  m_turn_timer->setSingleShot(true);
  m_turn_timer->setInterval(kTimerMilliseconds);
  connect(m_turn_timer, &QTimer::timeout, this, [this] { run(&Game::tick); });

  m_clock_timer = new QTimer(this);
  m_clock_timer->setObjectName(QStringLiteral("clock_timer"));
  // Repeats every 250 ms from construction on; nothing here stops it, and the game decides what a
  // tick means.
  m_clock_timer->setInterval(kClockMilliseconds);
  connect(m_clock_timer, &QTimer::timeout, this, [this] { run(&Game::clock_tick); });
  m_clock_timer->start();

  m_startup_timer = new QTimer(this);
  m_startup_timer->setObjectName(QStringLiteral("startup_timer"));
  // Started by follow_timers, and only once the window is visible.
  m_startup_timer->setSingleShot(true);
  m_startup_timer->setInterval(kTimerMilliseconds);
  connect(m_startup_timer, &QTimer::timeout, this, [this] { run(&Game::startup_tick); });

  // A repaint the game asks for by itself syncs with now set, so the changes are painted before
  // the callback returns.
  m_game.set_repaint_callback([this] { sync(true); });
  // The menus take their titles, and the menu bar its height, from the first view.
  sync();
  resize(window_size_for(m_look->default_size()));
  setMinimumSize(window_size_for(m_look->smallest_size()));
  lay_out();
}

// Clears the callback, so the game, which outlives the window, never calls into a destroyed one.
MainWindow::~MainWindow() { m_game.set_repaint_callback({}); }

QMenuBar* MainWindow::menu_bar() const { return m_menus->menu_bar(); }

QAction* MainWindow::action_for(MenuCommand command) const { return m_menus->action_for(command); }

// For example, a menu bar 22 high in a 640×480 window gives a design rect at (0, 22) of 640×458.
QRect MainWindow::design_rect() const { return rect().adjusted(0, m_menus->menu_bar_height(), 0, 0); }

QSize MainWindow::window_size_for(QSize design) const { return design + QSize(0, m_menus->menu_bar_height()); }

void MainWindow::lay_out() {
  menu_bar()->setGeometry(0, 0, width(), m_menus->menu_bar_height());
  m_look->lay_out(design_rect());
}

std::unique_ptr<WindowLook> MainWindow::make_look(Look look) {
  // Each hook but leave_word_list ends in a sync, either directly or through run, choose_word,
  // place_chosen_word or run_menu_command. leave_word_list only hands the keyboard back to the
  // window.
  LookHooks hooks{
      .press_board = [this](int button, QPointF twips) {
        m_game.press_at(button, twips.x(), twips.y());
        sync();
      },
      .choose_word = [this](int label_index) { choose_word(label_index); },
      .place_word = [this](int label_index) { place_chosen_word(label_index); },
      .switch_language = [this] { run(&Game::switch_language); },
      .run_command = [this](MenuCommand command) { run_menu_command(command); },
      .leave_word_list = [this] { setFocus(Qt::OtherFocusReason); },
  };
  std::unique_ptr<WindowLook> made;
  switch (look) {
    case Look::Modern:
      made = std::make_unique<ModernLook>(*this, m_game, *m_menus, *m_desktop, std::move(hooks));
      break;
    case Look::Classic:
      made = std::make_unique<ClassicLook>(
          *this, m_game, [this](void (Game::*handler)()) { run(handler); }, std::move(hooks));
      break;
  }
  BoardWidget* board = made->board();
  // Names are read from the view at the moment they are asked for, so they follow the current
  // speech language and board.
  board->set_cell_names([this](int x, int y) {
    const GameView& view = m_game.view();
    return to_qstring(view.speech.cell_name(view.board, x, y));
  });
  return made;
}

void MainWindow::switch_look(Look look) {
  const QSize old_default = window_size_for(m_look->default_size());
  // The old look is destroyed before the new one is made, so its controls are gone by the time the
  // new look builds its own.
  m_look.reset();
  m_look = make_look(look);
  // Clearing the shown language forces the next show_board to rename the new board and its cells,
  // even when the language has not changed.
  m_speech_language = {};
  // A smaller smallest size first, so that the window may keep its size.
  setMinimumSize(window_size_for(m_look->smallest_size()).boundedTo(minimumSize()));
  setMinimumSize(window_size_for(m_look->smallest_size()));
  // A window not shown yet at the old look's size takes the new look's; any other keeps the
  // size it was given.
  if (!isVisible() && size() == old_default) resize(window_size_for(m_look->default_size()));
  lay_out();
  // The announcer stays the window's last child, after the look's controls, as assistive
  // technology lists them.
  const bool shown = m_announcer->isVisibleTo(this);
  m_announcer->setParent(this);
  m_announcer->setVisible(shown);
  setFocus(Qt::OtherFocusReason);
}

void MainWindow::show_at_remembered_size() {
  sync();  // in the look the settings ask for
  // A remembered size is used as it is. Without one, the current look's default size is used, and
  // fit_to_screen then shrinks and centres either to fit.
  const RememberedWindow remembered = m_game.settings().remembered_window();
  fit_to_screen(remembered.size ? QSize(remembered.size->width, remembered.size->height)
                                : window_size_for(m_look->default_size()));
  if (remembered.maximised) {
    showMaximized();
  } else {
    show();
    // The frame the desktop draws around the window is known once it shows, or a moment
    // later, when the desktop gets to it: every move and resize until then is fitted too, so
    // that the title bar stays on the screen.
    fit_to_screen(size());
    // For kRestoreSettleMs from now, each move or resize of the normal window is refitted through
    // fit_after_restore.
    m_restoring_until = QDeadlineTimer(kRestoreSettleMs);
    // Queued, so it runs after the event loop has handled the show, when the desktop may have
    // placed the frame.
    QTimer::singleShot(0, this, [this] {
      if (!isMaximized()) fit_to_screen(size());
    });
  }
}

void MainWindow::fit_to_screen(QSize wanted) {
  // With no screen, the free area is an empty rect.
  const QRect free_area = screen() != nullptr ? screen()->availableGeometry() : QRect();
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  // Returns early only when the window is shown, its frame lies wholly in the free area and its
  // size is already the wanted one. A hidden window is always fitted.
  if (isVisible() && free_area.contains(frame) && wanted == inner.size()) return;
  // The frame's thickness on each side. For example, a title bar 30 high gives a top margin of 30,
  // so the client area may start no higher than 30 below the free area's top.
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
  const QRect inside = free_area.marginsRemoved(margins);
  const ScreenRect fitted = fit_window({wanted.width(), wanted.height()}, {minimumWidth(), minimumHeight()},
                                       {inside.left(), inside.top(), inside.width(), inside.height()});
  // A screen smaller than the window's smallest size lowers it.
  setMinimumSize(minimumSize().boundedTo(QSize(fitted.width, fitted.height)));
  setGeometry(fitted.left, fitted.top, fitted.width, fitted.height);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  lay_out();
  // The saver is single-shot, so each resize restarts it, and the size is saved 500 ms after the
  // last resize. Resizes before the window shows are never saved.
  if (isVisible()) m_size_saver->start();
  fit_after_restore();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  fit_after_restore();
}

void MainWindow::fit_after_restore() {
  // WindowNoState means the window is neither maximised, minimised nor full screen, so only the
  // normal window is refitted, and only until the deadline passes.
  if (!m_restoring_until.hasExpired() && isVisible() && windowState() == Qt::WindowNoState) fit_to_screen(size());
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    // Set for every state change, including those the desktop makes on its own, not only those the
    // FullScreen command makes.
    m_game.set_minimized(isMinimized());
    m_game.set_full_screen(isFullScreen());
    sync();
    if (isVisible()) m_size_saver->start();
    // Back from maximised, the window's normal size meets its frame: both stay on the screen.
    // The desktop hands back the normal geometry when it gets to it, so every move and
    // resize for a short while after is fitted too.
    const auto old_state = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (isVisible() && (old_state & Qt::WindowMaximized) != 0 && windowState() == Qt::WindowNoState) {
      m_restoring_until = QDeadlineTimer(kRestoreSettleMs);
      QTimer::singleShot(0, this, [this] { fit_after_restore(); });
    }
  }
}

// Returning false keeps Tab and Backtab from moving the focus, so they reach keyPressEvent as play
// keys.
bool MainWindow::focusNextPrevChild(bool /*next*/) { return false; }

void MainWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // After Qt tells of the window's own focus.
  QTimer::singleShot(0, this, [this] { m_look->board()->tell_changes(true, true); });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // The pane switch is checked before look_up, which would take Ctrl+Tab as a plain Tab.
  if (KeyTable::switches_pane(*event)) {
    m_look->focus_word_list();
    return;
  }
  // A key the menus hand back as a command runs that command before any board key is considered.
  if (const auto command = m_menus->unavailable_command(*event)) {
    run_menu_command(*command);
    return;
  }
  const BoardKey pressed = KeyTable::look_up(*event);
  if (pressed.key) {
    m_game.press_key(*pressed.key);
  } else if (pressed.letter) {
    m_game.type_letter(*pressed.letter);
  } else {
    // A lone modifier is not reported to the game. Any other key the board does not use is
    // reported, then passed to the base handler, which lets it propagate.
    if (!KeyTable::is_modifier(event->key())) {
      m_game.press_other_key();
      sync();
    }
    QWidget::keyPressEvent(event);
    return;
  }
  sync();
}

// Takes a pointer to an argument-free Game member, so timers, hooks, the About window and the
// Classic look share one path that always ends in sync.
void MainWindow::run(void (Game::*handler)()) {
  (m_game.*handler)();
  sync();
}

void MainWindow::choose_word(int label_index) {
  m_game.choose_word(label_index);
  sync();
}

void MainWindow::place_chosen_word(int label_index) {
  m_game.place_chosen_word(label_index);
  sync();
}

void MainWindow::sync(bool now) {
  const GameView& view = m_game.view();
  // The look is switched first, so the rest of the view is shown in the look it asks for.
  // follow_timers comes last, so the timers follow the state the handler left.
  if (view.look != m_look->kind()) switch_look(view.look);
  show_title(view);
  m_look->show_view(view, now);
  show_board(view, now);
  m_menus->show_view(view);
  follow_timers(view);
}

void MainWindow::show_title(const GameView& view) {
  if (m_caption.change_to(view.caption)) {
    setWindowTitle(to_qstring(view.caption));
    retranslate_open_windows();
  }
  if (m_close_command.change_to(view.close_command)) {
    const bool visible = isVisible();
    // setWindowFlag hides a shown window, hence the show afterwards, but only if the window was
    // visible before.
    setWindowFlag(Qt::WindowCloseButtonHint, view.close_command);
    if (visible) show();
  }
}

void MainWindow::show_board(const GameView& view, bool now) {
  BoardWidget* board = m_look->board();
  // refresh runs on every sync. The board is painted at once only when refresh returns true and
  // now is set; otherwise painting waits for the event loop.
  if (board->refresh() && now) board->repaint();
  if (m_speech_language.change_to(view.speech.language_code)) {
    board->setAccessibleName(to_qstring(view.speech.board_name()));
    board->rename_cells();
  }
  board->set_selection({view.speech.selected_x, view.speech.selected_y});
  board->set_cover(view.paused ? to_qstring(view.paused_caption) : QString());
  board->set_busy(view.turn_timer_running && !view.speech.in_play);
  board->tell_changes(isActiveWindow());
  // The shown value is the announcement count, not the text, so the same words are spoken again
  // each time the count moves. An empty announcement is never spoken.
  if (m_announcements.change_to(view.speech.announcements) && !view.speech.announcement.empty())
    m_announcer->announce(to_qstring(view.speech.announcement));
}

void MainWindow::follow_timers(const GameView& view) {
  if (view.turn_timer_running && !m_turn_timer->isActive()) m_turn_timer->start();
  if (!view.turn_timer_running && m_turn_timer->isActive()) m_turn_timer->stop();
  // Never started while the window is hidden. The sync from showEvent starts it once the window
  // first shows.
  if (view.startup_timer_running && isVisible() && !m_startup_timer->isActive()) {
    m_startup_timer->start();
  }
  if (!view.startup_timer_running && m_startup_timer->isActive()) m_startup_timer->stop();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  sync();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  const int button = KeyTable::board_button(event->button());
  const std::optional<QPointF> twips = m_look->twips_at(event->position());
  // Buttons the game does not number, and points the look does not map to twips, go to the base
  // handler.
  if (button == 0 || !twips) return QWidget::mousePressEvent(event);
  m_game.press_at(button, twips->x(), twips->y());
  sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closed by its close box, the desktop's keys or the end of the session: as Quit.
  if (!m_game.ended()) m_game.quit();
  event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) { m_menus->open_board_menu(event->globalPos()); }

// The sharing commands open the window's dialogs; the game runs the others.
void MainWindow::run_menu_command(MenuCommand command) {
  // Read once, before the command runs, so any dialog it opens uses the language the game had when
  // it was chosen.
  const std::string language = m_game.language_code();
  // The clock stands still while one of the game's own dialogs waits for the player.
  struct ClockHold {
    explicit ClockHold(Game& game) : m_held(game) { m_held.hold_clock(true); }
    ~ClockHold() { m_held.hold_clock(false); }
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;
    Game& m_held;
  };
  switch (command) {
    case MenuCommand::OpenNumber: {
      const ClockHold hold(m_game);
      const PuzzleNumber& current = m_game.identity().number();
      // Offers the current puzzle's number, or 1 for a puzzle without one. If the dialog gives no
      // number, nothing opens.
      if (const auto number = m_sharing->ask_number(current.numbered() ? current.value() : 1, language))
        m_game.open_puzzle_number(*number);
      break;
    }
    case MenuCommand::Print:
      // The clock is held only when there is a puzzle to share; with none, nothing happens here
      // but the final sync.
      if (const auto puzzle = m_game.puzzle_to_share()) {
        const ClockHold hold(m_game);
        m_sharing->print(*puzzle, language);
      }
      break;
    case MenuCommand::ExportPdf:
      if (const auto puzzle = m_game.puzzle_to_share()) {
        const ClockHold hold(m_game);
        m_sharing->export_pdf(*puzzle, language);
      }
      break;
    case MenuCommand::ExportIpuz:
      if (const auto puzzle = m_game.puzzle_to_share()) {
        const ClockHold hold(m_game);
        m_sharing->export_ipuz(*puzzle, language);
      }
      break;
    case MenuCommand::FullScreen:
      if (isFullScreen()) {
        // Only the full-screen bit is flipped, so a maximised window returns to maximised.
        setWindowState(windowState() & ~Qt::WindowFullScreen);
      } else {
        setWindowState(windowState() | Qt::WindowFullScreen);
      }
      break;
    case MenuCommand::HowToPlay:
      open_help(HelpTopic::HowToPlay);
      break;
    case MenuCommand::KeyboardShortcuts:
      open_help(HelpTopic::KeyboardShortcuts);
      break;
    case MenuCommand::About:
      open_about();
      break;
    case MenuCommand::Statistics:
      show_statistics();
      break;
    default:
      m_game.run_menu_command(command);
      break;
  }
  // Runs after every command, including the dialogs, so the released clock and any change they
  // made show at once.
  sync();
}

bool MainWindow::print_to(QPrinter& printer) {
  const auto puzzle = m_game.puzzle_to_share();
  // The printer is not touched when there is no puzzle to share.
  return puzzle && m_sharing->print_to(printer, *puzzle, m_game.language_code());
}

void MainWindow::open_help(HelpTopic topic) {
  // The help window is made once and then reused, so its event filter is installed only once.
  if (m_help == nullptr) {
    m_help = new HelpWindow(this);
    hold_clock_while_shown(m_help);
  }
  // The pages are rebuilt at each opening in the current language and with the current board menu.
  m_help->set_pages(help_pages(m_game.language_code(), m_game.view().board_menu));
  m_help->show_topic(topic);
}

void MainWindow::open_about() {
  if (m_about == nullptr) {
    const QPixmap icon(QString::fromStdString((m_game.folders().program / "gridlark.png").string()));
    m_about = new AboutWindow(icon, this);
    hold_clock_while_shown(m_about);
    // Connected once, together with creating the window, so the home page opens only once per
    // request.
    connect(m_about, &AboutWindow::homePageRequested, this, [this] { run(&Game::open_home_page); });
  }
  m_about->set_text(about_text(m_game.language_code()));
  m_about->show();
  // Raise and activate bring an About window that is already open back to the front.
  m_about->raise();
  m_about->activateWindow();
}

void MainWindow::show_statistics() {
  std::string problem;
  // On failure, the function leaves its reason in problem, which is appended to the message in
  // Windows-1252.
  QDialog* statistics =
      make_statistics_window(m_game.record_summary(), m_game.language_code(), mapping().scale(), this, problem);
  if (statistics == nullptr) {
    m_game.messages().show(text(m_game.language_code(), Text::StatisticsNotOpened) + cp1252_text(problem), "",
                           MessageButtons::Ok);
    return;
  }
  // Deleted when closed. The hide before that releases the clock and removes the window from
  // m_holding, so no stale pointer remains.
  statistics->setAttribute(Qt::WA_DeleteOnClose);
  statistics->setObjectName(QStringLiteral("statistics"));
  hold_clock_while_shown(statistics);
  statistics->open();
}

void MainWindow::hold_clock_while_shown(QWidget* window) {
  window->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The game's own windows hold the clock while they show.
  if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
    const bool shown = event->type() == QEvent::Show;
    // m_holding records, for each window, whether it holds the clock. A second Show does not hold
    // again, and a Hide without a Show releases nothing.
    auto& held = m_holding[watched];
    if (held != shown) {
      held = shown;
      m_game.hold_clock(shown);
      sync();
    }
    // Removed on each hide, so the map lists only the windows shown now.
    if (!shown) m_holding.erase(watched);
  }
  // The event always continues to the watched window; the filter only observes it.
  return QWidget::eventFilter(watched, event);
}

void MainWindow::retranslate_open_windows() {
  // Only visible windows are redone; hidden ones get fresh texts the next time they open.
  if (m_help != nullptr && m_help->isVisible())
    m_help->set_pages(help_pages(m_game.language_code(), m_game.view().board_menu));
  if (m_about != nullptr && m_about->isVisible()) m_about->set_text(about_text(m_game.language_code()));
}

}  // namespace gridlark::ui
