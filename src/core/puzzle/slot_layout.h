#pragma once
// The slots of a grid, and a word list laid out over the slots of a pattern for the solvers:
// the words grouped by length with equal words merged, each word's letters as small numbers,
// one bitset per slot over the words of its length, and which slot crosses each cell.
//
// A slot is a maximal run of two or more non-blocked cells, across or down: the place of one
// word.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

struct Slot {
  int x = 0;  // the first cell: leftmost for an across slot, topmost for a down slot
  int y = 0;
  bool across = true;
  int length = 0;

  // The slot's cell at `position`, 0 to length - 1.
  [[nodiscard]] GridPosition cell(int position) const {
    return across ? GridPosition{x + position, y} : GridPosition{x, y + position};
  }

  friend bool operator==(const Slot&, const Slot&) = default;
};

// Calls visit(slot) for every slot of the grid: the across slots row by row from the top
// (left to right within a row), then the down slots column by column from the left (top to
// bottom within a column). A free cell counts as non-blocked.
template <typename Visit>
void for_each_slot(const Grid& grid, Visit&& visit) {
  for (const bool across : {true, false}) {
    for (int line = 1; line <= kGridSize; ++line) {
      int start = 0;
      for (int i = 1; i <= kGridSize + 1; ++i) {
        const bool open = i <= kGridSize &&
                          !is_blocked(across ? grid.at(i, line) : grid.at(line, i));
        if (open) {
          if (start == 0) start = i;
          continue;
        }
        if (start != 0 && i - start >= 2) {
          visit(across ? Slot{start, line, true, i - start} : Slot{line, start, false, i - start});
        }
        start = 0;
      }
    }
  }
}

// Every slot of the grid, in the order of for_each_slot. A board with no run of two cells
// has no slot.
std::vector<Slot> find_slots(const Grid& grid);

// The cells of the slot read in order, bytes as they are (a free cell reads as '\0').
std::string slot_text(const Grid& grid, const Slot& slot);

// A pattern's slots and a word list, laid out for a search that puts one word in each slot.
// Keeps its buffers from one layout to the next. The words are kept as views of the list
// given to lay_out(), valid while that list is neither changed nor destroyed.
class SlotLayout {
 public:
  // The distinct words of one length.
  struct Group {
    int length = 0;
    int first_word = 0;      // its first distinct word's index; its words follow one another
    int word_count = 0;
    int blocks = 0;          // 64-bit words per bitset over its distinct words
    int letters_offset = 0;  // where its words' letters start, one word after the other
    int mask_offset = 0;     // where its masks start: [position][letter][block]
    int bits_offset = 0;     // where its bitset starts among the groups' bitsets
  };

  // 128 bytes (aligned to 8), so that the searches reach a slot by its number with a shift.
  struct alignas(8) SlotCells {
    Slot slot;
    int group = 0;        // the group of the slot's length
    int bits_offset = 0;  // where its bitset starts among the slots' bitsets
    std::array<std::int16_t, kGridSize> cells{};        // cell_index of each cell
    std::array<std::int16_t, kGridSize> crossing{};     // the slot crossing each cell, or -1
    std::array<std::uint8_t, kGridSize> crossing_at{};  // the crossing cell's place in it

    [[nodiscard]] int length() const { return slot.length; }
  };

  // Lays out the slots of the pattern (only its blocks matter) and the words. False, with
  // the layout unusable, when a word is shorter than 2 or longer than 20, or when the
  // numbers of words and of slots of some length differ; the slots are then laid out all
  // the same (slot_cells() and has_lone_cell() answer), but not the words. The pattern is
  // read once, and the words are not sorted when their numbers already differ.
  bool lay_out(const Grid& pattern, const std::vector<std::string>& words);
  // The layout would keep views of a list about to be destroyed.
  bool lay_out(const Grid& pattern, std::vector<std::string>&& words) = delete;

  // True when the last pattern laid out has a non-blocked cell in no slot (a free or
  // lettered cell with no open neighbour across or down).
  [[nodiscard]] bool has_lone_cell() const { return m_lone_cell; }

  // After a lay_out of `grid` that succeeded: true when each of its slots spells one of the
  // words, byte for byte, and no word spells more slots than it has copies. The counts
  // by length being equal, the slot texts and the words are then the same multiset. Stops
  // at the first slot that spells no word left. With !has_lone_cell(), this is
  // is_consistent(grid, words) without reading the grid's slots again.
  [[nodiscard]] bool slots_spell_words(const Grid& grid);

  // In the order of for_each_slot.
  [[nodiscard]] const std::vector<SlotCells>& slot_cells() const { return m_slots; }
  // By length, shortest first.
  [[nodiscard]] const std::vector<Group>& groups() const { return m_groups; }
  // The distinct words by length, then by byte value within a length.
  [[nodiscard]] const std::vector<std::string_view>& words() const { return m_words; }
  // How many times each distinct word is listed.
  [[nodiscard]] const std::vector<int>& copies() const { return m_copies; }
  // The groups' bitsets with every word set, one after the other.
  [[nodiscard]] const std::vector<std::uint64_t>& every_word() const { return m_every_word; }
  // The total size of the slots' bitsets, one after the other.
  [[nodiscard]] int slot_bits_size() const { return m_slot_bits_size; }
  // How many different letters the words use; letters are numbered from 0 in the order
  // they first appear in words().
  [[nodiscard]] int alphabet() const { return m_alphabet; }

  // The letters of the group's word `word` (counted within the group), as letter numbers.
  [[nodiscard]] const std::uint8_t* letters(const Group& group, int word) const {
    return &m_word_letters[static_cast<std::size_t>(group.letters_offset + word * group.length)];
  }
  // The group's words whose letter at `position` is `letter`, as a bitset.
  [[nodiscard]] const std::uint64_t* mask(const Group& group, int position, int letter) const {
    return &m_masks[static_cast<std::size_t>(group.mask_offset +
                                             (position * m_alphabet + letter) * group.blocks)];
  }

 private:
  static_assert(sizeof(SlotCells) == 128);
  std::vector<SlotCells> m_slots;
  std::vector<Group> m_groups;
  std::vector<std::string_view> m_sorted;
  std::vector<std::string_view> m_words;
  std::vector<int> m_copies;
  std::vector<std::uint8_t> m_word_letters;
  std::vector<std::uint64_t> m_masks;
  std::vector<std::uint64_t> m_every_word;
  int m_slot_bits_size = 0;
  int m_alphabet = 0;
  std::array<std::int16_t, 256> m_letter_number{};
  std::array<std::int16_t, 2 * kCellCount> m_owner{};  // across then down slot of each cell
  std::array<std::uint8_t, 2 * kCellCount> m_owner_at{};
  bool m_lone_cell = false;
  std::vector<int> m_spelt;  // per distinct word: slots found spelling it, for slots_spell_words
};

}  // namespace gridlark
