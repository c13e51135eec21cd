#pragma once
// The Modern look's word list: the puzzle's words grouped by length under headings that say
// what they mean ("5 letters · 3 to place"), all in one font size, in columns that scroll
// sideways rather than shrink when the window is small. Placed words are struck through and
// dimmed, the chosen word highlighted. A click on a word asks for it to be chosen, a
// double-click for it to be placed, as the Classic labels do; items carry the index of the
// label of the view's list they show.
//
// The keyboard reaches it from the board (take_keyboard): the arrows and a word's first
// letters move through the words and headings without choosing, Enter chooses the word under
// the cursor and hands the keyboard back, and Escape, F6 or Ctrl+Tab hand it back as it is.

#include <QListWidget>

#include <string>
#include <vector>

#include "ui/shown_value.h"

namespace gridlark {
struct GameView;
}

namespace gridlark::ui {

class ModernWordList : public QListWidget {
  Q_OBJECT

 public:
  explicit ModernWordList(QWidget* parent = nullptr);

  // Shows the view's list; rebuilds the items only when the words themselves changed.
  void show_view(const GameView& view);
  // Makes the items again at the next show_view, in the palette of the time.
  void restyle() {
    m_labels.clear();
    m_shown.clear();
  }
  // The item showing label `label_index`; nullptr for an empty label.
  [[nodiscard]] QListWidgetItem* item_of_label(int label_index) const;
  // Takes the keyboard with the cursor on the chosen word, or else the first word left to
  // place; false when the list holds no word.
  bool take_keyboard();

 signals:
  void wordClicked(int label_index);
  void wordDoubleClicked(int label_index);
  // The keyboard goes back to the board.
  void keyboardLeft();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The keyboard moves the cursor only: the selection stays the chosen word.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

 private:
  struct Shown {
    std::string text;
    std::string name;
    bool struck = false;
    bool chosen = false;
  };
  std::vector<int> m_labels;  // the label index of each item, in order
  std::vector<Shown> m_shown;
  ShownValue<std::string> m_list_name;
};

}  // namespace gridlark::ui
