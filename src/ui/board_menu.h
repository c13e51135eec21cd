#pragma once
// The board's right-click menu: the view's menu commands as actions of the window, so that
// their shortcuts work from anywhere in it, menu open or not. A run of choices (the levels)
// comes after a separator, the chosen one checked.

#include <QList>
#include <QObject>

#include <vector>

#include "core/game.h"
#include "ui/shown_value.h"

class QAction;
class QPoint;

namespace gridlark::ui {

class BoardMenu : public QObject {
  Q_OBJECT

 public:
  // The actions are added to `window`.
  explicit BoardMenu(QWidget& window);

  // Rebuilds the actions when the view's menu changed.
  void show_view(const GameView& view);
  // Opens the menu at a point of the screen and runs the command chosen; nothing while the
  // view has no menu.
  void open_at(const QPoint& global);

 signals:
  void commandChosen(gridlark::MenuCommand command);

 private:
  QWidget& m_window;
  ShownValue<std::vector<MenuEntry>> m_shown;
  QList<QAction*> m_actions;
};

}  // namespace gridlark::ui
