#include "ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QWindowStateChangeEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>

#include "core/play/board_geometry.h"
#include "core/shell/window_memory.h"
#include "core/shell/help_texts.h"
#include "ui/about_window.h"
#include "ui/board_widget.h"
#include "ui/clickable_label.h"
#include "ui/fonts.h"
#include "ui/puzzle_sharing.h"
#include "ui/readable_colours.h"
#include "ui/statistics_window.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

constexpr int kTimerMilliseconds = 100;
constexpr int kClockMilliseconds = 250;
// The size is saved once the player has stopped resizing for this long.
constexpr int kSizeSaveMilliseconds = 500;
// The window shrinks to three quarters of the design size at the least.
constexpr qreal kSmallestScale = 0.75;

constexpr qreal kWindowPoints = 9.75;
constexpr qreal kListPoints = 8.25;

const QColor kMarkerColour(0, 0, 255);
constexpr qreal kMarkerTwips = 285;
// The borders of the label-buttons and of the chosen word: the board frame's gold, which
// shows on the dark panels where the design's black would not.
const QColor kBorderColour(212, 175, 55);

QColor to_qcolor(Colour colour) { return shown_colour(colour); }

// The game's face at a size in points of the design scaled to the window, fixed in pixels
// (96 dots per inch) so that the texts keep to the design's geometry whatever the
// screen's dots per inch.
QFont design_font(qreal points, bool bold = false) {
  QFont font = game_font(points, bold);
  font.setPixelSize(std::max(1, qRound(points * 96.0 / 72.0)));
  return font;
}

// The list font at the window's scale, made smaller where a long word would not fit its
// column otherwise (down to seven design pixels).
QFont list_font_fitting(const QString& text, int width, qreal scale) {
  QFont font = design_font(kListPoints * scale);
  const int smallest = std::max(1, qRound(7 * scale));
  while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > width - 1) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

void set_text_colour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

// The cell marker: a blue outline, see-through inside and to the mouse.
class Marker : public QWidget {
 public:
  explicit Marker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    // One design pixel wide at every scale, inside the marker's square.
    const qreal line = std::max(1.0, width() * static_cast<qreal>(kTwipsPerPixel) / kMarkerTwips);
    QPainter painter(this);
    painter.setPen(QPen(kMarkerColour, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2));
  }
};

// A word label's text: the word, or a heading with the number of its words left to place.
QString shown_caption(const WordLabel& label) {
  QString caption = to_qstring(label.caption);
  if (!label.remaining.empty()) caption += QStringLiteral(" (%1)").arg(to_qstring(label.remaining));
  return caption;
}

struct ListColumn {
  int first;
  int last;
  int left;
  int width;
};
constexpr ListColumn kListColumns[] = {{0, 33, 6780, 915}, {34, 67, 7800, 1275}, {68, 100, 9180, 1785}};
constexpr int kListTop = 60;
constexpr int kListRow = 240;
constexpr int kListHeight = 255;
constexpr int kMarkerSize = 285;

}  // namespace

MainWindow::MainWindow(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_game(game) {
  setObjectName(QStringLiteral("main_window"));
  setFocusPolicy(Qt::StrongFocus);
  setFont(design_font(kWindowPoints));

  // In the window (never a desktop's global menu), so that the design below it keeps its
  // place; in the desktop's own font rather than the game's.
  m_menu_bar = new QMenuBar(this);
  m_menu_bar->setObjectName(QStringLiteral("menu_bar"));
  m_menu_bar->setNativeMenuBar(false);
  m_menu_bar->setFont(QApplication::font(m_menu_bar));
  const char* const menu_names[kMenuGroupCount] = {"menu_game", "menu_edit", "menu_hints",
                                                   "menu_level", "menu_language", "menu_help"};
  for (int group = 0; group < kMenuGroupCount; ++group) {
    QMenu* menu = m_menu_bar->addMenu(QString::fromLatin1(menu_names[group]));
    menu->setObjectName(QString::fromLatin1(menu_names[group]));
    m_menus[static_cast<std::size_t>(group)] = menu;
  }

  const auto picture = [this](const char* name) {
    return QPixmap(QString::fromStdString((m_game.folders().program / name).string()));
  };
  m_board = new BoardWidget(m_game.view().board, picture("fond.jpg"), this);
  m_board->set_large_background(picture("fond@2x.jpg"));
  m_board->setObjectName(QStringLiteral("board"));
  m_board->setGeometry(rect());
  m_board->setAttribute(Qt::WA_TransparentForMouseEvents);

  m_erase = add_label_button("erase", 2880, 6660, 9.75, &Game::erase_selected_cell);
  m_generate = add_label_button("generate", 2880, 7920, 9.75, &Game::start_puzzle);
  m_quit = add_label_button("quit", 60, 7920, 9.75, &Game::quit);
  m_switch_language = add_label_button("switch_language", 5160, 6660, 9, &Game::switch_language);
  m_web_page = add_label_button("web_page", 5160, 7500, 9, &Game::open_home_page);
  m_update = add_label_button("update", 5160, 7920, 9, &Game::check_for_update);

  add_text_label("across_caption", 60, 6660, 1035, 285)->setText(QStringLiteral("Horizontal"));
  m_across_length = add_text_label("across_length", 1200, 6690, 555, 285);
  add_text_label("down_caption", 60, 7080, 1035, 285)->setText(QStringLiteral("Vertical"));
  m_down_length = add_text_label("down_length", 1200, 7080, 555, 285);
  // The time on the puzzle, centred between Erase and Generate.
  m_clock = add_text_label("clock", 2880, 7500, 1485, 285);
  m_clock->setAlignment(Qt::AlignCenter);
  m_copyright = add_text_label("copyright", 9150, 8010, 2025, 255);
  m_copyright->setText(QStringLiteral("\u00A9 2026 Gridlark"));
  m_copyright->setToolTip(QStringLiteral("Gridlark \u2014 GPL-3.0+"));
  // The puzzle's number, in the free space under the run lengths.
  m_puzzle_label = add_text_label("puzzle_number", 60, 7500, 2760, 285);
  m_sharing = std::make_unique<PuzzleSharing>(*this, m_game.messages());
  m_level = add_text_label("level", 9150, 7740, 2025, 255);
  // Whose day the puzzle in play is, above the clock, in the free space right of Vertical.
  m_daily = add_text_label("daily", 1880, 7080, 3485, 285);
  m_daily->setAlignment(Qt::AlignCenter);

  for (const auto& column : kListColumns) {
    for (int i = column.first; i <= column.last; ++i) {
      auto* label = new ClickableLabel(this);
      label->setObjectName(QStringLiteral("word_%1").arg(i));
      place(label, QRect(column.left, kListTop + kListRow * (i - column.first), column.width, kListHeight),
            kListPoints);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      label->setBorderColour(kBorderColour);
      label->setAttribute(Qt::WA_NoMousePropagation);
      connect(label, &ClickableLabel::clicked, this, [this, i] {
        m_game.choose_word(i);
        sync();
      });
      connect(label, &ClickableLabel::doubleClicked, this, [this, i] {
        m_game.place_chosen_word(i);
        sync();
      });
      m_words[static_cast<std::size_t>(i)] = label;
    }
  }

  m_marker = new Marker(this);
  m_marker->setObjectName(QStringLiteral("marker"));
  m_marker->raise();

  m_size_saver = new QTimer(this);
  m_size_saver->setSingleShot(true);
  m_size_saver->setInterval(kSizeSaveMilliseconds);
  connect(m_size_saver, &QTimer::timeout, this, [this] {
    const QSize normal = isMaximized() ? normalGeometry().size() : size();
    m_game.settings().remember_window({normal.width(), normal.height()}, isMaximized());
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
  sync();
  const QSize design = DesignMapping::design_size();
  resize(window_size_for(design));
  setMinimumSize(window_size_for((QSizeF(design) * kSmallestScale).toSize()));
  lay_out();
}

MainWindow::~MainWindow() { m_game.set_repaint_callback({}); }

ClickableLabel* MainWindow::add_label_button(const char* name, int left, int top, qreal points,
                                             void (Game::*handler)()) {
  auto* label = new ClickableLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  place(label, QRect(left, top, 1485, 315), points, true);
  label->setAlignment(Qt::AlignCenter);
  label->setBorderVisible(true);
  label->setBorderColour(kBorderColour);
  label->setAttribute(Qt::WA_NoMousePropagation);
  connect(label, &ClickableLabel::clicked, this, [this, handler] { run(handler); });
  return label;
}

QLabel* MainWindow::add_text_label(const char* name, int left, int top, int width, int height) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  place(label, QRect(left, top, width, height), kWindowPoints);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAttribute(Qt::WA_NoMousePropagation);
  set_text_colour(label, to_qcolor(kLightYellow));
  return label;
}

void MainWindow::place(QWidget* widget, QRect twips, qreal points, bool bold) {
  m_placed.push_back({widget, twips, points, bold});
}

int MainWindow::menu_bar_height() const {
  return m_menu_bar->isHidden() ? 0 : m_menu_bar->sizeHint().height();
}

QRect MainWindow::design_rect() const { return rect().adjusted(0, menu_bar_height(), 0, 0); }

QSize MainWindow::window_size_for(QSize design) const { return design + QSize(0, menu_bar_height()); }

void MainWindow::lay_out() {
  const DesignMapping map = mapping();
  m_menu_bar->setGeometry(0, 0, width(), menu_bar_height());
  m_board->setGeometry(design_rect());
  for (const Placed& placed : m_placed) {
    placed.widget->setGeometry(map.to_window_rect(placed.twips.x(), placed.twips.y(), placed.twips.width(),
                                                  placed.twips.height()));
    placed.widget->setFont(design_font(map.to_window_points(placed.points), placed.bold));
  }
  for (ClickableLabel* label : m_words) fit_word_font(label);
  place_marker();
}

void MainWindow::fit_word_font(ClickableLabel* label) {
  QFont font = list_font_fitting(label->text(), label->width(), mapping().scale());
  font.setStrikeOut(label->property("struck").toBool());
  label->setFont(font);
}

void MainWindow::place_marker() {
  m_marker->setGeometry(
      mapping().to_window_rect(m_shown.marker_left, m_shown.marker_top, kMarkerSize, kMarkerSize));
}

void MainWindow::show_at_remembered_size() {
  const RememberedWindow remembered = m_game.settings().remembered_window();
  const QSize design = DesignMapping::design_size();
  fit_to_screen(remembered.size ? QSize(remembered.size->width, remembered.size->height) : window_size_for(design));
  if (remembered.maximised) {
    showMaximized();
  } else {
    show();
    // The frame the desktop draws around the window is known once it shows, or a moment later.
    fit_to_screen(size());
    QTimer::singleShot(0, this, [this] {
      if (!isMaximized()) fit_to_screen(size());
    });
  }
}

void MainWindow::fit_to_screen(QSize wanted) {
  const QRect free_area = screen() != nullptr ? screen()->availableGeometry() : QRect();
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  if (isVisible() && free_area.contains(frame) && wanted == inner.size()) return;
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
  if (isVisible()) m_size_saver->start();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    m_game.set_minimized(isMinimized());
    sync();
    if (isVisible()) m_size_saver->start();
    // Back from maximised, the window's normal size meets its frame: both stay on the screen.
    const auto old_state = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (isVisible() && (old_state & Qt::WindowMaximized) != 0 && windowState() == Qt::WindowNoState) {
      QTimer::singleShot(0, this, [this] {
        if (windowState() == Qt::WindowNoState) fit_to_screen(size());
      });
    }
  }
}

bool MainWindow::focusNextPrevChild(bool /*next*/) { return false; }

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const auto key = [&]() -> std::optional<PlayKey> {
    switch (event->key()) {
      case Qt::Key_Left:
        return PlayKey::Left;
      case Qt::Key_Right:
        return PlayKey::Right;
      case Qt::Key_Up:
        return PlayKey::Up;
      case Qt::Key_Down:
        return PlayKey::Down;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return PlayKey::Enter;
      case Qt::Key_Backspace:
        return PlayKey::Backspace;
      case Qt::Key_Delete:
        return PlayKey::Delete;
      case Qt::Key_Escape:
        return PlayKey::Escape;
      case Qt::Key_Tab:
        return PlayKey::Tab;
      default:
        return std::nullopt;
    }
  }();
  if (key) {
    m_game.press_key(*key);
    sync();
    return;
  }
  const QString typed = event->text().toUpper();
  if (typed.size() == 1 && typed.front().isLetter() && typed.front().unicode() < 0x100 &&
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
    m_game.type_letter(static_cast<char>(typed.front().unicode()));
    sync();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      break;  // a modifier alone is no key of its own
    default:
      m_game.press_other_key();
      sync();
      break;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::run(void (Game::*handler)()) {
  (m_game.*handler)();
  sync();
}

void MainWindow::show_change(QWidget* widget, bool now) {
  if (now) {
    widget->repaint();
  } else {
    widget->update();
  }
}

void MainWindow::sync(bool now) {
  const GameView& view = m_game.view();
  const bool all = !m_synced_once;
  m_synced_once = true;

  if (all || view.caption != m_shown.caption) {
    m_shown.caption = view.caption;
    setWindowTitle(to_qstring(view.caption));
    retranslate_open_windows();
  }
  if (all || view.close_command != m_shown.close_command) {
    m_shown.close_command = view.close_command;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, view.close_command);
    if (visible) show();
  }

  const auto button = [&](ClickableLabel* label, const LabelButton& wanted, LabelButton& shown) {
    bool changed = false;
    if (all || wanted.caption != shown.caption) {
      shown.caption = wanted.caption;
      label->setText(to_qstring(wanted.caption));
      changed = true;
    }
    if (all || wanted.colour != shown.colour) {
      shown.colour = wanted.colour;
      label->setTextColour(to_qcolor(wanted.colour));
      changed = true;
    }
    if (changed) show_change(label, now);
  };
  button(m_erase, view.erase_button, m_shown.erase_button);
  button(m_generate, view.generate_button, m_shown.generate_button);
  button(m_quit, view.quit_button, m_shown.quit_button);
  button(m_switch_language, view.language_button, m_shown.language_button);
  button(m_web_page, view.web_page_button, m_shown.web_page_button);
  button(m_update, view.update_button, m_shown.update_button);

  const auto text = [&](QLabel* label, const std::string& wanted, std::string& shown) {
    if (!all && wanted == shown) return;
    shown = wanted;
    label->setText(to_qstring(wanted));
    show_change(label, now);
  };
  text(m_across_length, view.across_length, m_shown.across_length);
  text(m_down_length, view.down_length, m_shown.down_length);
  text(m_clock, view.clock, m_shown.clock);
  text(m_level, view.level_caption, m_shown.level_caption);
  text(m_daily, view.daily_caption, m_shown.daily_caption);
  if (all || view.copyright_colour != m_shown.copyright_colour) {
    m_shown.copyright_colour = view.copyright_colour;
    set_text_colour(m_copyright, to_qcolor(view.copyright_colour));
    show_change(m_copyright, now);
  }

  for (std::size_t i = 0; i < m_words.size(); ++i) {
    const WordLabel& wanted = view.word_list.labels()[i];
    WordLabel& shown = m_shown_labels[i];
    ClickableLabel* label = m_words[i];
    bool changed = false;
    if (all || wanted.caption != shown.caption || wanted.remaining != shown.remaining ||
        wanted.struck != shown.struck) {
      shown.caption = wanted.caption;
      shown.remaining = wanted.remaining;
      shown.struck = wanted.struck;
      label->setText(shown_caption(wanted));
      label->setProperty("struck", wanted.struck);
      fit_word_font(label);
      changed = true;
    }
    if (all || wanted.border != shown.border) {
      shown.border = wanted.border;
      label->setBorderVisible(wanted.border);
      changed = true;
    }
    if (all || wanted.colour != shown.colour) {
      shown.colour = wanted.colour;
      label->setTextColour(to_qcolor(wanted.colour));
      changed = true;
    }
    if (changed) show_change(label, now);
  }

  if (all || view.marker_left != m_shown.marker_left || view.marker_top != m_shown.marker_top) {
    m_shown.marker_left = view.marker_left;
    m_shown.marker_top = view.marker_top;
    const QRect before = m_marker->geometry();
    place_marker();
    if (now) repaint(before.united(m_marker->geometry()));
  }

  if (m_board->refresh() && now) m_board->repaint();

  if (all || view.puzzle_label != m_shown.puzzle_label) {
    m_shown.puzzle_label = view.puzzle_label;
    m_puzzle_label->setText(to_qstring(view.puzzle_label));
    show_change(m_puzzle_label, now);
  }

  if (all || view.board_menu != m_shown.board_menu || view.menu_titles != m_shown.menu_titles) {
    m_shown.board_menu = view.board_menu;
    m_shown.menu_titles = view.menu_titles;
    sync_menu();
  }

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

QAction* MainWindow::action_for(MenuCommand command) const {
  for (const auto& [known, action] : m_actions)
    if (known == command) return action;
  return nullptr;
}

// One action per command of the game's list, in the menu bar's menus and in the board's
// right-click menu alike; their shortcuts work from anywhere in the window, menu open or
// not. Captions, shortcuts, check marks and whether they can act follow the game's view.
void MainWindow::sync_menu() {
  const GameView& view = m_game.view();
  bool changed_commands = view.board_menu.size() != m_actions.size();
  for (std::size_t i = 0; i < view.board_menu.size() && !changed_commands; ++i)
    changed_commands = view.board_menu[i].command != m_actions[i].first ||
                       view.board_menu[i].group != m_action_groups[i];
  if (changed_commands) {
    for (const auto& [command, action] : m_actions) {
      removeAction(action);
      action->deleteLater();
    }
    m_actions.clear();
    m_action_groups.clear();
    for (const MenuEntry& entry : view.board_menu) {
      auto* action = new QAction(this);
      action->setObjectName(QStringLiteral("menu_%1").arg(m_actions.size()));
      action->setShortcutContext(Qt::WindowShortcut);
      const MenuCommand command = entry.command;
      connect(action, &QAction::triggered, this, [this, command] { run_menu_command(command); });
      addAction(action);
      m_actions.emplace_back(command, action);
      m_action_groups.push_back(entry.group);
    }
    build_menus();
  }
  for (std::size_t i = 0; i < view.board_menu.size(); ++i) {
    const MenuEntry& entry = view.board_menu[i];
    QAction* action = m_actions[i].second;
    action->setText(to_qstring(entry.caption));
    action->setCheckable(entry.checkable);
    action->setChecked(entry.checked);
    action->setEnabled(entry.enabled);
    action->setShortcuts(entry.shortcut.empty()
                             ? QList<QKeySequence>()
                             : QKeySequence::listFromString(QString::fromStdString(entry.shortcut)));
  }
  for (std::size_t group = 0; group < m_menus.size() && group < view.menu_titles.size(); ++group)
    m_menus[group]->setTitle(to_qstring(view.menu_titles[group]));
}

void MainWindow::build_menus() {
  // Sections within a menu: sharing after opening, Quit apart, the web commands and About
  // apart from the help pages.
  const auto starts_section = [](MenuCommand command) {
    return command == MenuCommand::Print || command == MenuCommand::Quit ||
           command == MenuCommand::CheckForUpdates || command == MenuCommand::About;
  };
  for (std::size_t group = 0; group < m_menus.size(); ++group) {
    QMenu* menu = m_menus[group];
    menu->clear();
    delete m_choices[group];
    m_choices[group] = nullptr;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
      if (static_cast<std::size_t>(m_action_groups[i]) != group) continue;
      const auto& [command, action] = m_actions[i];
      if (starts_section(command) && !menu->isEmpty()) menu->addSeparator();
      menu->addAction(action);
      const MenuEntry& entry = m_game.view().board_menu[i];
      if (entry.checkable) {
        // A set of choices: one is always chosen, picking it again keeps it.
        if (m_choices[group] == nullptr) m_choices[group] = new QActionGroup(menu);
        m_choices[group]->addAction(action);
      }
    }
  }
}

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
  sync();
}

void MainWindow::show_statistics() {
  auto* statistics = new StatisticsWindow(m_game.record_summary(), m_game.language_code(), mapping().scale(), this);
  statistics->setAttribute(Qt::WA_DeleteOnClose);
  statistics->setObjectName(QStringLiteral("statistics"));
  statistics->open();
}

bool MainWindow::print_to(QPrinter& printer) {
  const auto puzzle = m_game.puzzle_to_share();
  return puzzle && m_sharing->print_to(printer, *puzzle, m_game.language_code());
}

// The same actions as the menu bar, menu after menu.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (m_actions.empty()) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("board_menu"));
  for (std::size_t i = 0; i < m_actions.size(); ++i) {
    if (i > 0 && m_action_groups[i] != m_action_groups[i - 1]) menu.addSeparator();
    menu.addAction(m_actions[i].second);
  }
  menu.exec(event->globalPos());
}

void MainWindow::open_help(HelpTopic topic) {
  if (m_help == nullptr) m_help = new HelpWindow(this);
  m_help->set_pages(help_pages(m_game.language_code(), m_game.view().board_menu));
  m_help->show_topic(topic);
}

void MainWindow::open_about() {
  if (m_about == nullptr) {
    const QPixmap icon(QString::fromStdString((m_game.folders().program / "gridlark.png").string()));
    m_about = new AboutWindow(icon, this);
    connect(m_about, &AboutWindow::homePageRequested, this, [this] { run(&Game::open_home_page); });
  }
  m_about->set_text(about_text(m_game.language_code()));
  m_about->show();
  m_about->raise();
  m_about->activateWindow();
}

void MainWindow::retranslate_open_windows() {
  if (m_help != nullptr && m_help->isVisible())
    m_help->set_pages(help_pages(m_game.language_code(), m_game.view().board_menu));
  if (m_about != nullptr && m_about->isVisible()) m_about->set_text(about_text(m_game.language_code()));
}

}  // namespace gridlark::ui
