#include "core/puzzle/solver.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace gridlark {
namespace {

// Calls visit(slot) for every slot of the grid, in the order find_slots promises.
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

int cell_index(const Slot& slot, int position) {
  const int x = slot.across ? slot.x + position : slot.x;
  const int y = slot.across ? slot.y : slot.y + position;
  return (y - 1) * kGridSize + (x - 1);
}

bool in_some_slot(const Grid& grid, int x, int y) {
  const auto open = [&grid](int cx, int cy) { return on_board(cx, cy) && !is_blocked(grid.at(cx, cy)); };
  return open(x - 1, y) || open(x + 1, y) || open(x, y - 1) || open(x, y + 1);
}

}  // namespace

std::vector<Slot> find_slots(const Grid& grid) {
  std::vector<Slot> slots;
  for_each_slot(grid, [&slots](const Slot& slot) { slots.push_back(slot); });
  return slots;
}

std::string slot_text(const Grid& grid, const Slot& slot) {
  std::string text;
  text.reserve(static_cast<std::size_t>(slot.length));
  for (int i = 0; i < slot.length; ++i) {
    text.push_back(slot.across ? grid.at(slot.x + i, slot.y) : grid.at(slot.x, slot.y + i));
  }
  return text;
}

bool is_consistent(const Grid& grid, const std::vector<std::string>& words) {
  for (int y = 1; y <= kGridSize; ++y) {
    for (int x = 1; x <= kGridSize; ++x) {
      if (!is_blocked(grid.at(x, y)) && !in_some_slot(grid, x, y)) return false;
    }
  }
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for_each_slot(grid, [&](const Slot& slot) { texts.push_back(slot_text(grid, slot)); });
  if (texts.size() != words.size()) return false;
  std::vector<std::string_view> listed(words.begin(), words.end());
  std::sort(texts.begin(), texts.end());
  std::sort(listed.begin(), listed.end());
  return std::equal(texts.begin(), texts.end(), listed.begin());
}

const std::uint64_t* Solver::mask(const Group& group, int position, int letter) const {
  return &m_masks[static_cast<std::size_t>(group.mask_offset +
                                           (position * m_alphabet + letter) * group.blocks)];
}

// Lays out the slots, the distinct words and their bitsets for one count. False when the
// words of each length cannot match the slots of that length one for one.
bool Solver::prepare(const Grid& pattern, const std::vector<std::string>& words) {
  std::array<int, kMaxLength + 1> slots_of_length{};
  m_slots.clear();
  m_cell_slot.fill(-1);
  for_each_slot(pattern, [&](const Slot& slot) {
    const int index = static_cast<int>(m_slots.size());
    SlotCells& cells = m_slots.emplace_back();
    cells.length = slot.length;
    for (int p = 0; p < slot.length; ++p) {
      const int cell = cell_index(slot, p);
      cells.cells[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(cell);
      const auto owner = static_cast<std::size_t>(slot.across ? cell : kCells + cell);
      m_cell_slot[owner] = static_cast<std::int16_t>(index);
      m_cell_pos[owner] = static_cast<std::uint8_t>(p);
    }
    ++slots_of_length[static_cast<std::size_t>(slot.length)];
  });

  std::array<int, kMaxLength + 1> words_of_length{};
  for (const std::string& word : words) {
    if (word.size() < 2 || word.size() > static_cast<std::size_t>(kMaxLength)) return false;
    ++words_of_length[word.size()];
  }
  if (words_of_length != slots_of_length) return false;

  m_sorted_words.assign(words.begin(), words.end());
  std::sort(m_sorted_words.begin(), m_sorted_words.end(),
            [](std::string_view a, std::string_view b) {
              return a.size() != b.size() ? a.size() < b.size() : a < b;
            });

  m_letter_index.fill(-1);
  m_alphabet = 0;
  m_groups.clear();
  m_group_of_length.fill(-1);
  m_word_letters.clear();
  m_remaining.clear();
  for (std::size_t i = 0; i < m_sorted_words.size(); ++i) {
    const std::string_view word = m_sorted_words[i];
    if (i > 0 && word == m_sorted_words[i - 1]) {
      ++m_remaining.back();
      continue;
    }
    const int length = static_cast<int>(word.size());
    if (m_groups.empty() || m_groups.back().length != length) {
      Group& group = m_groups.emplace_back();
      group.length = length;
      group.first_word = static_cast<int>(m_remaining.size());
      group.letters_offset = static_cast<int>(m_word_letters.size());
      m_group_of_length[static_cast<std::size_t>(length)] = static_cast<int>(m_groups.size()) - 1;
    }
    ++m_groups.back().word_count;
    m_remaining.push_back(1);
    for (const char c : word) {
      std::int16_t& letter = m_letter_index[static_cast<unsigned char>(c)];
      if (letter < 0) letter = static_cast<std::int16_t>(m_alphabet++);
      m_word_letters.push_back(static_cast<std::uint8_t>(letter));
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
  m_masks.assign(static_cast<std::size_t>(mask_size), 0);
  m_avail.assign(static_cast<std::size_t>(avail_size), 0);
  for (const Group& group : m_groups) {
    for (int w = 0; w < group.word_count; ++w) {
      const auto bit = std::uint64_t{1} << (w % 64);
      const int block = w / 64;
      m_avail[static_cast<std::size_t>(group.avail_offset + block)] |= bit;
      const std::uint8_t* letters =
          &m_word_letters[static_cast<std::size_t>(group.letters_offset + w * group.length)];
      for (int p = 0; p < group.length; ++p) {
        const auto at = group.mask_offset + (p * m_alphabet + letters[p]) * group.blocks + block;
        m_masks[static_cast<std::size_t>(at)] |= bit;
      }
    }
  }

  int cand_size = 0;
  for (SlotCells& slot : m_slots) {
    slot.group = m_group_of_length[static_cast<std::size_t>(slot.length)];
    slot.cand_offset = cand_size;
    cand_size += m_groups[static_cast<std::size_t>(slot.group)].blocks;
  }
  m_cand.resize(static_cast<std::size_t>(cand_size));
  m_cover.assign(m_avail.size(), 0);
  for (std::size_t s = 0; s < m_slots.size(); ++s) {
    SlotCells& slot = m_slots[s];
    const Group& group = m_groups[static_cast<std::size_t>(slot.group)];
    std::copy_n(m_avail.begin() + group.avail_offset, group.blocks,
                m_cand.begin() + slot.cand_offset);
    for (int p = 0; p < slot.length; ++p) {
      const auto cell = static_cast<std::size_t>(slot.cells[static_cast<std::size_t>(p)]);
      // A slot owns its cells in its own direction; the other owner is the crossing slot.
      const bool across = m_cell_slot[cell] == static_cast<int>(s);
      const std::size_t other = across ? kCells + cell : cell;
      slot.cross_slot[static_cast<std::size_t>(p)] = m_cell_slot[other];
      slot.cross_pos[static_cast<std::size_t>(p)] = m_cell_pos[other];
    }
  }

  m_cell_letter.fill(-1);
  m_open.resize(m_slots.size());
  for (std::size_t s = 0; s < m_slots.size(); ++s) m_open[s] = static_cast<int>(s);
  m_open_count = static_cast<int>(m_slots.size());
  m_undo_bits.clear();
  m_undo_slots.clear();
  m_placed_cells.clear();
  return true;
}

// Fills the open slots in every way that agrees with the letters placed so far, most
// constrained slot first, adding each complete filling to m_count until the limit or
// until the step budget runs out.
void Solver::search() {
  if (m_steps > m_step_budget) {
    m_out_of_budget = true;
    return;
  }
  if (m_open_count == 0) {
    ++m_count;
    return;
  }

  int best_index = -1;
  int best_count = INT_MAX;
  std::fill(m_cover.begin(), m_cover.end(), 0);
  for (int i = 0; i < m_open_count; ++i) {
    const SlotCells& slot = m_slots[static_cast<std::size_t>(m_open[static_cast<std::size_t>(i)])];
    const Group& group = m_groups[static_cast<std::size_t>(slot.group)];
    const std::uint64_t* cand = &m_cand[static_cast<std::size_t>(slot.cand_offset)];
    const std::uint64_t* avail = &m_avail[static_cast<std::size_t>(group.avail_offset)];
    std::uint64_t* cover = &m_cover[static_cast<std::size_t>(group.avail_offset)];
    m_steps += group.blocks;
    int count = 0;
    for (int b = 0; b < group.blocks; ++b) {
      const std::uint64_t fits = cand[b] & avail[b];
      count += std::popcount(fits);
      cover[b] |= fits;
    }
    if (count == 0) return;
    if (count < best_count) {
      best_count = count;
      best_index = i;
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

  --m_open_count;
  std::swap(m_open[static_cast<std::size_t>(best_index)],
            m_open[static_cast<std::size_t>(m_open_count)]);
  const int chosen = m_open[static_cast<std::size_t>(m_open_count)];
  const SlotCells& slot = m_slots[static_cast<std::size_t>(chosen)];
  const Group& group = m_groups[static_cast<std::size_t>(slot.group)];

  for (int b = 0; b < group.blocks && m_count < m_limit && !m_out_of_budget; ++b) {
    // Deeper levels put back every bit they take, so the block can be read again here.
    std::uint64_t bits = m_cand[static_cast<std::size_t>(slot.cand_offset + b)] &
                         m_avail[static_cast<std::size_t>(group.avail_offset + b)];
    while (bits != 0 && m_count < m_limit && !m_out_of_budget) {
      const int bit = std::countr_zero(bits);
      bits &= bits - 1;
      const int word = b * 64 + bit;
      const std::uint8_t* letters =
          &m_word_letters[static_cast<std::size_t>(group.letters_offset + word * group.length)];

      const std::size_t undo_mark = m_undo_slots.size();
      const std::size_t placed_mark = m_placed_cells.size();
      for (int p = 0; p < slot.length; ++p) {
        const std::int16_t cell = slot.cells[static_cast<std::size_t>(p)];
        if (m_cell_letter[static_cast<std::size_t>(cell)] >= 0) continue;
        m_cell_letter[static_cast<std::size_t>(cell)] = letters[p];
        m_placed_cells.push_back(cell);
        const int crossing = slot.cross_slot[static_cast<std::size_t>(p)];
        if (crossing < 0) continue;
        const SlotCells& other = m_slots[static_cast<std::size_t>(crossing)];
        const Group& other_group = m_groups[static_cast<std::size_t>(other.group)];
        std::uint64_t* cand = &m_cand[static_cast<std::size_t>(other.cand_offset)];
        const std::uint64_t* cut = mask(other_group, slot.cross_pos[static_cast<std::size_t>(p)], letters[p]);
        m_undo_slots.push_back(crossing);
        m_steps += other_group.blocks;
        for (int ob = 0; ob < other_group.blocks; ++ob) {
          m_undo_bits.push_back(cand[ob]);
          cand[ob] &= cut[ob];
        }
      }

      const auto remaining = static_cast<std::size_t>(group.first_word + word);
      std::uint64_t& avail = m_avail[static_cast<std::size_t>(group.avail_offset + b)];
      if (--m_remaining[remaining] == 0) avail &= ~(std::uint64_t{1} << bit);

      search();

      if (m_remaining[remaining]++ == 0) avail |= std::uint64_t{1} << bit;
      while (m_undo_slots.size() > undo_mark) {
        const SlotCells& other = m_slots[static_cast<std::size_t>(m_undo_slots.back())];
        m_undo_slots.pop_back();
        const int blocks = m_groups[static_cast<std::size_t>(other.group)].blocks;
        std::uint64_t* cand = &m_cand[static_cast<std::size_t>(other.cand_offset)];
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
  if (limit < 1 || !prepare(pattern, words)) return 0;
  m_limit = limit;
  m_count = 0;
  search();
  if (m_steps > m_step_budget) m_out_of_budget = true;
  return m_count;
}

int count_solutions(const Grid& pattern, const std::vector<std::string>& words, int limit,
                    long step_budget) {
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
