/*
 * Keeps the window's menu bar and the board's pop-up menu in step with the view's list of
 * commands. show_view compares that list with the one last shown. A different set of commands or
 * groups replaces every action and rebuilds the menus; any other change only rewrites captions,
 * check marks, enabled states and shortcuts. Each action is owned by the window and emits
 * commandChosen with its command when triggered. build_menus and open_board_menu only arrange
 * those same actions, so both menus share them.
 */
#include "ui/game_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "ui/text.h"

namespace gridlark::ui {

// Menus that have a parent menu are made apart from the bar and appear only once build_menus adds
// them into their parent; the others go straight onto the bar, titled by their object name until
// show_view sets the real titles.
GameMenus::GameMenus(QWidget& window) : QObject(&window), m_window(window) {
  // In the desktop's own font rather than the game's.
  m_menu_bar = new QMenuBar(&window);
  m_menu_bar->setObjectName(QStringLiteral("menu_bar"));
  m_menu_bar->setNativeMenuBar(false);
  m_menu_bar->setFont(QApplication::font(m_menu_bar));
  const char* const menu_names[kMenuGroupCount] = {"menu_game",     "menu_edit", "menu_view",
                                                   "menu_hints",    "menu_level", "menu_language",
                                                   "menu_help",     "menu_colours"};
  for (int group = 0; group < kMenuGroupCount; ++group) {
    const QString name = QString::fromLatin1(menu_names[group]);
    // A menu inside another is filled in with its parent's entries (see build_menus).
    QMenu* menu = parent_menu(static_cast<MenuGroup>(group)) ? new QMenu(name, m_menu_bar) : m_menu_bar->addMenu(name);
    menu->setObjectName(name);
    m_menus[static_cast<std::size_t>(group)] = menu;
  }
}

int GameMenus::menu_bar_height() const { return m_menu_bar->isHidden() ? 0 : m_menu_bar->sizeHint().height(); }

QAction* GameMenus::action_for(MenuCommand command) const {
  for (const auto& [known, action] : m_actions)
    if (known == command) return action;
  return nullptr;
}

// A disabled action's shortcut does not fire, so the key reaches the window instead; this finds
// the disabled Undo or Redo that owns that key, and other disabled commands give nothing.
std::optional<MenuCommand> GameMenus::unavailable_command(const QKeyEvent& event) const {
  const QKeySequence pressed(event.keyCombination());
  for (const auto& [command, action] : m_actions) {
    if (action->isEnabled() || (command != MenuCommand::Undo && command != MenuCommand::Redo)) continue;
    if (action->shortcuts().contains(pressed)) return command;
  }
  return std::nullopt;
}

void GameMenus::show_view(const GameView& view) {
  // Nothing happens unless change_to reports a new list; actions are remade only when the count, a
  // command or a group differs, otherwise they are kept and refreshed below.
  if (m_entries.change_to(view.board_menu)) {
    bool changed_commands = view.board_menu.size() != m_actions.size();
    for (std::size_t i = 0; i < view.board_menu.size() && !changed_commands; ++i)
      changed_commands = view.board_menu[i].command != m_actions[i].first ||
                         view.board_menu[i].group != m_action_groups[i];
    if (changed_commands) {
      for (const auto& [command, action] : m_actions) {
        m_window.removeAction(action);
        // deleteLater keeps each old action alive until control is back in the event loop, so a
        // show_view reached from an action's own triggered signal does not destroy it under that
        // signal.
        action->deleteLater();
      }
      m_actions.clear();
      m_action_groups.clear();
      for (const MenuEntry& entry : view.board_menu) {
        auto* action = new QAction(&m_window);
        action->setObjectName(QStringLiteral("menu_%1").arg(m_actions.size()));
        // With the action added to the window, this makes its shortcut work wherever the focus is
        // in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        const MenuCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
        m_window.addAction(action);
        m_actions.emplace_back(command, action);
        m_action_groups.push_back(entry.group);
      }
      build_menus(view.board_menu);
    }
    for (std::size_t i = 0; i < view.board_menu.size(); ++i) {
      const MenuEntry& entry = view.board_menu[i];
      QAction* action = m_actions[i].second;
      action->setText(to_qstring(entry.caption));
      // Toggles are checkable but join no action group in build_menus, so they check and uncheck
      // alone; one shortcut string may hold several sequences, and an empty one clears them.
      action->setCheckable(entry.checkable || entry.toggle);
      action->setChecked(entry.checked);
      action->setEnabled(entry.enabled);
      action->setShortcuts(entry.shortcut.empty()
                               ? QList<QKeySequence>()
                               : QKeySequence::listFromString(QString::fromStdString(entry.shortcut)));
    }
  }
  if (m_titles.change_to(view.menu_titles)) {
    for (std::size_t group = 0; group < m_menus.size() && group < view.menu_titles.size(); ++group)
      m_menus[group]->setTitle(to_qstring(view.menu_titles[group]));
  }
}

void GameMenus::build_menus(const std::vector<MenuEntry>& entries) {
  // Sections within a menu: sharing after opening, Quit apart, the web commands and About
  // apart from the help pages.
  const auto starts_section = [](MenuCommand command) {
    return command == MenuCommand::Print || command == MenuCommand::Quit ||
           command == MenuCommand::CheckForUpdates || command == MenuCommand::About;
  };
  for (std::size_t group = 0; group < m_menus.size(); ++group) {
    QMenu* menu = m_menus[group];
    menu->clear();
    // clear() leaves the window's actions alive, but the old choice group is deleted here so that
    // it lets go of them before they are regrouped; entries[i] matches m_actions[i] because both
    // come from the same list.
    delete m_choices[group];
    m_choices[group] = nullptr;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
      if (static_cast<std::size_t>(m_action_groups[i]) != group) continue;
      const auto& [command, action] = m_actions[i];
      if (starts_section(command) && !menu->isEmpty()) menu->addSeparator();
      menu->addAction(action);
      if (entries[i].checkable) {
        // A set of choices: one is always chosen, picking it again keeps it.
        if (m_choices[group] == nullptr) m_choices[group] = new QActionGroup(menu);
        m_choices[group]->addAction(action);
      }
    }
    // The menus inside this one, after its own entries.
    for (std::size_t inner = 0; inner < m_menus.size(); ++inner) {
      if (parent_menu(static_cast<MenuGroup>(inner)) == static_cast<MenuGroup>(group)) {
        if (!menu->isEmpty()) menu->addSeparator();
        menu->addMenu(m_menus[inner]);
      }
    }
  }
}

void GameMenus::open_board_menu(const QPoint& global) {
  if (m_actions.empty()) return;
  QMenu menu(&m_window);
  menu.setObjectName(QStringLiteral("board_menu"));
  for (std::size_t i = 0; i < m_actions.size(); ++i) {
    // A separator goes wherever the group changes: groups Game, Game, Edit give one, before the
    // third. exec blocks until the menu closes, and the actions outlive this temporary menu.
    if (i > 0 && m_action_groups[i] != m_action_groups[i - 1]) menu.addSeparator();
    menu.addAction(m_actions[i].second);
  }
  menu.exec(global);
}

}  // namespace gridlark::ui
