/*
 * Turns the view's menu entries into actions of the window and passes on the command of the one
 * triggered. show_view builds the actions, rebuilding only when the entries differ from those
 * shown last, and open_at shows them; before any entries it opens nothing.
 */
#include "ui/board_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "ui/text.h"

namespace gridlark::ui {

BoardMenu::BoardMenu(QWidget& window) : QObject(&window), m_window(window) {}

void BoardMenu::show_view(const GameView& view) {
  if (!m_shown.change_to(view.board_menu)) return;
  for (QAction* action : m_actions) {
    m_window.removeAction(action);
    action->deleteLater();
  }
  m_actions.clear();
  bool in_choices = false;
  for (const MenuEntry& entry : view.board_menu) {
    // A separator opens each run of checkable entries: Undo, Easy, Hard with the last two
    // checkable gives Undo, separator, Easy, Hard.
    if (entry.checkable && !in_choices) {
      auto* separator = new QAction(&m_window);
      separator->setSeparator(true);
      m_actions.append(separator);
    }
    in_choices = entry.checkable;
    auto* action = new QAction(to_qstring(entry.caption), &m_window);
    // Separators count too: Undo is menu_0, the separator takes place 1, Easy is menu_2.
    action->setObjectName(QStringLiteral("menu_%1").arg(m_actions.size()));
    action->setCheckable(entry.checkable);
    action->setChecked(entry.checked);
    if (!entry.shortcut.empty())
      action->setShortcuts(QKeySequence::listFromString(QString::fromStdString(entry.shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    // The command is copied into the lambda, so it does not depend on the view's vector.
    const MenuCommand command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
    m_window.addAction(action);
    m_actions.append(action);
  }
}

void BoardMenu::open_at(const QPoint& global) {
  if (m_actions.isEmpty()) return;
  // The menu shows the window's own actions; exec blocks until it closes, and a choice emits
  // commandChosen through the connections made in show_view.
  QMenu menu(&m_window);
  menu.addActions(m_actions);
  menu.exec(global);
}

}  // namespace gridlark::ui
