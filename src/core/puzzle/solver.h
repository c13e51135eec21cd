#pragma once
// Checking a finished criss-cross grid against its word list, and counting the ways the
// word list fills the blank board the player is given.
//
// A finished grid is consistent when its slot texts are exactly the listed words; a
// puzzle is fair when the listed words fill its pattern of blocks in exactly one way.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/grid.h"
#include "core/puzzle/slot_layout.h"

namespace gridlark {

// True when the word is the whole text of one of the grid's slots: it stands in the grid,
// across or down, with a block or the border at both ends.
bool word_stands_framed(const Grid& grid, std::string_view word);

// True when the grid's slot texts and the listed words are the same multiset (each text
// matched by one listed word, byte for byte) and every non-blocked cell lies in some slot.
// A grid where two parallel words touch has a run that no listed word accounts for, and is
// not consistent.
bool is_consistent(const Grid& grid, const std::vector<std::string>& words);

// Counts fillings of a grid's pattern of blocks by a word list. Keeps its working buffers
// from one call to the next, so a generator checking many puzzles allocates only while the
// puzzles grow. Not safe to share between threads.
//
// Each count works within a budget of steps (one step: one 64-bit word of a candidate
// bitset read or narrowed by the search), so no word list can make it run for long; the
// budget counts steps, not time, so the same count gives the same answer on every machine.
class Solver {
 public:
  // More than twice what the hardest puzzle of the supplied lists needs (every seed draw
  // of both languages counted: at most 399,505 steps, see the README), so their puzzles
  // are all decided; a few milliseconds of work on the most hostile lists.
  static constexpr long kDefaultStepBudget = 1000000;

  // How many ways the words fill the slots of the pattern, counting up to `limit` and
  // stopping there. Only which cells are blocked matters; letters in the pattern are
  // ignored. Each slot takes one word of its length, each word goes into one slot, crossing
  // cells agree. A word listed twice is two copies of it, and fillings that differ only by
  // swapping identical copies count once. Returns 0 when the numbers of words of each
  // length and of slots of each length differ (so also for a word shorter than 2 or longer
  // than 20), and 0 for a limit below 1. A pattern with no slot and an empty list have one
  // filling: the empty one.
  // A count that needs more steps than the budget stops where it is: it returns the
  // fillings found so far and decided() is false until the next count.
  int count_solutions(const Grid& pattern, const std::vector<std::string>& words, int limit = 2);

  // What check found about a finished grid.
  struct Checked {
    bool consistent = false;  // what is_consistent(grid, words) says
    int solutions = 0;        // what count_solutions(grid, words, limit) says, when counted
  };
  // Both checks of a finished grid over one reading of its slots: whether it is consistent
  // with the words, and how many ways the words fill its pattern of blocks. The count is
  // made for a consistent grid, and for an inconsistent one only when `count_inconsistent`
  // is true; a count not made leaves solutions 0, steps() 0 and decided() true. A grid
  // whose numbers of slots and of words of some length differ is found inconsistent and
  // without filling as soon as its slots are counted. The consistency check stops at the
  // first slot that spells no listed word.
  Checked check(const Grid& grid, const std::vector<std::string>& words, int limit,
                bool count_inconsistent = true);

  // The most steps a count may take; at least 1 (a smaller budget is taken as 1).
  void set_step_budget(long steps) { m_step_budget = steps < 1 ? 1 : steps; }
  [[nodiscard]] long step_budget() const { return m_step_budget; }

  // Whether the last count finished (reached its limit or looked at every filling) within
  // the budget; true before the first count.
  [[nodiscard]] bool decided() const { return !m_out_of_budget; }
  // The steps the last count took.
  [[nodiscard]] long steps() const { return m_steps; }

 private:
  using Group = SlotLayout::Group;
  using SlotCells = SlotLayout::SlotCells;

  // Counts over the layout laid out last, steps and budget set as the count's start.
  int count_laid_out(int limit);
  // Sets the search's state for one count over the layout laid out last.
  void prepare_search();
  void search();

  int m_limit = 0;
  int m_count = 0;
  long m_step_budget = kDefaultStepBudget;
  long m_steps = 0;
  bool m_out_of_budget = false;
  SlotLayout m_layout;
  std::vector<int> m_remaining;               // copies of each distinct word not yet placed
  std::vector<std::uint64_t> m_avail;  // per group: words with a copy left
  std::vector<std::uint64_t> m_cand;   // per slot: words that fit the letters placed so far
  std::vector<std::uint64_t> m_cover;  // per group: words that fit some open slot, this node
  std::array<std::int16_t, kCellCount> m_cell_letter{};  // letter index, or -1 while empty
  std::vector<int> m_open;                     // slots still to fill, first m_open_count
  int m_open_count = 0;
  std::vector<std::uint64_t> m_undo_bits;      // candidate bitsets as they were before a cut
  std::vector<int> m_undo_slots;
  std::vector<std::int16_t> m_placed_cells;    // cells lettered by the placements in force
};

// The same count with a one-off solver and the given step budget.
int count_solutions(const Grid& pattern, const std::vector<std::string>& words, int limit = 2,
                    long step_budget = Solver::kDefaultStepBudget);

}  // namespace gridlark
