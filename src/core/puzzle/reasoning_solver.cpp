/*
 * Grades a puzzle by solving it from its block pattern and word list with deductions alone.
 * prepare lays out the slots and resets the per-solve state: letters per cell with use counts,
 * copies left per word, available-word bitsets per length group, and per-slot excluded and
 * candidate bitsets. Each round, forced_moves lists the moves two rules force, and solve places
 * the one with the lowest rule. When no move is forced, look_ahead tries candidates to rule some
 * out, and the loop runs again. Counts gathered along the way give the score and the level.
 */
#include "core/puzzle/reasoning_solver.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/puzzle/bit_count.h"

namespace gridlark {
namespace {

template <typename T>
std::size_t at(T index) {
  return static_cast<std::size_t>(index);
}

}  // namespace

// The average number of forced moves on offer per step; 0 when no step was taken.
double Reasoning::mean_choices() const {
  return m_steps == 0 ? 0.0 : static_cast<double>(m_choices_total) / m_steps;
}

// The mean of 1/moves over the steps: a step with 1 move adds 1, a step with 4 adds 0.25, so those
// two steps give 0.625.
double Reasoning::scarcity() const {
  return m_steps == 0 ? 0.0 : m_scarcity_total / m_steps;
}

// For example, scarcity 0.5, 3 OneSlotForWord uses and 2 look-ahead exclusions give 50 + 30 + 30 =
// 110. An unsolved puzzle scores 0.
int Reasoning::score() const {
  if (!m_solved || m_steps == 0) return 0;
  return static_cast<int>(std::lround(100.0 * scarcity() + 10.0 * uses(Rule::OneSlotForWord) +
                                      15.0 * uses(Rule::LookAhead)));
}

Difficulty Reasoning::level() const {
  return m_solved ? level_of_score(score()) : Difficulty::Any;
}

// Bitsets hold 64 words per block: index 70 from offset reads block offset + 1, bit 6.
bool ReasoningSolver::bit(const std::vector<std::uint64_t>& bits, int offset, int index) const {
  return ((bits[at(offset + index / 64)] >> (index % 64)) & 1U) != 0;
}

bool ReasoningSolver::prepare(const Grid& pattern, const std::vector<std::string>& words) {
  // When the pattern and words cannot be laid out, nothing is reset and solve returns an unsolved
  // result.
  if (!m_layout.lay_out(pattern, words)) return false;
  const std::size_t slot_count = m_layout.slot_cells().size();
  m_remaining.assign(m_layout.copies().begin(), m_layout.copies().end());
  m_avail.assign(m_layout.every_word().begin(), m_layout.every_word().end());
  m_excluded.assign(at(m_layout.slot_bits_size()), 0);
  m_cand.assign(at(m_layout.slot_bits_size()), 0);
  m_cand_count.assign(slot_count, 0);
  m_filled.assign(slot_count, false);
  m_placed.assign(slot_count, -1);
  m_cell_letter.fill(-1);
  m_cell_uses.fill(0);
  // The slots of each group, in slot order, one group after the other.
  const std::size_t group_count = m_layout.groups().size();
  m_group_slots_start.assign(group_count + 1, 0);
  // Counts the slots of each group into the entry after it, so the prefix sums below make entry g
  // the first index of group g.
  for (const SlotCells& cells : m_layout.slot_cells()) ++m_group_slots_start[at(cells.group + 1)];
  for (std::size_t g = 0; g < group_count; ++g) m_group_slots_start[g + 1] += m_group_slots_start[g];
  m_group_slots.resize(slot_count);
  std::vector<int> next(m_group_slots_start.begin(), m_group_slots_start.end() - 1);
  // `next` holds each group's next free position, so slots keep their original order within a
  // group.
  for (std::size_t s = 0; s < slot_count; ++s) {
    m_group_slots[at(next[at(m_layout.slot_cells()[s].group)]++)] = static_cast<int>(s);
  }
  return true;
}

std::span<const int> ReasoningSolver::slots_of_group(int group) const {
  const auto first = at(m_group_slots_start[at(group)]);
  return {m_group_slots.data() + first, at(m_group_slots_start[at(group + 1)]) - first};
}

// Words of the slot's length with copies left, not excluded for this slot, and matching every
// letter already in its cells. The result is written into m_cand at the slot's offset, and the
// count is returned.
int ReasoningSolver::candidates(int slot) {
  const SlotCells& cells = m_layout.slot_cells()[at(slot)];
  const Group& group = m_layout.groups()[at(cells.group)];
  std::uint64_t* cand = &m_cand[at(cells.bits_offset)];
  for (int b = 0; b < group.blocks; ++b) {
    cand[b] = m_avail[at(group.bits_offset + b)] & ~m_excluded[at(cells.bits_offset + b)];
  }
  for (int p = 0; p < cells.length(); ++p) {
    const int letter = m_cell_letter[at(cells.cells[at(p)])];
    if (letter < 0) continue;
    const std::uint64_t* cut = m_layout.mask(group, p, letter);
    for (int b = 0; b < group.blocks; ++b) cand[b] &= cut[b];
  }
  int count = 0;
  for (int b = 0; b < group.blocks; ++b) count += bit_count(cand[b]);
  return count;
}

void ReasoningSolver::place(int slot, int word) {
  const SlotCells& cells = m_layout.slot_cells()[at(slot)];
  const Group& group = m_layout.groups()[at(cells.group)];
  const int w = word - group.first_word;
  const std::uint8_t* letters = m_layout.letters(group, w);
  for (int p = 0; p < cells.length(); ++p) {
    const auto cell = at(cells.cells[at(p)]);
    // A cell may be covered by two slots; only the first placement sets its letter, and the use
    // count tells take_back when to clear it.
    if (m_cell_uses[cell]++ == 0) m_cell_letter[cell] = letters[p];
  }
  // A word listed several times stays available until its last copy is placed.
  if (--m_remaining[at(word)] == 0) m_avail[at(group.bits_offset + w / 64)] &= ~(std::uint64_t{1} << (w % 64));
  m_filled[at(slot)] = true;
  m_placed[at(slot)] = word;
}

// Undoes place exactly, so look_ahead can try a word and leave the state as it found it.
void ReasoningSolver::take_back(int slot, int word) {
  const SlotCells& cells = m_layout.slot_cells()[at(slot)];
  for (int p = 0; p < cells.length(); ++p) {
    const auto cell = at(cells.cells[at(p)]);
    if (--m_cell_uses[cell] == 0) m_cell_letter[cell] = -1;
  }
  const Group& group = m_layout.groups()[at(cells.group)];
  const int w = word - group.first_word;
  if (m_remaining[at(word)]++ == 0) m_avail[at(group.bits_offset + w / 64)] |= std::uint64_t{1} << (w % 64);
  m_filled[at(slot)] = false;
  m_placed[at(slot)] = -1;
}

// Returns false on a contradiction: an open slot with no candidate, or a word with fewer fitting
// open slots than copies left.
bool ReasoningSolver::forced_moves(std::vector<Forced>& moves) {
  moves.clear();
  const int slot_count = static_cast<int>(m_layout.slot_cells().size());
  std::vector<bool>& forced = m_forced_slot;
  forced.assign(m_layout.slot_cells().size(), false);
  for (int s = 0; s < slot_count; ++s) {
    if (m_filled[at(s)]) continue;
    const int count = candidates(s);
    m_cand_count[at(s)] = count;
    if (count == 0) return false;
    if (count != 1) continue;
    const SlotCells& cells = m_layout.slot_cells()[at(s)];
    const Group& group = m_layout.groups()[at(cells.group)];
    int word = group.first_word;
    int words_left = 0;
    for (int b = 0; b < group.blocks; ++b) {
      const std::uint64_t bits = m_cand[at(cells.bits_offset + b)];
      // The count is 1, so exactly one block has a bit set and this finds the single word.
      if (bits != 0) word = group.first_word + b * 64 + std::countr_zero(bits);
      words_left += bit_count(m_avail[at(group.bits_offset + b)]);
    }
    moves.push_back({s, word, words_left == 1 ? Rule::OnlyWordOfLength : Rule::OneCandidate});
    forced[at(s)] = true;
  }
  const int group_count = static_cast<int>(m_layout.groups().size());
  // The second rule reads m_cand as the first loop left it for every open slot. A word fitting
  // exactly as many open slots as it has copies must fill each of them.
  for (int g = 0; g < group_count; ++g) {
    const Group& group = m_layout.groups()[at(g)];
    for (int w = 0; w < group.word_count; ++w) {
      const int word = group.first_word + w;
      const int copies = m_remaining[at(word)];
      if (copies == 0) continue;
      const auto fits = [&](int s) {
        return !m_filled[at(s)] && bit(m_cand, m_layout.slot_cells()[at(s)].bits_offset, w);
      };
      int fitting = 0;
      for (const int s : slots_of_group(g)) fitting += fits(s) ? 1 : 0;
      if (fitting < copies) return false;
      if (fitting != copies) continue;
      for (const int s : slots_of_group(g)) {
        // A slot already forced by either rule is listed once.
        if (!fits(s) || forced[at(s)]) continue;
        moves.push_back({s, word, Rule::OneSlotForWord});
        forced[at(s)] = true;
      }
    }
  }
  return true;
}

// Slots are tried from fewest candidates up, as forced_moves last counted them. The stable sort
// keeps slot order on ties.
int ReasoningSolver::look_ahead() {
  int ruled_out = 0;
  const int slot_count = static_cast<int>(m_layout.slot_cells().size());
  m_order.clear();
  for (int s = 0; s < slot_count; ++s)
    if (!m_filled[at(s)]) m_order.push_back(s);
  std::stable_sort(m_order.begin(), m_order.end(),
                   [this](int a, int b) { return m_cand_count[at(a)] < m_cand_count[at(b)]; });
  for (const int s : m_order) {
    candidates(s);
    const SlotCells& cells = m_layout.slot_cells()[at(s)];
    const Group& group = m_layout.groups()[at(cells.group)];
    // A copy of the slot's candidates, taken before any exclusion in this pass, drives the loop.
    m_tried.assign(m_cand.begin() + cells.bits_offset, m_cand.begin() + cells.bits_offset + group.blocks);
    for (int b = 0; b < group.blocks; ++b) {
      for (std::uint64_t bits = m_tried[at(b)]; bits != 0; bits &= bits - 1) {
        const int w = b * 64 + std::countr_zero(bits);
        // The try budget is shared by the whole solve; once it runs out this returns 0, which ends
        // solve.
        if (--m_tries_left < 0) return 0;
        const int word = group.first_word + w;
        place(s, word);
        // Only the slots crossing this one and, once its last copy is gone, the other slots
        // of its length can lose their last word.
        bool dead_end = false;
        for (int p = 0; p < cells.length() && !dead_end; ++p) {
          const int t = cells.crossing[at(p)];
          dead_end = t >= 0 && !m_filled[at(t)] && candidates(t) == 0;
        }
        // After the last copy is used, the other slots of the same length may have lost their only
        // word.
        if (m_remaining[at(word)] == 0) {
          for (const int t : slots_of_group(cells.group)) {
            if (dead_end) break;
            dead_end = !m_filled[at(t)] && candidates(t) == 0;
          }
        }
        take_back(s, word);
        if (dead_end) {
          m_excluded[at(cells.bits_offset + b)] |= std::uint64_t{1} << (w % 64);
          ++ruled_out;
          // A slot down to one candidate is now forced, so control goes back to forced_moves.
          if (--m_cand_count[at(s)] == 1) return ruled_out;
        }
      }
    }
  }
  return ruled_out;
}

Reasoning ReasoningSolver::solve(const Grid& pattern, const std::vector<std::string>& words) {
  Reasoning result;
  // The result grid starts as the pattern's blocks, with every other cell free.
  for_each_cell([&](int x, int y) { result.m_grid.at(x, y) = is_blocked(pattern.at(x, y)) ? kBlockCell : kFreeCell; });
  if (!prepare(pattern, words)) return result;
  m_tries_left = kLookAheadTries;

  int open = static_cast<int>(m_layout.slot_cells().size());
  while (open > 0) {
    if (!forced_moves(m_moves)) break;
    if (!m_moves.empty()) {
      // min_element takes the lowest rule and, on ties, the first move listed.
      const Forced move = *std::min_element(m_moves.begin(), m_moves.end(), [](const Forced& a, const Forced& b) {
        return static_cast<int>(a.rule) < static_cast<int>(b.rule);
      });
      place(move.slot, move.word);
      --open;
      ++result.m_steps;
      ++result.m_uses[at(static_cast<int>(move.rule))];
      result.m_choices_total += static_cast<long>(m_moves.size());
      result.m_scarcity_total += 1.0 / static_cast<double>(m_moves.size());
      if (m_moves.size() == 1) ++result.m_single_choice_steps;
      continue;
    }
    const int ruled_out = look_ahead();
    // Nothing was ruled out, so no further deduction is possible and the puzzle stays unsolved.
    if (ruled_out == 0) break;
    result.m_uses[at(static_cast<int>(Rule::LookAhead))] += ruled_out;
  }
  result.m_solved = open == 0;

  // Placed words are written even when unsolved, so the grid shows how far reasoning got.
  for (std::size_t s = 0; s < m_layout.slot_cells().size(); ++s) {
    if (m_placed[s] < 0) continue;
    const Slot& slot = m_layout.slot_cells()[s].slot;
    const std::string_view word = m_layout.words()[at(m_placed[s])];
    for (int p = 0; p < slot.length; ++p) {
      const auto [x, y] = slot.cell(p);
      result.m_grid.at(x, y) = word[at(p)];
    }
  }
  return result;
}

}  // namespace gridlark
