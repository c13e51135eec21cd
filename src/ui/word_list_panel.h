#pragma once
// The word list beside the board: 101 labels in three columns, each showing one label of the
// view's word list (a length heading with the number of its words left, or a word, struck
// through once placed, framed when chosen). A click on a label asks for its word to be
// chosen, a double-click for the chosen word to be placed.

#include <QObject>

#include <array>

#include "core/play/word_list_labels.h"
#include "ui/shown_value.h"

namespace gridlark {
struct GameView;
}

namespace gridlark::ui {

class ClickableLabel;
class DesignLayout;

class WordListPanel : public QObject {
  Q_OBJECT

 public:
  // The labels are children of `window`, at their design places in `layout`.
  WordListPanel(QWidget& window, DesignLayout& layout);

  // Shows the view's word list; with `now`, the changed labels are painted before it returns.
  void show_view(const GameView& view, bool now);
  // Gives each label the list font at the window's scale, smaller for a word too long for
  // its column. After every layout.
  void fit_fonts(qreal scale);
  // Hides every label (a paused puzzle), or shows them again.
  void set_shown(bool shown);

 signals:
  void wordClicked(int index);
  void wordDoubleClicked(int index);

 private:
  void fit_font(ClickableLabel* label, qreal scale);

  struct Shown {
    ShownValue<std::string> text;
    ShownValue<bool> struck;
    ShownValue<bool> border;
    ShownValue<Colour> colour;
    ShownValue<std::string> spoken;
  };

  QWidget* m_list = nullptr;  // what assistive technology reads as the list holding the labels
  std::array<ClickableLabel*, kLabelCount> m_labels{};
  std::array<Shown, kLabelCount> m_shown{};
  ShownValue<std::string> m_list_name;
  qreal m_scale = 1;
};

}  // namespace gridlark::ui
