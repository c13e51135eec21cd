/*
 * Exposes one QAction of a menu bar or menu to assistive technology as a menu item, with its
 * submenu, if any, as its only child. The owning widget is looked up again on each call by
 * owner_of, which prefers an open menu where the action is active, so an action shown in two menus
 * reports the one in use. Name, geometry and state are read live from the action and its owner.
 * keyBindingsForAction reports the mnemonic, the Alt path through the menus and the shortcut, in
 * the desktop's accelerator form.
 */
#include "ui/menu_entry_accessible.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>

namespace gridlark::ui {
namespace {

// The letter after the single ampersand of a caption, lower case; "" when it has none.
QString mnemonic_letter(const QString& caption) {
  // The loop stops one before the end, so a trailing '&' gives nothing. For example, "Save &&
  // &Quit" skips the pair and gives "q".
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
    ++i;  // "&&" is an ampersand shown
  }
  return {};
}

QString stripped_caption(QString caption) {
  // For example, "Save && &Quit" becomes "Save & Quit".
  caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The keys that reach the entry from the window with its menus closed: "<Alt>g:n" for the
// entry N of the menu G, "<Alt>g" for the menu itself; "" when a step has no mnemonic.
QString mnemonic_path(const QAction* action) {
  // For an entry "E&xport" in the menu "&File" on the bar, the menu's own action gives "<Alt>f",
  // and ":x" is appended to make "<Alt>f:x". Deeper submenus add one more ":letter" for each
  // level. A missing letter or owner at any step empties the whole path.
  const QString letter = mnemonic_letter(action->text());
  QWidget* owner = MenuEntryAccessible::owner_of(action);
  if (letter.isEmpty() || owner == nullptr) return {};
  if (qobject_cast<QMenuBar*>(owner) != nullptr) return QStringLiteral("<Alt>") + letter;
  auto* menu = qobject_cast<QMenu*>(owner);
  const QString above = menu == nullptr ? QString() : mnemonic_path(menu->menuAction());
  return above.isEmpty() ? QString() : above + QLatin1Char(':') + letter;
}

}  // namespace

// Only the first chord of the sequence is named. Ctrl+Shift+S gives "<Control><Shift>s"; F5 gives
// "F5".
QString accelerator_name(const QKeySequence& keys) {
  if (keys.isEmpty()) return {};
  const QKeyCombination chord = keys[0];
  QString name;
  const Qt::KeyboardModifiers held = chord.keyboardModifiers();
  if ((held & Qt::ControlModifier) != 0) name += QStringLiteral("<Control>");
  if ((held & Qt::ShiftModifier) != 0) name += QStringLiteral("<Shift>");
  if ((held & Qt::AltModifier) != 0) name += QStringLiteral("<Alt>");
  if ((held & Qt::MetaModifier) != 0) name += QStringLiteral("<Super>");
  const QString key = QKeySequence(chord.key()).toString(QKeySequence::PortableText);
  // Letters are named in lower case, as the desktop's accelerators are; other keys by name.
  return name + (key.size() == 1 ? key.toLower() : key);
}

MenuEntryAccessible::MenuEntryAccessible(QAction* action) : m_action(action) {}

// Only menus and menu bars count. A visible menu whose active action is this one wins at once;
// otherwise the first one met in associatedObjects order is used, and nullptr when there is none.
QWidget* MenuEntryAccessible::owner_of(const QAction* action) {
  if (action == nullptr) return nullptr;
  QWidget* first = nullptr;
  for (QObject* holder : action->associatedObjects()) {
    auto* widget = qobject_cast<QWidget*>(holder);
    if (widget == nullptr) continue;
    auto* menu = qobject_cast<QMenu*>(widget);
    auto* bar = qobject_cast<QMenuBar*>(widget);
    if (menu == nullptr && bar == nullptr) continue;
    if (menu != nullptr && menu->isVisible() && menu->activeAction() == action) return menu;
    if (first == nullptr) first = widget;
  }
  return first;
}

// Valid only while the action sits in some menu or menu bar.
bool MenuEntryAccessible::isValid() const { return m_action != nullptr && owner() != nullptr; }

QObject* MenuEntryAccessible::object() const { return m_action; }

QAccessibleInterface* MenuEntryAccessible::parent() const { return QAccessible::queryAccessibleInterface(owner()); }

// Index 0 is the submenu when there is one; every other index gives nothing.
QAccessibleInterface* MenuEntryAccessible::child(int index) const {
  if (index == 0 && m_action->menu() != nullptr) return QAccessible::queryAccessibleInterface(m_action->menu());
  return nullptr;
}

int MenuEntryAccessible::childCount() const { return m_action->menu() != nullptr ? 1 : 0; }

int MenuEntryAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && m_action->menu() != nullptr && child->object() == m_action->menu() ? 0 : -1;
}

// Takes screen coordinates, which match the submenu's rect.
QAccessibleInterface* MenuEntryAccessible::childAt(int x, int y) const {
  QAccessibleInterface* submenu = child(0);
  return submenu != nullptr && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QString MenuEntryAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return stripped_caption(m_action->text());
    case QAccessible::Accelerator:
      // The native text here differs from the "<Control>" form that keyBindingsForAction gives.
      return m_action->shortcut().toString(QKeySequence::NativeText);
    default:
      return {};
  }
}

QRect MenuEntryAccessible::rect() const {
  // The action's geometry is in its owner's coordinates. Shifting it by the owner's global origin
  // turns it into the screen coordinates accessibility rects use.
  QWidget* holder = owner();
  if (auto* bar = qobject_cast<QMenuBar*>(holder))
    return bar->actionGeometry(m_action).translated(bar->mapToGlobal(QPoint(0, 0)));
  if (auto* menu = qobject_cast<QMenu*>(holder))
    return menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
  return {};
}

QAccessible::Role MenuEntryAccessible::role() const {
  return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuEntryAccessible::state() const {
  QAccessible::State state;
  QWidget* holder = owner();
  // Marked invisible when there is no owner, when the owner is hidden, or when the action itself
  // is hidden.
  if (holder == nullptr || !holder->isVisible() || !m_action->isVisible()) state.invisible = true;
  if (auto* menu = qobject_cast<QMenu*>(holder); menu != nullptr && menu->activeAction() == m_action)
    state.focused = true;
  if (auto* bar = qobject_cast<QMenuBar*>(holder); bar != nullptr && bar->activeAction() == m_action)
    state.focused = true;
  state.focusable = !m_action->isSeparator();
  // Separators are neither focusable nor enabled.
  state.disabled = m_action->isSeparator() || !m_action->isEnabled();
  state.checkable = m_action->isCheckable();
  state.checked = m_action->isChecked();
  state.hasPopup = m_action->menu() != nullptr;
  return state;
}

void* MenuEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Only the action interface is offered.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuEntryAccessible::actionNames() const {
  if (m_action->isSeparator()) return {};
  // A single action: show the menu for an entry with a submenu, press for any other.
  return {m_action->menu() != nullptr ? showMenuAction() : pressAction()};
}

void MenuEntryAccessible::doAction(const QString& action_name) {
  // A disabled entry ignores every action.
  if (!m_action->isEnabled()) return;
  if (action_name == pressAction()) {
    m_action->trigger();
    return;
  }
  if (action_name != showMenuAction() || m_action->menu() == nullptr) return;
  // Show Menu toggles: an open submenu is hidden, and a closed one is made the active entry of its
  // owner.
  if (m_action->menu()->isVisible()) {
    m_action->menu()->hide();
  } else if (auto* bar = qobject_cast<QMenuBar*>(owner())) {
    bar->setActiveAction(m_action);
  } else if (auto* menu = qobject_cast<QMenu*>(owner())) {
    menu->setActiveAction(m_action);
  }
}

QStringList MenuEntryAccessible::keyBindingsForAction(const QString& /*action_name*/) const {
  // Joined with ';' on their way to AT-SPI.
  return {mnemonic_letter(m_action->text()), mnemonic_path(m_action), accelerator_name(m_action->shortcut())};
}

}  // namespace gridlark::ui
