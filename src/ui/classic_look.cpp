/*
 * Builds the Classic look inside the window: the board over its background pictures, the six
 * command buttons, the status texts, the word list and the cell marker, all placed in twips. The
 * panels register their widgets in `m_layout`. `lay_out` turns the given area into a
 * `DesignMapping` and moves every widget, font and the marker through it. `show_view` hands each
 * view to the three panels and moves the marker only when its place has changed. The marker's
 * twips are kept so that a later `lay_out` can put it back at the same design place in the new
 * size.
 */
#include "ui/classic_look.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "core/play/board_geometry.h"
#include "ui/accessibility.h"
#include "ui/board_widget.h"
#include "ui/command_buttons.h"
#include "ui/selection_marker.h"
#include "ui/status_panel.h"
#include "ui/text.h"
#include "ui/word_list_panel.h"

namespace gridlark::ui {
namespace {

// The window shrinks to three quarters of the design size at the least.
constexpr qreal kSmallestScale = 0.75;
// The marker is one cell's interior square, in twips like every design place.
constexpr int kMarkerSize = kCellInterior;  // twips

}  // namespace

ClassicLook::ClassicLook(QWidget& window, Game& game, std::function<void(void (Game::*)())> run, LookHooks hooks)
    : QObject(&window), m_window(window) {
  // Every picture is a file in the program folder; a missing file leaves a null pixmap.
  const auto picture = [&game](const char* name) {
    return QPixmap(QString::fromStdString((game.folders().program / name).string()));
  };
  m_board = new BoardWidget(game.view().board, picture("fond.jpg"), &window);
  m_board->set_large_background(picture("fond@2x.jpg"));
  m_board->setObjectName(QStringLiteral("board"));
  // Presses go through the board to the widget beneath, so the window can map them to twips with
  // `twips_at`.
  m_board->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Under every control made after it.
  m_board->lower();

  m_commands = new CommandButtons(window, m_layout, std::move(run));
  // The panel objects are owned by the look, so they go with it instead of living as long as the
  // window.
  m_commands->setParent(this);
  m_status = new StatusPanel(window, m_layout);
  m_status->setParent(this);
  m_words = new WordListPanel(window, m_layout);
  m_words->setParent(this);
  // Each hook is copied into its lambda, so the look keeps no copy of `hooks`.
  connect(m_words, &WordListPanel::wordClicked, this, [choose = hooks.choose_word](int i) { choose(i); });
  connect(m_words, &WordListPanel::wordDoubleClicked, this, [place = hooks.place_word](int i) { place(i); });
  connect(m_words, &WordListPanel::keyboardLeft, this, [leave = hooks.leave_word_list] { leave(); });

  m_marker = new SelectionMarker(&window);
  m_marker->setObjectName(QStringLiteral("marker"));
  // The marker sits above the board so it is drawn over the cells.
  m_marker->raise();
  hide_from_assistive_technology(m_marker);
  // Widgets made after the window is shown stay hidden unless shown, so each one is shown here.
  for (QWidget* widget : m_layout.widgets()) widget->show();
  m_board->show();
  m_marker->show();
}

ClassicLook::~ClassicLook() {
  // The widgets are children of the window, not of the look, so they are deleted here or would
  // live on in the window.
  for (QWidget* widget : m_layout.widgets()) delete widget;
  delete m_marker;
  delete m_board;
}

QSize ClassicLook::smallest_size() const {
  // At 0.75 the 742 x 552 design gives 556.5 x 414, rounded to 557 x 414.
  return (QSizeF(DesignMapping::design_size()) * kSmallestScale).toSize();
}

void ClassicLook::lay_out(const QRect& area) {
  // The mapping comes first: the layout, the fonts and the marker below all read it.
  m_mapping = DesignMapping(area);
  m_board->setGeometry(area);
  m_layout.apply(m_mapping);
  m_words->fit_fonts(m_mapping.scale());
  // The marker is placed again from its stored twips because its pixel place depends on the new
  // scale.
  m_marker->setGeometry(m_mapping.to_window_rect(m_marker_twips.first, m_marker_twips.second, kMarkerSize, kMarkerSize));
}

void ClassicLook::place_marker(const GameView& view) {
  m_marker_twips = {view.marker_left, view.marker_top};
  m_marker->setGeometry(m_mapping.to_window_rect(view.marker_left, view.marker_top, kMarkerSize, kMarkerSize));
}

void ClassicLook::show_view(const GameView& view, bool now) {
  m_commands->show_view(view, now);
  m_status->show_view(view, now);
  m_words->show_view(view, now);
  // The word list is hidden while the game is paused and shown again when it resumes.
  if (m_paused.change_to(view.paused)) m_words->set_shown(!view.paused);
  if (m_marker_place.change_to({view.marker_left, view.marker_top})) {
    // The old place is kept so that the repaint covers both where the marker was and where it now
    // is.
    const QRect before = m_marker->geometry();
    place_marker(view);
    // With `now`, that region is painted at once instead of waiting for the event loop.
    if (now) m_window.repaint(before.united(m_marker->geometry()));
  }
}

bool ClassicLook::focus_word_list() { return m_words->take_keyboard(); }

}  // namespace gridlark::ui
