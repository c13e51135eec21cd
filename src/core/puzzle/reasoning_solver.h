#pragma once
// Solving a puzzle the way a person does: one word at a time, each placement forced by a
// named rule, never trying a word to see whether it leads somewhere. What the rules needed
// gives the puzzle's difficulty.
//
// The rules, from the easiest:
//  - only word of its length: every word of the slot's length that is still to place is the
//    same word (at the start, a length with a single word and a single slot);
//  - one candidate: the letters already in the slot leave one word of its length that fits;
//  - one slot for a word: a word fits in only as many open slots as it has copies left;
//  - look-ahead: when no placement is forced, a candidate of a slot that, once placed, would
//    leave another open slot with no word that fits is ruled out of that slot.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/puzzle/difficulty.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/slot_layout.h"

namespace gridlark {

enum class Rule { OnlyWordOfLength, OneCandidate, OneSlotForWord, LookAhead };
inline constexpr int kRuleCount = 4;

// What the reasoning did with one puzzle.
class Reasoning {
 public:
  // True when the rules alone filled every slot; such a filling is the puzzle's only one.
  [[nodiscard]] bool solved() const { return m_solved; }
  // Words placed, whether or not the rules got to the end.
  [[nodiscard]] int steps() const { return m_steps; }
  // Words placed by a rule; for the look-ahead, the candidates it ruled out.
  [[nodiscard]] int uses(Rule rule) const { return m_uses[static_cast<std::size_t>(rule)]; }
  // Placements where the rules offered a single forced word to place.
  [[nodiscard]] int single_choice_steps() const { return m_single_choice_steps; }
  // The mean, over the placements, of the number of forced words on offer; 0 without any.
  [[nodiscard]] double mean_choices() const;
  // The mean, over the placements, of one over the number of forced words on offer: 1 when
  // every placement was the only one to see, near 0 when each had many others beside it.
  [[nodiscard]] double scarcity() const;
  // The difficulty score (0 and up; higher is harder); 0 for a puzzle the rules do not solve.
  [[nodiscard]] int score() const;
  // Easy, Medium or Hard from the score when solved; Any when the rules do not solve it.
  [[nodiscard]] Difficulty level() const;
  // The grid as the rules left it: the pattern's blocks, the placed words' letters, free
  // cells where the rules placed nothing.
  [[nodiscard]] const Grid& grid() const { return m_grid; }

 private:
  friend class ReasoningSolver;
  bool m_solved = false;
  int m_steps = 0;
  std::array<int, kRuleCount> m_uses{};
  int m_single_choice_steps = 0;
  long m_choices_total = 0;
  double m_scarcity_total = 0;
  Grid m_grid;
};

// Keeps its working buffers from one puzzle to the next. Not safe to share between threads.
class ReasoningSolver {
 public:
  // Fills the slots of the pattern (only its blocks matter) with the listed words by the
  // rules alone. Each slot takes one word of its length and each listed word goes into one
  // slot; a word listed twice is two copies. When the numbers of words and of slots of some
  // length differ, or a word is shorter than 2 or longer than 20, nothing is placed and the
  // puzzle is not solved. A pattern without slots and an empty list are solved in 0 steps.
  // A puzzle whose look-ahead would try more than kLookAheadTries candidates in all is
  // taken as not solved: the generated puzzles measured need at most about a hundred, and
  // the bound keeps any puzzle file, however made, quick to grade.
  Reasoning solve(const Grid& pattern, const std::vector<std::string>& words);

  static constexpr int kLookAheadTries = 10000;

 private:
  using Group = SlotLayout::Group;
  using SlotCells = SlotLayout::SlotCells;

  struct Forced {
    int slot = 0;
    int word = 0;  // distinct word index
    Rule rule = Rule::OneCandidate;
  };

  bool prepare(const Grid& pattern, const std::vector<std::string>& words);
  // Writes the slot's candidates into its m_cand bitset and returns how many there are.
  int candidates(int slot);
  void place(int slot, int word);
  void take_back(int slot, int word);
  // Every forced placement on offer now, one per slot, the easiest rule for each; false when
  // some open slot has no candidate or some word has too few slots left.
  bool forced_moves(std::vector<Forced>& moves);
  // Tries the candidates of the open slots, those with the fewest first, and rules out each
  // one that would leave another open slot with no word, stopping as soon as a slot is down
  // to one candidate. Returns how many it ruled out: 0 when none would leave a slot empty
  // or the solve's tries have run out.
  int look_ahead();
  [[nodiscard]] bool bit(const std::vector<std::uint64_t>& bits, int offset, int index) const;
  // The slots of the group's length, in slot order.
  [[nodiscard]] std::span<const int> slots_of_group(int group) const;

  SlotLayout m_layout;
  std::vector<int> m_remaining;             // copies of each distinct word still to place
  std::vector<std::uint64_t> m_avail;       // per group: words with a copy left
  std::vector<std::uint64_t> m_excluded;    // per slot: words the look-ahead ruled out
  std::vector<std::uint64_t> m_cand;        // per slot: scratch for candidates()
  std::vector<int> m_cand_count;            // per slot: candidates at the last forced_moves
  std::array<std::int16_t, kCellCount> m_cell_letter{};  // letter number, -1 while empty
  std::array<std::uint8_t, kCellCount> m_cell_uses{};    // placed words covering each cell
  std::vector<bool> m_filled;
  std::vector<int> m_placed;                // per slot: the distinct word placed, or -1
  std::vector<bool> m_forced_slot;          // per slot: scratch for forced_moves()
  std::vector<Forced> m_moves;
  int m_tries_left = 0;
  std::vector<int> m_order;
  std::vector<int> m_group_slots;        // the slots of group 0, then of group 1, ...
  std::vector<int> m_group_slots_start;  // where each group's slots start; one more at the end
  std::vector<std::uint64_t> m_tried;
};

}  // namespace gridlark
