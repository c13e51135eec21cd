/*
 * Checks grids against word lists and counts the ways a pattern's slots can be filled with the
 * words. count_solutions and check both go through SlotLayout::lay_out; count_laid_out then resets
 * the per-search state in prepare_search and runs search. search is a recursive backtracking that
 * keeps a candidate bitset per slot, an availability bitset per group and undo stacks, all
 * restored on the way back. The step counter, step budget and solution limit are shared by every
 * level of the recursion and stop it early. is_consistent and word_stands_framed read the grid
 * directly, without a layout.
 */
#include "core/puzzle/solver.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "core/puzzle/bit_count.h"

namespace gridlark {
namespace {

// True when an on-board neighbour across or down is not blocked, which puts the cell in a run of
// at least two cells, hence in a slot.
bool in_some_slot(const Grid& grid, int x, int y) {
  const auto open = [&grid](int cx, int cy) { return on_board(cx, cy) && !is_blocked(grid.at(cx, cy)); };
  return open(x - 1, y) || open(x + 1, y) || open(x, y - 1) || open(x, y + 1);
}

}  // namespace

bool is_consistent(const Grid& grid, const std::vector<std::string>& words) {
  // Written out rather than through find_cell: the draw search checks every draw, and this
  // loop compiles to fewer instructions.
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (!is_blocked(grid.at(x, y)) && !in_some_slot(grid, x, y)) return false;
  // The slot texts are collected in for_each_slot order; the sizes must match before std::equal,
  // which reads as many listed words as there are texts.
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for_each_slot(grid, [&](const Slot& slot) { texts.push_back(slot_text(grid, slot)); });
  if (texts.size() != words.size()) return false;
  std::vector<std::string_view> listed(words.begin(), words.end());
  // Sorting both sides compares them as multisets, so each text must match one listed word, copies
  // included.
  std::sort(texts.begin(), texts.end());
  std::sort(listed.begin(), listed.end());
  return std::equal(texts.begin(), texts.end(), listed.begin());
}

// Each slot's candidate bitset starts as its group's full word set, no cell is lettered, and every
// slot is open; the open slots are kept in the first m_open_count entries of m_open.
void Solver::prepare_search() {
  const std::vector<SlotCells>& slots = m_layout.slot_cells();
  m_remaining.assign(m_layout.copies().begin(), m_layout.copies().end());
  m_avail.assign(m_layout.every_word().begin(), m_layout.every_word().end());
  m_cover.assign(m_avail.size(), 0);
  m_cand.resize(static_cast<std::size_t>(m_layout.slot_bits_size()));
  for (const SlotCells& slot : slots) {
    const Group& group = m_layout.groups()[static_cast<std::size_t>(slot.group)];
    std::copy_n(m_avail.begin() + group.bits_offset, group.blocks, m_cand.begin() + slot.bits_offset);
  }

  m_cell_letter.fill(-1);
  m_open.resize(slots.size());
  for (std::size_t s = 0; s < slots.size(); ++s) m_open[s] = static_cast<int>(s);
  m_open_count = static_cast<int>(slots.size());
  m_undo_bits.clear();
  m_undo_slots.clear();
  m_placed_cells.clear();
}

// Fills the open slots in every way that agrees with the letters placed so far, most
// constrained slot first, adding each complete filling to m_count until the limit or
// until the step budget runs out.
void Solver::search() {
  // The budget is tested only on entry, so a level can run past it; count_laid_out flags that
  // overrun after the search.
  if (m_steps > m_step_budget) {
    m_out_of_budget = true;
    return;
  }
  // No open slot left means every slot holds a word agreeing with its crossings, which is one
  // complete filling.
  if (m_open_count == 0) {
    ++m_count;
    return;
  }

  const std::vector<SlotCells>& slots = m_layout.slot_cells();
  const std::vector<Group>& groups = m_layout.groups();
  int best_index = -1;
  int best_count = INT_MAX;
  std::fill(m_cover.begin(), m_cover.end(), 0);
  for (int i = 0; i < m_open_count; ++i) {
    const SlotCells& slot = slots[static_cast<std::size_t>(m_open[static_cast<std::size_t>(i)])];
    const Group& group = groups[static_cast<std::size_t>(slot.group)];
    const std::uint64_t* cand = &m_cand[static_cast<std::size_t>(slot.bits_offset)];
    const std::uint64_t* avail = &m_avail[static_cast<std::size_t>(group.bits_offset)];
    std::uint64_t* cover = &m_cover[static_cast<std::size_t>(group.bits_offset)];
    // Steps are charged per 64-bit block scanned, so both the work and the budget grow with the
    // number of words of each length.
    m_steps += group.blocks;
    int count = 0;
    for (int b = 0; b < group.blocks; ++b) {
      const std::uint64_t fits = cand[b] & avail[b];
      count += bit_count(fits);
      cover[b] |= fits;
    }
    // A slot with no fitting word ends this branch before any word is tried.
    if (count == 0) return;
    if (count < best_count) {
      best_count = count;
      best_index = i;
      // Nothing beats one candidate, so the scan stops here and leaves m_cover partial, which is
      // why the cover check below needs best_count > 1.
      if (count == 1) break;
    }
  }
  // Every word left must go into some open slot of its length (there are as many such slots
  // as words left): a word that fits none of them ends this branch. A slot with one word
  // left is filled at once, without this check.
  if (best_count > 1) {
    m_steps += static_cast<long>(m_avail.size());
    for (std::size_t b = 0; b < m_avail.size(); ++b)
      if ((m_avail[b] & ~m_cover[b]) != 0) return;
  }

  // Swapping the chosen slot to just past the open part closes it for the deeper levels; the
  // ++m_open_count at the end reopens it, restoring the set though perhaps not its order.
  --m_open_count;
  std::swap(m_open[static_cast<std::size_t>(best_index)],
            m_open[static_cast<std::size_t>(m_open_count)]);
  const int chosen = m_open[static_cast<std::size_t>(m_open_count)];
  const SlotCells& slot = slots[static_cast<std::size_t>(chosen)];
  const Group& group = groups[static_cast<std::size_t>(slot.group)];

  for (int b = 0; b < group.blocks && m_count < m_limit && !m_out_of_budget; ++b) {
    // Deeper levels put back every bit they take, so the block can be read again here.
    std::uint64_t bits = m_cand[static_cast<std::size_t>(slot.bits_offset + b)] &
                         m_avail[static_cast<std::size_t>(group.bits_offset + b)];
    while (bits != 0 && m_count < m_limit && !m_out_of_budget) {
      const int bit = std::countr_zero(bits);
      bits &= bits - 1;
      const int word = b * 64 + bit;
      const std::uint8_t* letters = m_layout.letters(group, word);

      const std::size_t undo_mark = m_undo_slots.size();
      const std::size_t placed_mark = m_placed_cells.size();
      for (int p = 0; p < slot.length(); ++p) {
        const std::int16_t cell = slot.cells[static_cast<std::size_t>(p)];
        // A lettered cell was written by an earlier placement whose crossing cut already limits
        // this slot to words agreeing there, so it keeps its letter and is not recorded for undo.
        if (m_cell_letter[static_cast<std::size_t>(cell)] >= 0) continue;
        m_cell_letter[static_cast<std::size_t>(cell)] = letters[p];
        m_placed_cells.push_back(cell);
        // An empty cell means the crossing slot is not yet placed, since a placement letters all
        // of its cells, so that slot's candidates are cut to words with this letter at the
        // crossing position.
        const int crossing = slot.crossing[static_cast<std::size_t>(p)];
        if (crossing < 0) continue;
        const SlotCells& other = slots[static_cast<std::size_t>(crossing)];
        const Group& other_group = groups[static_cast<std::size_t>(other.group)];
        std::uint64_t* cand = &m_cand[static_cast<std::size_t>(other.bits_offset)];
        const std::uint64_t* cut = m_layout.mask(other_group, slot.crossing_at[static_cast<std::size_t>(p)], letters[p]);
        m_undo_slots.push_back(crossing);
        m_steps += other_group.blocks;
        for (int ob = 0; ob < other_group.blocks; ++ob) {
          // The old blocks go on m_undo_bits in order, with the slot on m_undo_slots, so the
          // restore pops them back starting from the last block.
          m_undo_bits.push_back(cand[ob]);
          cand[ob] &= cut[ob];
        }
      }

      const auto remaining = static_cast<std::size_t>(group.first_word + word);
      std::uint64_t& avail = m_avail[static_cast<std::size_t>(group.bits_offset + b)];
      // A word leaves the available set only with its last copy, so a word listed twice stays
      // available after one placement.
      if (--m_remaining[remaining] == 0) avail &= ~(std::uint64_t{1} << bit);

      search();

      // The restore runs in reverse of the placement: the copy count first, then the crossings'
      // candidate blocks with the newest cut first, then the cells lettered at this level.
      if (m_remaining[remaining]++ == 0) avail |= std::uint64_t{1} << bit;
      while (m_undo_slots.size() > undo_mark) {
        const SlotCells& other = slots[static_cast<std::size_t>(m_undo_slots.back())];
        m_undo_slots.pop_back();
        const int blocks = groups[static_cast<std::size_t>(other.group)].blocks;
        std::uint64_t* cand = &m_cand[static_cast<std::size_t>(other.bits_offset)];
        for (int ob = blocks - 1; ob >= 0; --ob) {
          cand[ob] = m_undo_bits.back();
          m_undo_bits.pop_back();
        }
      }
      while (m_placed_cells.size() > placed_mark) {
        m_cell_letter[static_cast<std::size_t>(m_placed_cells.back())] = -1;
        m_placed_cells.pop_back();
      }
    }
  }
  ++m_open_count;
}

int Solver::count_solutions(const Grid& pattern, const std::vector<std::string>& words,
                            int limit) {
  m_steps = 0;
  m_out_of_budget = false;
  // A limit below 1, or a word list whose lengths do not match the pattern's slots, counts as no
  // solution without any search.
  if (limit < 1 || !m_layout.lay_out(pattern, words)) return 0;
  return count_laid_out(limit);
}

int Solver::count_laid_out(int limit) {
  prepare_search();
  m_limit = limit;
  m_count = 0;
  search();
  // Catches an overrun in the last levels, which the entry test in search no longer sees once the
  // recursion has returned.
  if (m_steps > m_step_budget) m_out_of_budget = true;
  return m_count;
}

Solver::Checked Solver::check(const Grid& grid, const std::vector<std::string>& words, int limit,
                              bool count_inconsistent) {
  m_steps = 0;
  m_out_of_budget = false;
  Checked checked;
  if (!m_layout.lay_out(grid, words)) return checked;
  // A grid with a lone non-blocked cell is never consistent; otherwise the slots must spell the
  // words with copies respected.
  checked.consistent = !m_layout.has_lone_cell() && m_layout.slots_spell_words(grid);
  // The solutions field is left as initialised unless a search runs; count_inconsistent lets an
  // inconsistent grid still be counted from its blocks alone.
  if (limit < 1 || (!checked.consistent && !count_inconsistent)) return checked;
  checked.solutions = count_laid_out(limit);
  return checked;
}

int count_solutions(const Grid& pattern, const std::vector<std::string>& words, int limit,
                    long step_budget) {
  // A new Solver on each call, so no buffers carry over from one call to the next.
  Solver solver;
  solver.set_step_budget(step_budget);
  return solver.count_solutions(pattern, words, limit);
}

bool word_stands_framed(const Grid& grid, std::string_view word) {
  for (const Slot& slot : find_slots(grid))
    if (static_cast<std::size_t>(slot.length) == word.size() && slot_text(grid, slot) == word) return true;
  return false;
}

}  // namespace gridlark
