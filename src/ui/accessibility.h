#pragma once
// The game's own widgets as assistive technology (a screen reader through AT-SPI) sees them:
// the label-buttons as push buttons with a press action and their shortcut, the word list as
// a list whose items say whether their word is placed, the board as a table of cells (see
// BoardAccessible), the main window as a frame holding them, and an announcer whose text a
// screen reader speaks as it changes.

#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleEvent;

namespace gridlark::ui {

// Makes the interfaces above known to Qt, with the menu entries' (see MenuEntryAccessible),
// and lets the arrow keys reach the menu entries that cannot act now (a screen reader reads
// them as unavailable). Once per application, before
// the first window.
void install_accessibility();

// True while something listens to what the controls tell: a screen reader through the
// platform, or a watcher.
bool assistive_technology_listens();
// Tells whoever listens of a change.
void tell_assistive_technology(QAccessibleEvent& event);
// Sees every change the game's controls tell, as a screen reader would (for tests, where no
// screen reader listens); an empty function stops it.
void watch_assistive_technology(std::function<void(QAccessibleEvent&)> watcher);

// Shows `item` to assistive technology as an item of the list `list` rather than as a child
// of its own parent. A list holds only the items that show a text.
void show_as_list_item(QWidget* item, QWidget* list);
// A container that only lays out other controls (a stack of pages, which Qt shows as a
// "layered pane" a screen reader names on every visit): read as a plain pane, which screen
// readers pass over.
void show_as_plain_pane(QWidget* container);
// Leaves a widget that only decorates (the selection marker) out of what assistive
// technology sees.
void hide_from_assistive_technology(QWidget* decoration);
// The keys that press a label-button, told with its press action.
void set_press_shortcut(QWidget* button, const QKeySequence& keys);
// The item of `list` under the keyboard's cursor (nullptr: none): what assistive technology
// reads as focused while the list has the keyboard. Tells it at once when it has.
void show_list_cursor(QWidget* list, QWidget* item);
// How a list item reads (its text when empty), whether it is checked (a placed word) and
// selected (the chosen word). Tells assistive technology what changed.
void show_list_item_state(QWidget* item, const QString& name, bool checked, bool selected);

// A line that says what just happened (a word placed, a move undone) to a screen reader,
// which speaks each announcement as it comes. It takes no room in the window.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);
  // Says `text`, even when it is the same as the last one.
  void announce(const QString& text);
  [[nodiscard]] const QString& last() const { return m_last; }

 private:
  QString m_last;
};

}  // namespace gridlark::ui
