/*
 * Makes the six command label-buttons from the `kCommands` table. Each one is placed in twips
 * through the design layout with a bold font. A click hands the command's `Game` handler to `run`,
 * and its keys are given to it as a press shortcut. `show_view` then reads each button's
 * `LabelButton` field from the view through a member pointer and changes the caption or colour
 * only when it differs from what is shown.
 */
#include "ui/command_buttons.h"

#include <QAction>
#include <QKeySequence>

#include <utility>

#include "ui/accessibility.h"
#include "ui/clickable_label.h"
#include "ui/design_layout.h"
#include "ui/readable_colours.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// In twips: 1485 x 315 is 99 x 21 logical pixels at scale 1, with 15 twips to the pixel (11130 /
// 742).
constexpr int kButtonWidth = 1485;
constexpr int kButtonHeight = 315;

struct Command {
  const char* name;
  int left;
  int top;
  qreal points;
  // Which field of the view gives this button its caption and colour.
  LabelButton GameView::*shows;
  CommandButtons::Handler handler;
  // The keys that do what the button does, never a key of play; `own_keys` when the button
  // brings them, false when they already do the same elsewhere (a key of the board, an
  // entry of the game's menus).
  const char* keys;
  bool own_keys;
};

// The places are top-left corners in twips; Erase at (2880, 6660) is at (192, 444) pixels at scale
// 1.
constexpr Command kCommands[] = {
    {"erase", 2880, 6660, 9.75, &GameView::erase_button, &Game::erase_selected_cell, "Delete", false},
    {"generate", 2880, 7920, 9.75, &GameView::generate_button, &Game::start_puzzle, "Ctrl+N", false},
    {"quit", 60, 7920, 9.75, &GameView::quit_button, &Game::quit, "Ctrl+Q", false},
    {"switch_language", 5160, 6660, 9, &GameView::language_button, &Game::switch_language, "Ctrl+L", true},
    {"web_page", 5160, 7500, 9, &GameView::web_page_button, &Game::open_home_page, "Ctrl+H", false},
    {"update", 5160, 7920, 9, &GameView::update_button, &Game::check_for_update, "Ctrl+U", false},
};

}  // namespace

CommandButtons::CommandButtons(QWidget& window, DesignLayout& layout, std::function<void(Handler)> run)
    : QObject(&window) {
  for (const Command& command : kCommands) {
    auto* label = new ClickableLabel(&window);
    label->setObjectName(QString::fromLatin1(command.name));
    layout.add(label, QRect(command.left, command.top, kButtonWidth, kButtonHeight), command.points, true);
    label->setAlignment(Qt::AlignCenter);
    label->setBorderVisible(true);
    label->setBorderColour(control_border());
    label->setAttribute(Qt::WA_NoMousePropagation);
    // Each lambda holds its own copy of `run` and of the button's handler.
    connect(label, &ClickableLabel::clicked, this, [run, handler = command.handler] { run(handler); });
    const QKeySequence keys(QString::fromLatin1(command.keys));
    set_press_shortcut(label, keys);
    if (command.own_keys) {
      auto* action = new QAction(this);
      action->setObjectName(QStringLiteral("%1_keys").arg(QString::fromLatin1(command.name)));
      action->setShortcut(keys);
      // The window context makes the keys work anywhere in the window, not only on the label that
      // never takes the focus.
      action->setShortcutContext(Qt::WindowShortcut);
      // The action goes through `click()`, so the keys do exactly what a mouse click does.
      connect(action, &QAction::triggered, label, &ClickableLabel::click);
      window.addAction(action);
    }
    // The caption and colour start in their default state until the first `show_view`.
    m_buttons.push_back({label, command.shows, {}, {}});
  }
}

void CommandButtons::show_view(const GameView& view, bool now) {
  for (Button& button : m_buttons) {
    // The member pointer picks this button's own part of the view.
    const LabelButton& wanted = view.*button.shows;
    const bool new_caption = button.caption.change_to(wanted.caption);
    if (new_caption) button.label->setText(to_qstring(wanted.caption));
    const bool new_colour = button.colour.change_to(wanted.colour);
    if (new_colour) button.label->setTextColour(shown_colour(wanted.colour));
    // One call covers a change of the caption, the colour or both.
    if (new_caption || new_colour) show_change(button.label, now);
  }
}

}  // namespace gridlark::ui
