#pragma once
// The texts around the commands: the run lengths through the selected cell under their
// headings, the time on the puzzle, the puzzle's number, its level, whose day it is (a puzzle
// of the day) and the maker's notice, each shown from the view.

#include <QObject>

#include <string>
#include <vector>

#include "core/game.h"
#include "ui/shown_value.h"

class QLabel;

namespace gridlark::ui {

class DesignLayout;

class StatusPanel : public QObject {
  Q_OBJECT

 public:
  // The labels are children of `window`, at their design places in `layout`.
  StatusPanel(QWidget& window, DesignLayout& layout);

  // Shows the view's texts; with `now`, the changed labels are painted before it returns.
  void show_view(const GameView& view, bool now);

 private:
  struct Text {
    QLabel* label;
    std::string GameView::*shows;
    QLabel* heading;  // the label naming it, if any
    ShownValue<std::string> shown;
  };

  QLabel* add_label(QWidget& window, DesignLayout& layout, const char* name, QRect twips);

  std::vector<Text> m_texts;
  QLabel* m_copyright = nullptr;
  ShownValue<Colour> m_copyright_colour;
  ShownValue<std::string> m_copyright_language;
};

}  // namespace gridlark::ui
