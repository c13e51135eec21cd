/*
 * Plugs the game's own accessibility interfaces into Qt through a factory, and lets widgets take
 * an accessible role from Qt dynamic properties instead of subclasses: the setters at the bottom
 * write properties that the interface classes read back on every query. Lists are virtual: an item
 * is any sibling widget pointing at the list and showing a non-empty text, so children are
 * recomputed at each call. Events go to Qt's accessibility bridge when it is active and to an
 * optional watcher callback. install_accessibility must have run for any of these interfaces to be
 * made.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QVariant>

#include <vector>

#include "ui/board_accessible.h"
#include "ui/board_widget.h"
#include "ui/clickable_label.h"
#include "ui/menu_entry_accessible.h"

namespace gridlark::ui {
namespace {

// Property names shared by the setters below and the interface classes; as dynamic properties they
// work on any QWidget.
constexpr const char* kListProperty = "gridlark_list";            // on an item: its list
constexpr const char* kIsListProperty = "gridlark_is_list";       // on a list
constexpr const char* kDecorationProperty = "gridlark_decoration";
constexpr const char* kPlainPaneProperty = "gridlark_plain_pane";
constexpr const char* kShortcutProperty = "gridlark_shortcut";
constexpr const char* kCheckedProperty = "gridlark_checked";
constexpr const char* kSelectedProperty = "gridlark_selected";
constexpr const char* kNameProperty = "gridlark_name";
constexpr const char* kCursorProperty = "gridlark_cursor";  // on a list: the item under its cursor

// A function-local static, so it exists on first use; empty until watch_assistive_technology sets
// it, and empty means no watcher is told of events.
std::function<void(QAccessibleEvent&)>& watcher() {
  static std::function<void(QAccessibleEvent&)> watching;
  return watching;
}

// qobject_cast yields nullptr when the property is absent or holds no widget, which is how widgets
// that are no list item are told apart.
QWidget* list_of(const QWidget* item) {
  return qobject_cast<QWidget*>(item->property(kListProperty).value<QObject*>());
}

// The item under the list's cursor while the list has the keyboard; nullptr otherwise.
QWidget* focused_item(const QWidget* list) {
  if (list == nullptr || !list->hasFocus()) return nullptr;
  return qobject_cast<QWidget*>(list->property(kCursorProperty).value<QObject*>());
}

bool is_decoration(const QWidget* widget) { return widget->property(kDecorationProperty).toBool(); }

// An explicit name set by show_list_item_state wins even when empty, then the accessible name,
// then a QLabel's text; an empty stored name is how an item drops out of its list.
QString shown_text(const QWidget* widget) {
  if (const QVariant name = widget->property(kNameProperty); name.isValid()) return name.toString();
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return {};
}

// The items of a list that show a text, in the order they were made.
std::vector<QWidget*> list_items(const QWidget* list) {
  std::vector<QWidget*> items;
  // Items are siblings of the list, found among its parent's children, so a list without a parent
  // has no items.
  if (list->parentWidget() == nullptr) return items;
  for (QObject* child : list->parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && list_of(widget) == list && !shown_text(widget).isEmpty()) items.push_back(widget);
  }
  return items;
}

// The widgets of a window that assistive technology sees as its children: neither the items
// shown inside a list nor decorations.
std::vector<QWidget*> visible_children(const QWidget* window) {
  std::vector<QWidget*> children;
  for (QObject* child : window->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Windows are roots of their own, and list items are reported under their list instead, so
    // neither is counted as a child of the window.
    if (widget == nullptr || widget->isWindow() || list_of(widget) != nullptr || is_decoration(widget)) continue;
    children.push_back(widget);
  }
  return children;
}

// Presents a ClickableLabel as a button with a single press action; its shortcut is the key
// sequence stored by set_press_shortcut, and an empty one gives no key binding.
class LabelButtonAccessible : public QAccessibleWidget {
 public:
  explicit LabelButtonAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return shown_text(widget());
    if (type == QAccessible::Accelerator) return shortcut().toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(type);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<ClickableLabel*>(widget())->click();
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction() || shortcut().isEmpty()) return {};
    return {shortcut().toString(QKeySequence::NativeText)};
  }

 private:
  [[nodiscard]] QKeySequence shortcut() const { return widget()->property(kShortcutProperty).value<QKeySequence>(); }
};

class ListItemAccessible : public QAccessibleWidget {
 public:
  explicit ListItemAccessible(QWidget* item) : QAccessibleWidget(item, QAccessible::ListItem) {}

  // The parent is the list, not the Qt parent, so assistive technology finds the item where
  // ListAccessible::child puts it.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_of(widget())); }
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name) return shown_text(widget());
    return QAccessibleWidget::text(type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.focusable = true;
    // Focused only while the list has the keyboard and its cursor points at this item. Checkable
    // only when a checked value was stored; show_list_item_state stores an invalid QVariant for
    // unchecked, so an unchecked item reads as not checkable at all.
    state.focused = focused_item(list_of(widget())) == widget();
    state.selected = widget()->property(kSelectedProperty).toBool();
    const QVariant checked = widget()->property(kCheckedProperty);
    state.checkable = checked.isValid();
    state.checked = checked.toBool();
    return state;
  }
  QStringList actionNames() const override { return {}; }
};

class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(QWidget* list) : QAccessibleWidget(list, QAccessible::List) {}

  // Each query rebuilds the item list, so indexes follow items joining or leaving as their text
  // changes; an index taken before such a change may name another item afterwards.
  int childCount() const override { return static_cast<int>(list_items(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> items = list_items(widget());
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(items[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> items = list_items(widget());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (child != nullptr && child->object() == items[i]) return static_cast<int>(i);
    }
    return -1;
  }
  // The cursor item while the list has the keyboard, else the first selected item, else none.
  QAccessibleInterface* focusChild() const override {
    if (QWidget* item = focused_item(widget())) return QAccessible::queryAccessibleInterface(item);
    for (QWidget* item : list_items(widget())) {
      if (item->property(kSelectedProperty).toBool()) return QAccessible::queryAccessibleInterface(item);
    }
    return nullptr;
  }
  // Items are tried in list order and the first whose screen rectangle holds the point is
  // returned.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QWidget* item : list_items(widget())) {
      if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(item); found->rect().contains(x, y))
        return found;
    }
    return nullptr;
  }
};

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(visible_children(widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = visible_children(widget());
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> children = visible_children(widget());
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (child != nullptr && child->object() == children[i]) return static_cast<int>(i);
    }
    return -1;
  }
  // Where the keyboard plays: the selected cell of the board.
  QAccessibleInterface* focusChild() const override {
    // The first BoardWidget found anywhere under the window; when it reports no focused cell, the
    // usual widget focus is used.
    if (auto* board = widget()->findChild<BoardWidget*>()) {
      if (QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(board)->focusChild()) return cell;
    }
    return QAccessibleWidget::focusChild();
  }
};

class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text type) const override {
    // The name is the last announced text, so a reader that reads the name when the notification
    // shows speaks the announcement.
    if (type == QAccessible::Name) return static_cast<Announcer*>(widget())->last();
    return QAccessibleWidget::text(type);
  }
};

// Returning nullptr lets Qt make its default interface. Order matters: menu actions, the board and
// the announcer come before the property-based roles, and the item property is tested before the
// list property, so a widget marked as both is seen as an item. Only the window named main_window
// gets WindowAccessible.
QAccessibleInterface* make_interface(const QString& /*class_name*/, QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object); action != nullptr && MenuEntryAccessible::owner_of(action) != nullptr)
    return new MenuEntryAccessible(action);
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (auto* board = qobject_cast<BoardWidget*>(widget)) return new BoardAccessible(board);
  if (auto* announcer = qobject_cast<Announcer*>(widget)) return new AnnouncerAccessible(announcer);
  if (list_of(widget) != nullptr) return new ListItemAccessible(widget);
  if (widget->property(kIsListProperty).toBool()) return new ListAccessible(widget);
  if (auto* label = qobject_cast<ClickableLabel*>(widget)) return new LabelButtonAccessible(label);
  if (widget->property(kPlainPaneProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Pane);
  if (widget->isWindow() && widget->objectName() == QLatin1String("main_window")) return new WindowAccessible(widget);
  return nullptr;
}

}  // namespace

// Callers use this to skip building events when neither a platform bridge nor a watcher would
// receive them.
bool assistive_technology_listens() { return QAccessible::isActive() || watcher(); }

void tell_assistive_technology(QAccessibleEvent& event) {
  // The watcher sees the event first, then Qt's bridge when it is active; both get the same event
  // object.
  if (watcher()) watcher()(event);
  if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

void watch_assistive_technology(std::function<void(QAccessibleEvent&)> watching) {
  watcher() = std::move(watching);
}

namespace {

// The desktop's own style, but menu entries that cannot act now are reached by the arrow
// keys like the others: a screen reader reads them, as unavailable, instead of skipping
// them (Undo and Redo would go unheard until there is something to undo).
class ReachableDisabledEntries : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

void install_accessibility() {
  // The flag makes repeated calls do nothing, so the factory is installed once and the application
  // style is not replaced again.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(make_interface);
  QApplication::setStyle(new ReachableDisabledEntries);
}

// Both sides are marked: the list takes the list role and the item points at it. The item only
// counts as a child once it shows a text.
void show_as_list_item(QWidget* item, QWidget* list) {
  list->setProperty(kIsListProperty, true);
  item->setProperty(kListProperty, QVariant::fromValue<QObject*>(list));
}

void show_as_plain_pane(QWidget* container) { container->setProperty(kPlainPaneProperty, true); }

void hide_from_assistive_technology(QWidget* decoration) { decoration->setProperty(kDecorationProperty, true); }

void set_press_shortcut(QWidget* button, const QKeySequence& keys) {
  button->setProperty(kShortcutProperty, QVariant::fromValue(keys));
}

// The cursor is stored even when nothing listens, so later queries see it; the Focus event is sent
// only when it can move a reader to the new item.
void show_list_cursor(QWidget* list, QWidget* item) {
  list->setProperty(kCursorProperty, QVariant::fromValue<QObject*>(item));
  if (item == nullptr || !list->hasFocus() || !assistive_technology_listens()) return;
  QAccessibleEvent focused(item, QAccessible::Focus);
  tell_assistive_technology(focused);
}

void show_list_item_state(QWidget* item, const QString& name, bool checked, bool selected) {
  // Old values are read before the properties are overwritten, so only changes are reported:
  // selecting an already selected item with the same name and check sends nothing.
  const bool was_listed = !shown_text(item).isEmpty();
  const bool was_selected = item->property(kSelectedProperty).toBool();
  const bool was_checked = item->property(kCheckedProperty).toBool();
  const QString was_named = shown_text(item);
  item->setProperty(kSelectedProperty, selected);
  item->setProperty(kCheckedProperty, checked ? QVariant(true) : QVariant());
  item->setProperty(kNameProperty, name);
  if (!assistive_technology_listens()) return;
  // An item joins its list when it shows a text and leaves it when it shows none.
  const bool listed = !name.isEmpty();
  // Joining or leaving is sent as the item's creation or destruction, since ListAccessible's
  // children grow or shrink with it; a widget outside any list sends neither.
  if (was_listed != listed && list_of(item) != nullptr) {
    QAccessibleEvent membership(item, listed ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    tell_assistive_technology(membership);
  }
  // An item that just left its list sends nothing more.
  if (!listed) return;
  if (name != was_named) {
    QAccessibleEvent renamed(item, QAccessible::NameChanged);
    tell_assistive_technology(renamed);
  }
  if (was_checked != checked) {
    // The event carries a mask of which state changed, not its new value; the reader asks state()
    // for that.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(item, changed);
    tell_assistive_technology(event);
  }
  if (was_selected != selected) {
    QAccessibleEvent event(item, QAccessible::Selection);
    tell_assistive_technology(event);
  }
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  // Invisible to the mouse and the keyboard and of no size: it exists only to carry notifications.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  resize(0, 0);
  // Shown at its first announcement, not with the window: a screen reader reads a
  // notification as it shows, and an empty one as the bare word "notification".
  hide();
}

void Announcer::announce(const QString& text) {
  m_last = text;
  if (isHidden()) {
    show();  // Qt tells assistive technology that it shows, with its text
    // The watcher gets its own ObjectShow, since it is reached only through this file's calls, not
    // by show().
    if (watcher()) {
      QAccessibleEvent shown(this, QAccessible::ObjectShow);
      watcher()(shown);
    }
    return;
  }
  if (!assistive_technology_listens()) return;
  // Later announcements find the widget shown; the name change goes first so that the hide and
  // show below are read with the new text.
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  tell_assistive_technology(renamed);
  // A notification is spoken as it shows.
  QAccessibleEvent hidden(this, QAccessible::ObjectHide);
  tell_assistive_technology(hidden);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  tell_assistive_technology(shown);
}

}  // namespace gridlark::ui
