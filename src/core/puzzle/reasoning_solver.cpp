#include "core/puzzle/reasoning_solver.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace gridlark {
namespace {

int cell_index(const Slot& slot, int position) {
  const int x = slot.across ? slot.x + position : slot.x;
  const int y = slot.across ? slot.y : slot.y + position;
  return (y - 1) * kGridSize + (x - 1);
}

template <typename T>
std::size_t at(T index) {
  return static_cast<std::size_t>(index);
}

}  // namespace

double Reasoning::mean_choices() const {
  return m_steps == 0 ? 0.0 : static_cast<double>(m_choices_total) / m_steps;
}

double Reasoning::scarcity() const {
  return m_steps == 0 ? 0.0 : m_scarcity_total / m_steps;
}

int Reasoning::score() const {
  if (!m_solved || m_steps == 0) return 0;
  return static_cast<int>(std::lround(100.0 * scarcity() + 10.0 * uses(Rule::OneSlotForWord) +
                                      15.0 * uses(Rule::LookAhead)));
}

Difficulty Reasoning::level() const {
  return m_solved ? level_of_score(score()) : Difficulty::Any;
}

bool ReasoningSolver::bit(const std::vector<std::uint64_t>& bits, int offset, int index) const {
  return ((bits[at(offset + index / 64)] >> (index % 64)) & 1U) != 0;
}

bool ReasoningSolver::prepare(const Grid& pattern, const std::vector<std::string>& words) {
  const std::vector<Slot> slots = find_slots(pattern);
  std::array<int, kGridSize + 1> slots_of_length{};
  for (const Slot& slot : slots) ++slots_of_length[at(slot.length)];
  std::array<int, kGridSize + 1> words_of_length{};
  for (const std::string& word : words) {
    if (word.size() < 2 || word.size() > static_cast<std::size_t>(kGridSize)) return false;
    ++words_of_length[word.size()];
  }
  if (slots_of_length != words_of_length) return false;

  std::vector<std::string> sorted = words;
  std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  m_words.clear();
  m_remaining.clear();
  m_word_group.clear();
  m_groups.clear();
  m_letter_index.fill(-1);
  m_alphabet = 0;
  std::array<int, kGridSize + 1> group_of_length{};
  group_of_length.fill(-1);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (i > 0 && sorted[i] == sorted[i - 1]) {
      ++m_remaining.back();
      continue;
    }
    const int length = static_cast<int>(sorted[i].size());
    if (m_groups.empty() || m_groups.back().length != length) {
      Group& group = m_groups.emplace_back();
      group.length = length;
      group.first_word = static_cast<int>(m_words.size());
      group_of_length[at(length)] = static_cast<int>(m_groups.size()) - 1;
    }
    ++m_groups.back().word_count;
    m_words.push_back(sorted[i]);
    m_remaining.push_back(1);
    m_word_group.push_back(static_cast<int>(m_groups.size()) - 1);
    for (const char c : sorted[i]) {
      std::int16_t& letter = m_letter_index[static_cast<unsigned char>(c)];
      if (letter < 0) letter = static_cast<std::int16_t>(m_alphabet++);
    }
  }

  int mask_size = 0;
  int avail_size = 0;
  for (Group& group : m_groups) {
    group.blocks = (group.word_count + 63) / 64;
    group.mask_offset = mask_size;
    group.avail_offset = avail_size;
    mask_size += group.length * m_alphabet * group.blocks;
    avail_size += group.blocks;
  }
  m_masks.assign(at(mask_size), 0);
  m_avail.assign(at(avail_size), 0);
  for (const Group& group : m_groups) {
    for (int w = 0; w < group.word_count; ++w) {
      const auto one = std::uint64_t{1} << (w % 64);
      m_avail[at(group.avail_offset + w / 64)] |= one;
      const std::string& word = m_words[at(group.first_word + w)];
      for (int p = 0; p < group.length; ++p) {
        const int letter = m_letter_index[static_cast<unsigned char>(word[at(p)])];
        m_masks[at(group.mask_offset + (p * m_alphabet + letter) * group.blocks + w / 64)] |= one;
      }
    }
  }

  std::array<std::int16_t, 2 * kCells> owner{};
  owner.fill(-1);
  m_slots.assign(slots.size(), SlotCells{});
  int bits_size = 0;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    SlotCells& cells = m_slots[s];
    cells.slot = slots[s];
    cells.group = group_of_length[at(slots[s].length)];
    cells.bits_offset = bits_size;
    bits_size += m_groups[at(cells.group)].blocks;
    for (int p = 0; p < slots[s].length; ++p) {
      const int cell = cell_index(slots[s], p);
      cells.cells[at(p)] = static_cast<std::int16_t>(cell);
      owner[at(slots[s].across ? cell : kCells + cell)] = static_cast<std::int16_t>(s);
    }
  }
  for (SlotCells& cells : m_slots) {
    for (int p = 0; p < cells.slot.length; ++p) {
      const int cell = cells.cells[at(p)];
      cells.crossing[at(p)] = owner[at(cells.slot.across ? kCells + cell : cell)];
    }
  }
  m_excluded.assign(at(bits_size), 0);
  m_cand.assign(at(bits_size), 0);
  m_cand_count.assign(slots.size(), 0);
  m_filled.assign(slots.size(), false);
  m_placed.assign(slots.size(), -1);
  m_cell_letter.fill(-1);
  m_cell_uses.fill(0);
  return true;
}

int ReasoningSolver::candidates(int slot) {
  const SlotCells& cells = m_slots[at(slot)];
  const Group& group = m_groups[at(cells.group)];
  std::uint64_t* cand = &m_cand[at(cells.bits_offset)];
  for (int b = 0; b < group.blocks; ++b) {
    cand[b] = m_avail[at(group.avail_offset + b)] & ~m_excluded[at(cells.bits_offset + b)];
  }
  for (int p = 0; p < cells.slot.length; ++p) {
    const int letter = m_cell_letter[at(cells.cells[at(p)])];
    if (letter < 0) continue;
    const std::uint64_t* cut = &m_masks[at(group.mask_offset + (p * m_alphabet + letter) * group.blocks)];
    for (int b = 0; b < group.blocks; ++b) cand[b] &= cut[b];
  }
  int count = 0;
  for (int b = 0; b < group.blocks; ++b) count += std::popcount(cand[b]);
  return count;
}

void ReasoningSolver::place(int slot, int word) {
  SlotCells& cells = m_slots[at(slot)];
  const std::string& text = m_words[at(word)];
  for (int p = 0; p < cells.slot.length; ++p) {
    const auto cell = at(cells.cells[at(p)]);
    if (m_cell_uses[cell]++ == 0) m_cell_letter[cell] = m_letter_index[static_cast<unsigned char>(text[at(p)])];
  }
  const Group& group = m_groups[at(cells.group)];
  const int w = word - group.first_word;
  if (--m_remaining[at(word)] == 0) m_avail[at(group.avail_offset + w / 64)] &= ~(std::uint64_t{1} << (w % 64));
  m_filled[at(slot)] = true;
  m_placed[at(slot)] = word;
}

void ReasoningSolver::take_back(int slot, int word) {
  SlotCells& cells = m_slots[at(slot)];
  for (int p = 0; p < cells.slot.length; ++p) {
    const auto cell = at(cells.cells[at(p)]);
    if (--m_cell_uses[cell] == 0) m_cell_letter[cell] = -1;
  }
  const Group& group = m_groups[at(cells.group)];
  const int w = word - group.first_word;
  if (m_remaining[at(word)]++ == 0) m_avail[at(group.avail_offset + w / 64)] |= std::uint64_t{1} << (w % 64);
  m_filled[at(slot)] = false;
  m_placed[at(slot)] = -1;
}

bool ReasoningSolver::forced_moves(std::vector<Forced>& moves) {
  moves.clear();
  const int slot_count = static_cast<int>(m_slots.size());
  std::vector<bool>& forced = m_forced_slot;
  forced.assign(m_slots.size(), false);
  for (int s = 0; s < slot_count; ++s) {
    if (m_filled[at(s)]) continue;
    const int count = candidates(s);
    m_cand_count[at(s)] = count;
    if (count == 0) return false;
    if (count != 1) continue;
    const SlotCells& cells = m_slots[at(s)];
    const Group& group = m_groups[at(cells.group)];
    int word = group.first_word;
    int words_left = 0;
    for (int b = 0; b < group.blocks; ++b) {
      const std::uint64_t bits = m_cand[at(cells.bits_offset + b)];
      if (bits != 0) word = group.first_word + b * 64 + std::countr_zero(bits);
      words_left += std::popcount(m_avail[at(group.avail_offset + b)]);
    }
    moves.push_back({s, word, words_left == 1 ? Rule::OnlyWordOfLength : Rule::OneCandidate});
    forced[at(s)] = true;
  }
  const int group_count = static_cast<int>(m_groups.size());
  for (int g = 0; g < group_count; ++g) {
    const Group& group = m_groups[at(g)];
    for (int w = 0; w < group.word_count; ++w) {
      const int word = group.first_word + w;
      const int copies = m_remaining[at(word)];
      if (copies == 0) continue;
      const auto fits = [&](int s) {
        return !m_filled[at(s)] && m_slots[at(s)].group == g && bit(m_cand, m_slots[at(s)].bits_offset, w);
      };
      int fitting = 0;
      for (int s = 0; s < slot_count; ++s) fitting += fits(s) ? 1 : 0;
      if (fitting < copies) return false;
      if (fitting != copies) continue;
      for (int s = 0; s < slot_count; ++s) {
        if (!fits(s) || forced[at(s)]) continue;
        moves.push_back({s, word, Rule::OneSlotForWord});
        forced[at(s)] = true;
      }
    }
  }
  return true;
}

int ReasoningSolver::look_ahead() {
  int ruled_out = 0;
  const int slot_count = static_cast<int>(m_slots.size());
  m_order.clear();
  for (int s = 0; s < slot_count; ++s)
    if (!m_filled[at(s)]) m_order.push_back(s);
  std::stable_sort(m_order.begin(), m_order.end(),
                   [this](int a, int b) { return m_cand_count[at(a)] < m_cand_count[at(b)]; });
  for (const int s : m_order) {
    candidates(s);
    const SlotCells& cells = m_slots[at(s)];
    const Group& group = m_groups[at(cells.group)];
    m_tried.assign(m_cand.begin() + cells.bits_offset, m_cand.begin() + cells.bits_offset + group.blocks);
    for (int b = 0; b < group.blocks; ++b) {
      for (std::uint64_t bits = m_tried[at(b)]; bits != 0; bits &= bits - 1) {
        const int w = b * 64 + std::countr_zero(bits);
        if (--m_tries_left < 0) return 0;
        const int word = group.first_word + w;
        place(s, word);
        // Only the slots crossing this one and, once its last copy is gone, the other slots
        // of its length can lose their last word.
        bool dead_end = false;
        for (int p = 0; p < cells.slot.length && !dead_end; ++p) {
          const int t = cells.crossing[at(p)];
          dead_end = t >= 0 && !m_filled[at(t)] && candidates(t) == 0;
        }
        for (int t = 0; t < slot_count && !dead_end && m_remaining[at(word)] == 0; ++t) {
          dead_end = !m_filled[at(t)] && m_slots[at(t)].group == cells.group && candidates(t) == 0;
        }
        take_back(s, word);
        if (dead_end) {
          m_excluded[at(cells.bits_offset + b)] |= std::uint64_t{1} << (w % 64);
          ++ruled_out;
          if (--m_cand_count[at(s)] == 1) return ruled_out;
        }
      }
    }
  }
  return ruled_out;
}

Reasoning ReasoningSolver::solve(const Grid& pattern, const std::vector<std::string>& words) {
  Reasoning result;
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      result.m_grid.at(x, y) = is_blocked(pattern.at(x, y)) ? kBlockCell : kFreeCell;
  if (!prepare(pattern, words)) return result;
  m_tries_left = kLookAheadTries;

  int open = static_cast<int>(m_slots.size());
  while (open > 0) {
    if (!forced_moves(m_moves)) break;
    if (!m_moves.empty()) {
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
    if (ruled_out == 0) break;
    result.m_uses[at(static_cast<int>(Rule::LookAhead))] += ruled_out;
  }
  result.m_solved = open == 0;

  for (std::size_t s = 0; s < m_slots.size(); ++s) {
    if (m_placed[s] < 0) continue;
    const Slot& slot = m_slots[s].slot;
    const std::string& word = m_words[at(m_placed[s])];
    for (int p = 0; p < slot.length; ++p) {
      const int x = slot.across ? slot.x + p : slot.x;
      const int y = slot.across ? slot.y : slot.y + p;
      result.m_grid.at(x, y) = word[at(p)];
    }
  }
  return result;
}

}  // namespace gridlark
