#pragma once
// The word list beside the board: 101 labels in three columns, each showing one label of the
// view's word list (a length heading with the number of its words left, or a word, struck
// through once placed, framed when chosen). A click on a label asks for its word to be
// chosen, a double-click for the chosen word to be placed.
//
// The keyboard reaches it from the board (take_keyboard): a dotted frame marks the label
// under the cursor; Up and Down move it through the words and headings, Left and Right to
// the next column, Home and End to the ends; Enter chooses the word under it and hands the
// keyboard back, and Escape, F6 or Ctrl+Tab hand it back as it is.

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
  // Takes the keyboard with the cursor on the chosen word, or else the first word left to
  // place; false when the list shows no word.
  bool take_keyboard();

 signals:
  void wordClicked(int index);
  void wordDoubleClicked(int index);
  // The keyboard goes back to the board.
  void keyboardLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit_font(ClickableLabel* label, qreal scale);
  // Moves the cursor to label `index` (-1: none) and tells assistive technology.
  void put_cursor(int index);
  // The label the cursor reaches from `from` going `step` labels at a time: the first with a
  // text from there on, or `from` when there is none.
  [[nodiscard]] int reachable_label(int from, int step) const;
  void press_key(const QKeyEvent& event);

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
  WordListLabels::Labels m_view_labels{};
  int m_cursor = -1;  // the label under the keyboard's cursor while the list has the keyboard
  qreal m_scale = 1;
};

}  // namespace gridlark::ui
