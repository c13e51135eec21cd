#include "core/puzzle/slot_layout.h"

#include <algorithm>

namespace gridlark {
namespace {

template <typename T>
std::size_t at(T index) {
  return static_cast<std::size_t>(index);
}

}  // namespace

std::vector<Slot> find_slots(const Grid& grid) {
  std::vector<Slot> slots;
  for_each_slot(grid, [&slots](const Slot& slot) { slots.push_back(slot); });
  return slots;
}

std::string slot_text(const Grid& grid, const Slot& slot) {
  std::string text;
  text.reserve(at(slot.length));
  for (int p = 0; p < slot.length; ++p) {
    text.push_back(slot.across ? grid.at(slot.x + p, slot.y) : grid.at(slot.x, slot.y + p));
  }
  return text;
}

bool SlotLayout::lay_out(const Grid& pattern, const std::vector<std::string>& words) {
  std::array<int, kGridSize + 1> slots_of_length{};
  m_slots.clear();
  m_owner.fill(-1);
  for_each_slot(pattern, [&](const Slot& slot) {
    const int index = static_cast<int>(m_slots.size());
    SlotCells& cells = m_slots.emplace_back();
    cells.slot = slot;
    for (int p = 0; p < slot.length; ++p) {
      const auto [x, y] = slot.cell(p);
      const int cell = cell_index(x, y);
      cells.cells[at(p)] = static_cast<std::int16_t>(cell);
      const auto owner = at(slot.across ? cell : kCellCount + cell);
      m_owner[owner] = static_cast<std::int16_t>(index);
      m_owner_at[owner] = static_cast<std::uint8_t>(p);
    }
    ++slots_of_length[at(slot.length)];
  });

  std::array<int, kGridSize + 1> words_of_length{};
  for (const std::string& word : words) {
    if (word.size() < 2 || word.size() > at(kGridSize)) return false;
    ++words_of_length[word.size()];
  }
  if (words_of_length != slots_of_length) return false;

  m_sorted.assign(words.begin(), words.end());
  std::sort(m_sorted.begin(), m_sorted.end(), [](std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });

  m_letter_number.fill(-1);
  m_alphabet = 0;
  m_groups.clear();
  std::array<int, kGridSize + 1> group_of_length{};
  m_words.clear();
  m_word_letters.clear();
  m_copies.clear();
  for (std::size_t i = 0; i < m_sorted.size(); ++i) {
    const std::string_view word = m_sorted[i];
    if (i > 0 && word == m_sorted[i - 1]) {
      ++m_copies.back();
      continue;
    }
    const int length = static_cast<int>(word.size());
    if (m_groups.empty() || m_groups.back().length != length) {
      Group& group = m_groups.emplace_back();
      group.length = length;
      group.first_word = static_cast<int>(m_words.size());
      group.letters_offset = static_cast<int>(m_word_letters.size());
      group_of_length[at(length)] = static_cast<int>(m_groups.size()) - 1;
    }
    ++m_groups.back().word_count;
    m_words.push_back(word);
    m_copies.push_back(1);
    for (const char c : word) {
      std::int16_t& letter = m_letter_number[static_cast<unsigned char>(c)];
      if (letter < 0) letter = static_cast<std::int16_t>(m_alphabet++);
      m_word_letters.push_back(static_cast<std::uint8_t>(letter));
    }
  }

  int mask_size = 0;
  int bits_size = 0;
  for (Group& group : m_groups) {
    group.blocks = (group.word_count + 63) / 64;
    group.mask_offset = mask_size;
    group.bits_offset = bits_size;
    mask_size += group.length * m_alphabet * group.blocks;
    bits_size += group.blocks;
  }
  m_masks.assign(at(mask_size), 0);
  m_every_word.assign(at(bits_size), 0);
  for (const Group& group : m_groups) {
    for (int w = 0; w < group.word_count; ++w) {
      const auto bit = std::uint64_t{1} << (w % 64);
      const int block = w / 64;
      m_every_word[at(group.bits_offset + block)] |= bit;
      const std::uint8_t* word_letters = letters(group, w);
      for (int p = 0; p < group.length; ++p) {
        m_masks[at(group.mask_offset + (p * m_alphabet + word_letters[p]) * group.blocks + block)] |= bit;
      }
    }
  }

  m_slot_bits_size = 0;
  for (SlotCells& cells : m_slots) {
    cells.group = group_of_length[at(cells.slot.length)];
    cells.bits_offset = m_slot_bits_size;
    m_slot_bits_size += m_groups[at(cells.group)].blocks;
    for (int p = 0; p < cells.slot.length; ++p) {
      const int cell = cells.cells[at(p)];
      // A slot owns its cells in its own direction; the other owner is the crossing slot.
      const auto other = at(cells.slot.across ? kCellCount + cell : cell);
      cells.crossing[at(p)] = m_owner[other];
      cells.crossing_at[at(p)] = m_owner_at[other];
    }
  }
  return true;
}

}  // namespace gridlark
