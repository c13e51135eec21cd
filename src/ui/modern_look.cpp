/*
 * Builds the Modern look's page. A header row holds a tool bar of command actions next to the
 * name, level, hints and clock labels. Below it sit the board with the runs line under it and a
 * stacked side pane with three pages, the word list, the solved panel and an empty page while
 * paused, plus a timed news label laid over the board. The tool bar borrows its actions from
 * GameMenus and draws their icons; the destructor clears those icons and the window palette.
 * show_view feeds each part from a GameView and touches a label only when its ShownValue changes.
 * It also follows the colour scheme and picks the side page. The LookHooks passed in carry
 * presses, word choices and commands back out.
 */
#include "ui/modern_look.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/play/board_geometry.h"
#include "ui/desktop_scheme.h"
#include "ui/game_menus.h"
#include "ui/modern_board.h"
#include "ui/modern_colours.h"
#include "ui/accessibility.h"
#include "ui/modern_word_list.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// Pairs a command with the name of the desktop theme icon that is tried before the drawn one.
struct ToolCommand {
  MenuCommand command;
  const char* theme_icon;
};

// How long routine news stays in the window.
constexpr int kNewsMilliseconds = 5000;

// The tool bar shows the commands in this order. put_icons and the destructor walk the same list,
// so icons are set and cleared on the same actions.
constexpr ToolCommand kToolCommands[] = {
    {MenuCommand::NewPuzzle, "document-new"},  {MenuCommand::DailyPuzzle, "x-office-calendar"},
    {MenuCommand::Pause, "media-playback-pause"},
    {MenuCommand::Undo, "edit-undo"},          {MenuCommand::Redo, "edit-redo"},
    {MenuCommand::Check, "tools-check-spelling"}, {MenuCommand::RevealWord, "edit-find"},
};

// The icon drawn for a command where the desktop's theme has none, in the text colour.
QIcon drawn_icon(MenuCommand command, const QColor& ink) {
  // Drawn once at 48 px with fixed coordinates and scaled down to the tool bar's 22 px icons.
  constexpr int kSize = 48;
  QPixmap pixmap(kSize, kSize);
  // Transparent, so that only the strokes show on any background.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(ink, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (command) {
    case MenuCommand::NewPuzzle:  // a grid with a plus
      painter.drawRect(QRectF(6, 6, 28, 28));
      painter.drawLine(QPointF(20, 6), QPointF(20, 34));
      painter.drawLine(QPointF(6, 20), QPointF(34, 20));
      painter.drawLine(QPointF(38, 30), QPointF(38, 46));
      painter.drawLine(QPointF(30, 38), QPointF(46, 38));
      break;
    case MenuCommand::DailyPuzzle:  // a calendar leaf
      painter.drawRoundedRect(QRectF(6, 10, 36, 32), 4, 4);
      painter.drawLine(QPointF(6, 19), QPointF(42, 19));
      painter.drawLine(QPointF(15, 5), QPointF(15, 13));
      painter.drawLine(QPointF(33, 5), QPointF(33, 13));
      painter.setBrush(ink);
      painter.drawRect(QRectF(27, 27, 8, 8));
      break;
    case MenuCommand::Undo:
    case MenuCommand::Redo: {  // a hooked arrow, to the left or the right
      if (command == MenuCommand::Redo) {
        // Redo mirrors Undo: the translate and the scale map x to 48 − x, so the same path points
        // the other way.
        painter.translate(kSize, 0);
        painter.scale(-1, 1);
      }
      QPainterPath hook;
      hook.moveTo(12, 18);
      hook.lineTo(30, 18);
      hook.cubicTo(44, 18, 44, 40, 30, 40);
      hook.lineTo(18, 40);
      painter.drawPath(hook);
      painter.drawLine(QPointF(12, 18), QPointF(21, 9));
      painter.drawLine(QPointF(12, 18), QPointF(21, 27));
      break;
    }
    case MenuCommand::Check:  // a tick
      painter.drawPolyline(QPolygonF({QPointF(8, 25), QPointF(19, 36), QPointF(40, 12)}));
      break;
    case MenuCommand::Pause:  // two bars
      painter.setBrush(ink);
      painter.drawRoundedRect(QRectF(12, 9, 8, 30), 2, 2);
      painter.drawRoundedRect(QRectF(28, 9, 8, 30), 2, 2);
      break;
    case MenuCommand::RevealWord:  // an eye
      painter.drawEllipse(QRectF(4, 14, 40, 20));
      painter.setBrush(ink);
      painter.drawEllipse(QPointF(24, 24), 6, 6);
      break;
    // Any other command gets an empty, transparent icon.
    default:
      break;
  }
  return QIcon(pixmap);
}

QLabel* status_label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text, so that a puzzle name is never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setContentsMargins(8, 0, 8, 0);
  return label;
}

}  // namespace

ModernLook::ModernLook(QWidget& window, const Game& game, const GameMenus& menus, const DesktopScheme& desktop,
                       LookHooks hooks)
    : QWidget(&window), m_window(window), m_menus(menus), m_desktop(desktop) {
  setObjectName(QStringLiteral("modern_look"));
  // The desktop's own font, not the Classic design's.
  setFont(QApplication::font());
  setAutoFillBackground(true);

  m_tools = new QToolBar(this);
  m_tools->setObjectName(QStringLiteral("tool_bar"));
  m_tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_tools->setIconSize(QSize(22, 22));
  m_tools->setMovable(false);
  auto* stretch = new QWidget(m_tools);
  stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // The stretch's action is the anchor that take_up_actions inserts commands before. It is also
  // the one action that take_up_actions never removes, so the commands stay at the bar's left.
  m_stretch = m_tools->addWidget(stretch);
  m_name = status_label(m_tools, "puzzle_name");
  m_level = status_label(m_tools, "level");
  m_hints = status_label(m_tools, "hints");
  m_clock = status_label(m_tools, "clock");
  QFont clock_font = m_clock->font();
  clock_font.setBold(true);
  clock_font.setStyleHint(QFont::Monospace);
  m_clock->setFont(clock_font);
  // Beside the tool bar rather than in it: when the window is narrow the commands fold into
  // the bar's overflow menu, and the clock stays in sight.
  auto* header = new QWidget(this);
  header->setObjectName(QStringLiteral("header"));
  auto* header_row = new QHBoxLayout(header);
  header_row->setContentsMargins(0, 0, 4, 0);
  header_row->setSpacing(0);
  // Stretch factor 1 gives the tool bar all the spare width; the labels keep their hinted size.
  header_row->addWidget(m_tools, 1);
  for (QLabel* label : {m_name, m_level, m_hints, m_clock}) {
    label->setParent(header);
    header_row->addWidget(label);
  }

  m_board = new ModernBoard(game.view().board, this);
  m_board->setObjectName(QStringLiteral("board"));
  // The hook is copied into the lambda, so the connection does not depend on the hooks object,
  // which is gone once the constructor returns.
  connect(m_board, &ModernBoard::pressed, this, [press = hooks.press_board](int button, QPointF twips) {
    press(button, twips);
  });
  m_runs = status_label(this, "runs");
  m_runs->setAlignment(Qt::AlignCenter);
  QFont runs_font = m_runs->font();
  runs_font.setPointSizeF(runs_font.pointSizeF() * 1.15);
  m_runs->setFont(runs_font);

  m_words = new ModernWordList(this);
  connect(m_words, &ModernWordList::wordClicked, this, [choose = hooks.choose_word](int i) { choose(i); });
  connect(m_words, &ModernWordList::wordDoubleClicked, this, [place = hooks.place_word](int i) { place(i); });
  connect(m_words, &ModernWordList::keyboardLeft, this, [leave = hooks.leave_word_list] { leave(); });
  m_side = new QStackedWidget(this);
  show_as_plain_pane(m_side);
  m_side->addWidget(m_words);
  m_solved = make_solved_panel(hooks.run_command);
  m_side->addWidget(m_solved);
  // The order of addWidget fixes the page indexes: 0 is the word list, 1 the solved panel and 2
  // this empty page, which show_solved picks by index.
  m_side->addWidget(new QWidget(m_side));  // while paused

  // Left out of every layout: place_news sets its geometry over the board by hand.
  m_news = new QLabel(this);
  m_news->setObjectName(QStringLiteral("news"));
  m_news->setTextFormat(Qt::PlainText);
  m_news->setWordWrap(true);
  m_news->setAlignment(Qt::AlignCenter);
  m_news->setAutoFillBackground(true);
  m_news->setBackgroundRole(QPalette::ToolTipBase);
  m_news->setForegroundRole(QPalette::ToolTipText);
  m_news->setFrameShape(QFrame::Box);
  m_news->setMargin(10);
  m_news->hide();
  // Single-shot, and each start restarts it, so the label hides five seconds after the latest
  // news.
  m_news_timer = new QTimer(this);
  m_news_timer->setSingleShot(true);
  m_news_timer->setInterval(kNewsMilliseconds);
  connect(m_news_timer, &QTimer::timeout, m_news, &QWidget::hide);

  auto* board_column = new QVBoxLayout;
  board_column->addWidget(m_board, 1);
  board_column->addWidget(m_runs);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 4, 8, 8);
  body->setSpacing(12);
  // The board column and the side pane share the spare width 3 : 2.
  body->addLayout(board_column, 3);
  body->addWidget(m_side, 2);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  page->addWidget(header);
  page->addLayout(body, 1);

  // Added to the window with WindowShortcut, so Ctrl+L works wherever the focus is in the window.
  // It is parented to the look and goes with it.
  auto* language_keys = new QAction(this);
  language_keys->setObjectName(QStringLiteral("switch_language_keys"));
  language_keys->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  language_keys->setShortcutContext(Qt::WindowShortcut);
  connect(language_keys, &QAction::triggered, this, [switch_language = hooks.switch_language] { switch_language(); });
  window.addAction(language_keys);

  // Only a look that follows the system scheme reacts. Clearing m_styled makes follow_scheme
  // restyle even when its scheme and darkness look unchanged.
  connect(&desktop, &DesktopScheme::changed, this, [this] {
    if (m_scheme == ColourScheme::System) {
      m_styled = false;
      follow_scheme(m_scheme);
    }
  });
  show();
}

ModernLook::~ModernLook() {
  // The menus' actions outlive the look: they go back to the menus' look, without icons.
  for (const ToolCommand& tool : kToolCommands)
    if (QAction* action = m_menus.action_for(tool.command)) action->setIcon(QIcon());
  // A default palette drops the Modern colours from the window, so its palette resolves from the
  // application's again.
  m_window.setPalette(QPalette());
}

BoardWidget* ModernLook::board() const { return m_board; }

QWidget* ModernLook::make_solved_panel(const std::function<void(MenuCommand)>& run_command) {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("solved_panel"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  // The Base role paints the panel in the panel colour, like the word list beside it.
  panel->setBackgroundRole(QPalette::Base);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(12);
  m_solved_title = new QLabel(panel);
  m_solved_title->setObjectName(QStringLiteral("solved_title"));
  QFont title_font = m_solved_title->font();
  title_font.setBold(true);
  title_font.setPointSizeF(title_font.pointSizeF() * 1.8);
  m_solved_title->setFont(title_font);
  m_solved_lines = new QLabel(panel);
  m_solved_lines->setObjectName(QStringLiteral("solved_lines"));
  m_solved_lines->setTextFormat(Qt::PlainText);
  QFont lines_font = m_solved_lines->font();
  lines_font.setPointSizeF(lines_font.pointSizeF() * 1.2);
  m_solved_lines->setFont(lines_font);
  column->addWidget(m_solved_title);
  column->addWidget(m_solved_lines);
  column->addSpacing(8);
  for (const MenuCommand command :
       {MenuCommand::CopyResult, MenuCommand::Statistics, MenuCommand::NewPuzzle, MenuCommand::DailyPuzzle}) {
    auto* button = new QPushButton(panel);
    // Clicked, it leaves the keyboard on the board; Tab and a screen reader reach it.
    button->setFocusPolicy(Qt::TabFocus);
    // The command is captured by value, one per button.
    connect(button, &QPushButton::clicked, this, [run_command, command] { run_command(command); });
    column->addWidget(button);
    // Kept so that show_solved can relabel the buttons and enable them from their menu actions on
    // every view.
    m_solved_buttons.emplace_back(command, button);
  }
  column->addStretch(1);
  return panel;
}

void ModernLook::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The news is placed from the board's geometry, so it must follow every resize.
  place_news();
}

// Over the foot of the board, centred on it: the runs under the board stay in sight.
void ModernLook::place_news() {
  const QRect board = m_board->geometry();
  // The width is the text's hinted width plus 40, at least 320, but capped at the board's width
  // less 32, and that cap is never below 160. With a 200 px hint and a 300 px board: 240 rises to
  // 320, then the cap of 268 wins.
  const int width = std::min(std::max(m_news->sizeHint().width() + 40, 320), std::max(board.width() - 32, 160));
  // A non-positive heightForWidth means the label has no height for that width, and the size
  // hint's height is used instead.
  const int height = m_news->heightForWidth(width) > 0 ? m_news->heightForWidth(width) : m_news->sizeHint().height();
  // Centred on the board and raised 24 px above its bottom edge.
  m_news->setGeometry(board.center().x() - width / 2, board.bottom() - height - 24, width, height);
  m_news->raise();
}

void ModernLook::show_news(const GameView& view) {
  // News shows only when the news count differs from the last one shown, and only when there is
  // text to show.
  if (!m_shown_news.change_to(view.news_count) || view.news_text.empty()) return;
  m_news->setText(to_qstring(view.news_text));
  place_news();
  m_news->show();
  m_news->raise();
  m_news_timer->start();
}

void ModernLook::show_solved(const GameView& view) {
  // The first line becomes the title and the rest the body. A screen reader gets the body joined
  // by ". ", so it reads as sentences.
  if (m_shown_solved.change_to(view.solved_lines) && !view.solved_lines.empty()) {
    m_solved_title->setText(to_qstring(view.solved_lines.front()));
    QStringList lines;
    for (std::size_t i = 1; i < view.solved_lines.size(); ++i) lines << to_qstring(view.solved_lines[i]);
    m_solved_lines->setText(lines.join(QLatin1Char('\n')));
    m_solved->setAccessibleName(m_solved_title->text());
    m_solved->setAccessibleDescription(lines.join(QStringLiteral(". ")));
  }
  // Runs on every view, not only when the lines change, because an action's text and enabled state
  // change on their own.
  for (const auto& [command, button] : m_solved_buttons) {
    if (QAction* action = m_menus.action_for(command)) {
      QString caption = action->text();
      // U+2026 is the ellipsis character.
      caption.remove(QChar(0x2026));  // a button opens what it says; no ellipsis
      if (button->text() != caption) button->setText(caption);
      button->setEnabled(action->isEnabled());
    }
  }
  // Paused wins over solved, and solved shows only when there are solved lines.
  QWidget* wanted = view.paused ? m_side->widget(2) : view.solved_lines.empty() ? static_cast<QWidget*>(m_words) : m_solved;
  if (m_side->currentWidget() != wanted) {
    // Emitted before the page changes, so the leave hook moves the keyboard off a list that is
    // about to be hidden.
    if (m_words->hasFocus()) emit m_words->keyboardLeft();
    m_side->setCurrentWidget(wanted);
  }
}

void ModernLook::follow_scheme(ColourScheme scheme) {
  // Dark is used for the Dark scheme, or for the System scheme when the desktop prefers dark.
  const bool dark = scheme == ColourScheme::Dark || (scheme == ColourScheme::System && m_desktop.prefers_dark());
  // Nothing is done when the look is already styled for the same scheme and darkness. m_styled
  // starts out false, which forces the first call through.
  if (m_styled && scheme == m_scheme && dark == m_dark) return;
  m_styled = true;
  m_scheme = scheme;
  m_dark = dark;
  // Set on the window, so the palette reaches every widget in it, not only the look.
  m_window.setPalette(modern_palette(dark));
  m_board->set_dark(dark);
  m_words->restyle();
  // The drawn icons use the text colour, so they are redrawn whenever the colours change.
  put_icons();
}

void ModernLook::put_icons() {
  const QColor ink = modern_colours(m_dark).text;
  for (const ToolCommand& tool : kToolCommands) {
    // The theme's icon is used when the desktop has one, and the drawn icon otherwise.
    if (QAction* action = m_menus.action_for(tool.command))
      action->setIcon(QIcon::fromTheme(QString::fromLatin1(tool.theme_icon), drawn_icon(tool.command, ink)));
  }
}

void ModernLook::take_up_actions() {
  // The New Puzzle action stands for the whole set. While it is the one already taken up, the tool
  // bar holds the menus' current actions and nothing is redone.
  if (m_menus.action_for(MenuCommand::NewPuzzle) == m_new_puzzle) return;
  for (QAction* action : m_tools->actions())
    if (action != m_stretch && m_tools->widgetForAction(action) == nullptr) m_tools->removeAction(action);
  m_new_puzzle = m_menus.action_for(MenuCommand::NewPuzzle);
  for (const ToolCommand& tool : kToolCommands) {
    // Inserted before the stretch, in kToolCommands order.
    if (QAction* action = m_menus.action_for(tool.command)) m_tools->insertAction(m_stretch, action);
  }
  put_icons();
}

void ModernLook::show_view(const GameView& view, bool now) {
  take_up_actions();
  follow_scheme(view.scheme);
  // A daily puzzle's caption takes the place of the puzzle's label.
  const std::string& name = view.daily_caption.empty() ? view.puzzle_label : view.daily_caption;
  // Only a changed value touches its label. An empty text hides the label, so that no gap is left
  // in the header.
  const auto show_text = [now](ShownValue<std::string>& shown, QLabel* label, const std::string& text) {
    if (!shown.change_to(text)) return;
    label->setText(to_qstring(text));
    label->setVisible(!text.empty());
    show_change(label, now);
  };
  show_text(m_shown_name, m_name, name);
  show_text(m_shown_level, m_level, view.level_caption);
  show_text(m_shown_hints, m_hints, view.hints_caption);
  show_text(m_shown_clock, m_clock, view.clock);
  std::string runs = view.across_run;
  // The separator goes in only when both runs are non-empty; a down run alone stands by itself.
  if (!view.down_run.empty()) runs += (runs.empty() ? "" : "   \xB7   ") + view.down_run;
  if (m_shown_runs.change_to(runs)) {
    // Keeps its line when empty, so that the board does not jump.
    m_runs->setText(runs.empty() ? QStringLiteral(" ") : to_qstring(runs));
    show_change(m_runs, now);
  }
  const QPoint selected(view.speech.selected_x, view.speech.selected_y);
  const CellHit marked = marked_cell(view.marker_left, view.marker_top);
  const QPoint build_cell(marked.x, marked.y);
  // The run shading follows the selection, so a new selection needs a repaint.
  if (selected != m_board->selection()) m_board->update();
  m_board->set_build_cell(build_cell);
  m_words->show_view(view);
  // When now is set, the list repaints at once rather than waiting for the event loop.
  if (now) m_words->viewport()->repaint();
  show_solved(view);
  show_news(view);
}

// False while the solved or paused page shows. The short circuit means take_keyboard is then never
// called.
bool ModernLook::focus_word_list() { return m_side->currentWidget() == m_words && m_words->take_keyboard(); }

}  // namespace gridlark::ui
