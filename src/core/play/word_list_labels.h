#pragma once
// The word list beside the board: 101 labels in three columns holding the puzzle's words
// under their length headings. A heading's caption starts with a blank ("   5"); a word's
// caption is the word. Which words are placed is the play's state; the labels only show it
// (colour, strike-through, the count left under each heading).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/play/colour.h"

namespace gridlark {

inline constexpr int kLabelCount = 101;
// The labels that end the list's first two columns: 0 to 33 make the first, 34 to 67 the
// second, 68 to 100 the third.
constexpr bool is_column_foot(int label_index) { return label_index == 33 || label_index == 67; }

struct WordLabel {
  std::string caption;
  bool border = true;
  Colour colour = 0;
  bool struck = false;    // a word placed: shown struck through
  std::string remaining;  // beside a heading: how many of its words are left to place
};

class WordListLabels {
 public:
  using Labels = std::array<WordLabel, kLabelCount>;

  // Every label empty, without border, in the colour given.
  void reset(Colour colour);
  // Every label without border, in the colour given; captions stay.
  void restyle(Colour colour);
  // Every caption empty; borders and colours stay.
  void clear_captions();

  // Lays out the words (already in puzzle-file order: by length, then by character codes)
  // under a heading per length, headings in heading_colour. A heading that would fall on the
  // last label of a column goes to the head of the next, the label left empty, as long as
  // every word still has a label. Words past the last label are not shown. An empty list
  // shows only the heading "   0".
  void fill(const std::vector<std::string>& words, Colour heading_colour);

  // The word on the label, or nothing for a heading, an empty label or an index out of range.
  [[nodiscard]] std::optional<std::string> word_at(int index) const;
  // The place in the filled list of the word on the label; nothing for a heading, an empty
  // label or an index out of range.
  [[nodiscard]] std::optional<std::size_t> word_index_at(int index) const;
  // The label showing the word at `word_index` of the filled list; nothing when the word is
  // past the last label.
  [[nodiscard]] std::optional<int> label_of_word(std::size_t word_index) const;

  // Gives the label at index, which must hold a word, the only border of the list.
  void frame(int index);
  // The label with the border that holds a word; nothing when none has.
  [[nodiscard]] std::optional<int> framed_word_label() const;

  // Shows which words are placed (`placed` by place in the filled list; missing entries
  // count as not placed): placed words in placed_colour and struck through, the others in
  // word_colour; each heading gets the number of its words not placed.
  void show_placed(const std::vector<bool>& placed, Colour placed_colour, Colour word_colour);

  [[nodiscard]] const Labels& labels() const { return m_labels; }

 private:
  Labels m_labels{};
  // For each label, the place in the filled list of its word; -1 for none.
  std::array<int, kLabelCount> m_word_of_label = blank_word_map();

  static std::array<int, kLabelCount> blank_word_map() {
    std::array<int, kLabelCount> map{};
    map.fill(-1);
    return map;
  }
};

}  // namespace gridlark
