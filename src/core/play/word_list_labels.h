#pragma once
// The word list beside the board: 101 labels in three columns holding the puzzle's words
// under their length headings. A heading's caption starts with a blank ("   5"); a word's
// caption is the word.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/play/colour.h"

namespace gridlark {

inline constexpr int kLabelCount = 101;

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
  // under a heading per length, headings in heading_colour. Words past the last label are
  // not shown. An empty list shows only the heading "   0".
  void fill(const std::vector<std::string>& words, Colour heading_colour);

  // The word on the label, or nothing for a heading, an empty label or an index out of range.
  [[nodiscard]] std::optional<std::string> word_at(int index) const;

  // Gives the label at index, which must hold a word, the only border of the list.
  void frame(int index);
  // Paints the label at index, which must hold a word, in the colour.
  void paint(int index, Colour colour);

  // Strikes through the words in the placed colour, and gives each heading the number of
  // its words that are not; labels without a word or heading get neither.
  void show_what_is_left(Colour placed_colour);

  [[nodiscard]] const Labels& labels() const { return m_labels; }

 private:
  Labels m_labels{};
};

}  // namespace gridlark
