#include "ui/main_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <algorithm>

#include "core/game.h"
#include "core/play/board_geometry.h"
#include "ui/accessibility.h"
#include "ui/board_menu.h"
#include "ui/board_widget.h"
#include "ui/command_buttons.h"
#include "ui/key_table.h"
#include "ui/puzzle_sharing.h"
#include "ui/selection_marker.h"
#include "ui/status_panel.h"
#include "ui/text.h"
#include "ui/word_list_panel.h"

namespace gridlark::ui {
namespace {

constexpr int kTimerMilliseconds = 100;
constexpr int kClockMilliseconds = 250;
// The size is saved once the player has stopped resizing for this long.
constexpr int kSizeSaveMilliseconds = 500;
// The window shrinks to three quarters of the design size at the least.
constexpr qreal kSmallestScale = 0.75;

constexpr qreal kWindowPoints = 9.75;

constexpr int kMarkerSize = kCellInterior;  // twips

}  // namespace

MainWindow::MainWindow(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_game(game),
      m_size_memory(game.folders().files / "grilmo.ini") {
  setObjectName(QStringLiteral("main_window"));
  const QSize design = DesignMapping::design_size();
  resize(design);
  setMinimumSize((QSizeF(design) * kSmallestScale).toSize());
  setFocusPolicy(Qt::StrongFocus);
  setFont(design_font(kWindowPoints));

  const auto picture = [this](const char* name) {
    return QPixmap(QString::fromStdString((m_game.folders().program / name).string()));
  };
  m_board = new BoardWidget(m_game.view().board, picture("fond.jpg"), this);
  m_board->set_large_background(picture("fond@2x.jpg"));
  m_board->setObjectName(QStringLiteral("board"));
  m_board->setGeometry(rect());
  m_board->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_board->set_cell_names([this](int x, int y) {
    const GameView& view = m_game.view();
    return to_qstring(view.speech.cell_name(view.board, x, y));
  });

  m_commands = new CommandButtons(*this, m_layout, [this](void (Game::*handler)()) { run(handler); });
  m_status = new StatusPanel(*this, m_layout);
  m_sharing = std::make_unique<PuzzleSharing>(*this, m_game.messages());
  m_words = new WordListPanel(*this, m_layout);
  connect(m_words, &WordListPanel::wordClicked, this, &MainWindow::choose_word);
  connect(m_words, &WordListPanel::wordDoubleClicked, this, &MainWindow::place_chosen_word);
  m_menu = new BoardMenu(*this);
  connect(m_menu, &BoardMenu::commandChosen, this, &MainWindow::run_menu_command);

  m_marker = new SelectionMarker(this);
  m_marker->setObjectName(QStringLiteral("marker"));
  m_marker->raise();
  hide_from_assistive_technology(m_marker);
  m_announcer = new Announcer(this);

  m_size_saver = new QTimer(this);
  m_size_saver->setSingleShot(true);
  m_size_saver->setInterval(kSizeSaveMilliseconds);
  connect(m_size_saver, &QTimer::timeout, this, [this] {
    m_size_memory.remember(isMaximized() ? normalGeometry().size() : size(), isMaximized());
  });

  m_turn_timer = new QTimer(this);
  m_turn_timer->setObjectName(QStringLiteral("turn_timer"));
  m_turn_timer->setSingleShot(true);
  m_turn_timer->setInterval(kTimerMilliseconds);
  connect(m_turn_timer, &QTimer::timeout, this, [this] { run(&Game::tick); });

  m_clock_timer = new QTimer(this);
  m_clock_timer->setObjectName(QStringLiteral("clock_timer"));
  m_clock_timer->setInterval(kClockMilliseconds);
  connect(m_clock_timer, &QTimer::timeout, this, [this] { run(&Game::clock_tick); });
  m_clock_timer->start();

  m_startup_timer = new QTimer(this);
  m_startup_timer->setObjectName(QStringLiteral("startup_timer"));
  m_startup_timer->setSingleShot(true);
  m_startup_timer->setInterval(kTimerMilliseconds);
  connect(m_startup_timer, &QTimer::timeout, this, [this] { run(&Game::startup_tick); });

  m_game.set_repaint_callback([this] { sync(true); });
  lay_out();
  sync();
}

MainWindow::~MainWindow() { m_game.set_repaint_callback({}); }

void MainWindow::lay_out() {
  const DesignMapping map = mapping();
  m_board->setGeometry(rect());
  m_layout.apply(map);
  m_words->fit_fonts(map.scale());
  place_marker();
}

void MainWindow::place_marker() {
  const GameView& view = m_game.view();
  m_marker->setGeometry(mapping().to_window_rect(view.marker_left, view.marker_top, kMarkerSize, kMarkerSize));
}

void MainWindow::show_at_remembered_size() {
  resize(m_size_memory.size(DesignMapping::design_size()).expandedTo(minimumSize()));
  if (m_size_memory.maximised()) {
    showMaximized();
  } else {
    show();
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  lay_out();
  if (isVisible()) m_size_saver->start();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    m_game.set_minimized(isMinimized());
    sync();
    if (isVisible()) m_size_saver->start();
  }
}

bool MainWindow::focusNextPrevChild(bool /*next*/) { return false; }

void MainWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // After Qt tells of the window's own focus.
  QTimer::singleShot(0, this, [this] { m_board->tell_changes(true, true); });
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const BoardKey pressed = KeyTable::look_up(*event);
  if (pressed.key) {
    m_game.press_key(*pressed.key);
  } else if (pressed.letter) {
    m_game.type_letter(*pressed.letter);
  } else {
    QWidget::keyPressEvent(event);
    return;
  }
  sync();
}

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
  show_title(view);
  m_commands->show_view(view, now);
  m_status->show_view(view, now);
  m_words->show_view(view, now);
  show_board(view, now);
  m_menu->show_view(view);
  follow_timers(view);
}

void MainWindow::show_title(const GameView& view) {
  if (m_caption.change_to(view.caption)) setWindowTitle(to_qstring(view.caption));
  if (m_close_command.change_to(view.close_command)) {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, view.close_command);
    if (visible) show();
  }
}

void MainWindow::show_board(const GameView& view, bool now) {
  if (m_marker_place.change_to({view.marker_left, view.marker_top})) {
    const QRect before = m_marker->geometry();
    place_marker();
    if (now) repaint(before.united(m_marker->geometry()));
  }
  if (m_board->refresh() && now) m_board->repaint();
  if (m_speech_language.change_to(view.speech.language_code)) {
    m_board->setAccessibleName(to_qstring(view.speech.board_name()));
    m_board->rename_cells();
  }
  m_board->set_selection({view.speech.selected_x, view.speech.selected_y});
  m_board->set_busy(view.turn_timer_running && !view.speech.in_play);
  m_board->tell_changes(isActiveWindow());
  if (m_announcements.change_to(view.speech.announcements) && !view.speech.announcement.empty())
    m_announcer->announce(to_qstring(view.speech.announcement));
}

void MainWindow::follow_timers(const GameView& view) {
  if (view.turn_timer_running && !m_turn_timer->isActive()) m_turn_timer->start();
  if (!view.turn_timer_running && m_turn_timer->isActive()) m_turn_timer->stop();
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
  int button = 0;
  switch (event->button()) {
    case Qt::LeftButton:
      button = 1;
      break;
    case Qt::RightButton:
      button = 2;
      break;
    case Qt::MiddleButton:
      button = 4;
      break;
    default:
      QWidget::mousePressEvent(event);
      return;
  }
  const QPointF twips = mapping().to_twips(event->position());
  m_game.press_at(button, twips.x(), twips.y());
  sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (m_game.refuses_close()) {
    event->ignore();
  } else {
    event->accept();
  }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) { m_menu->open_at(event->globalPos()); }

// The sharing commands open the window's dialogs; the game runs the others.
void MainWindow::run_menu_command(MenuCommand command) {
  const std::string language = m_game.language_code();
  switch (command) {
    case MenuCommand::OpenNumber: {
      const PuzzleNumber& current = m_game.identity().number();
      if (const auto number = m_sharing->ask_number(current.numbered() ? current.value() : 1, language))
        m_game.open_puzzle_number(*number);
      break;
    }
    case MenuCommand::Print:
      if (const auto puzzle = m_game.puzzle_to_share()) m_sharing->print(*puzzle, language);
      break;
    case MenuCommand::ExportPdf:
      if (const auto puzzle = m_game.puzzle_to_share()) m_sharing->export_pdf(*puzzle, language);
      break;
    case MenuCommand::ExportIpuz:
      if (const auto puzzle = m_game.puzzle_to_share()) m_sharing->export_ipuz(*puzzle, language);
      break;
    default:
      m_game.run_menu_command(command);
      break;
  }
  sync();
}

bool MainWindow::print_to(QPrinter& printer) {
  const auto puzzle = m_game.puzzle_to_share();
  return puzzle && m_sharing->print_to(printer, *puzzle, m_game.language_code());
}

}  // namespace gridlark::ui
