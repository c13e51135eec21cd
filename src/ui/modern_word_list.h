#pragma once
// The Modern look's word list: the puzzle's words grouped by length under headings that say
// what they mean ("5 letters · 3 to place"), all in one font size, in columns that scroll
// sideways rather than shrink when the window is small. Placed words are struck through and
// dimmed, the chosen word highlighted. A click on a word asks for it to be chosen, a
// double-click for it to be placed, as the Classic labels do; items carry the index of the
// label of the view's list they show.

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

 signals:
  void wordClicked(int label_index);
  void wordDoubleClicked(int label_index);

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
