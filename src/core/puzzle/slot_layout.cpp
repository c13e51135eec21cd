/*
 * Finds a grid's slots and builds the SlotLayout tables the solvers search over. lay_out reads the
 * pattern once into row and column bitmasks and turns each run of two or more open bits into a
 * slot. It then checks that the word and slot counts agree length by length, sorts the words by
 * length and then by bytes, and merges equal words into groups with copy counts. Finally it
 * numbers the letters and fills the per-position letter masks and each slot's crossing links.
 * slots_spell_words must follow a successful lay_out of the same grid, since it reads those masks
 * and copy counts to match each slot's text to one word.
 */
#include "core/puzzle/slot_layout.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace gridlark {
namespace {

// Casts an index to std::size_t for subscripting, keeping the conversions out of the index
// expressions below.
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
  // Counted per length as slots are added and later compared with the word counts; indices 0 and 1
  // stay 0 because a slot always has length 2 or more.
  std::array<int, kGridSize + 1> slots_of_length{};
  m_slots.clear();
  // m_owner is indexed by cell for across slots and by kCellCount + cell for down slots; -1 marks
  // a cell with no slot in that direction, which later becomes a crossing of -1.
  m_owner.fill(-1);
  m_lone_cell = false;
  const auto add = [&](const Slot& slot) {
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
  };
  // The non-blocked cells as bits, read in one pass: bit x of rows[y] and bit y of
  // columns[x]; rows 0 and 21 stay empty, as the border.
  std::array<std::uint32_t, kGridSize + 2> rows{};
  std::array<std::uint32_t, kGridSize + 1> columns{};
  for (int x = 1; x <= kGridSize; ++x) {
    std::uint32_t column = 0;
    for (int y = 1; y <= kGridSize; ++y) {
      const std::uint32_t open = is_blocked(pattern.at(x, y)) ? 0U : 1U;
      column |= open << y;
      rows[at(y)] |= open << x;
    }
    columns[at(x)] = column;
  }
  // Each run of two or more bits of a line is a slot: the across slots row by row, then
  // the down slots column by column, as for_each_slot visits them.
  const auto slots_of = [&add](std::uint32_t line, const auto& slot_at) {
    while (line != 0) {
      // countr_zero gives the first open bit and countr_one the run length from there: with bits
      // 1, 2, 4, 5 and 6 set, the first pass gives start 1 length 2, that run is cleared, and the
      // next gives start 4 length 3. A single open bit is cleared without making a slot.
      const int start = std::countr_zero(line);
      const int length = std::countr_one(line >> start);
      if (length >= 2) add(slot_at(start, length));
      line &= ~(((std::uint32_t{1} << length) - 1) << start);
    }
  };
  for (int y = 1; y <= kGridSize; ++y)
    slots_of(rows[at(y)], [y](int start, int length) { return Slot{start, y, true, length}; });
  for (int x = 1; x <= kGridSize; ++x)
    slots_of(columns[at(x)], [x](int start, int length) { return Slot{x, start, false, length}; });
  // A non-blocked cell with no open neighbour across or down lies in no slot.
  for (int y = 1; y <= kGridSize && !m_lone_cell; ++y) {
    const std::uint32_t row = rows[at(y)];
    // A bit survives only when its left, right, upper and lower neighbours are all closed; bit 0,
    // bit kGridSize + 1 and the two border rows are zero, so edge cells test against nothing open.
    // The loop stops at the first row with such a cell.
    m_lone_cell = (row & ~(row << 1) & ~(row >> 1) & ~rows[at(y - 1)] & ~rows[at(y + 1)]) != 0;
  }

  std::array<int, kGridSize + 1> words_of_length{};
  for (const std::string& word : words) {
    // Rejected before counting, so words_of_length is only indexed from 2 to kGridSize.
    if (word.size() < 2 || word.size() > at(kGridSize)) return false;
    ++words_of_length[word.size()];
  }
  // Equal arrays mean each length has exactly as many words as slots, so the sort is skipped when
  // they differ.
  if (words_of_length != slots_of_length) return false;

  // By length with one counting pass, then by bytes within each length.
  std::array<std::size_t, kGridSize + 1> next{};
  std::size_t offset = 0;
  // next[length] starts as the first index of that length's run in m_sorted, and the placing loop
  // leaves it one past the run's end. For example, with three words of length 2 and two of length
  // 3, it goes from 0 and 3 to 3 and 5.
  for (int length = 2; length <= kGridSize; ++length) {
    next[at(length)] = offset;
    offset += at(words_of_length[at(length)]);
  }
  m_sorted.resize(words.size());
  for (const std::string& word : words) m_sorted[next[word.size()]++] = word;
  for (int length = 2; length <= kGridSize; ++length) {
    const auto end = m_sorted.begin() + static_cast<std::ptrdiff_t>(next[at(length)]);
    const auto first = end - words_of_length[at(length)];
    const auto size = at(length);
    // Every word in the run has this length, so memcmp over size bytes orders them by unsigned
    // byte value and puts equal words next to each other.
    std::sort(first, end, [size](std::string_view a, std::string_view b) {
      return std::memcmp(a.data(), b.data(), size) < 0;
    });
  }

  m_letter_number.fill(-1);
  m_alphabet = 0;
  m_groups.clear();
  std::array<int, kGridSize + 1> group_of_length{};
  m_words.clear();
  m_word_letters.clear();
  m_copies.clear();
  for (std::size_t i = 0; i < m_sorted.size(); ++i) {
    const std::string_view word = m_sorted[i];
    // Equal words are adjacent after the sort, so a repeat only raises the copy count of the
    // distinct word just added.
    if (i > 0 && word == m_sorted[i - 1]) {
      ++m_copies.back();
      continue;
    }
    const int length = static_cast<int>(word.size());
    // The sorted runs go by increasing length, so a group starts exactly when the length changes.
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
      // Indexed by the byte as unsigned char so that bytes above 127 get their own entry; each
      // byte not seen before takes the next number.
      std::int16_t& letter = m_letter_number[static_cast<unsigned char>(c)];
      if (letter < 0) letter = static_cast<std::int16_t>(m_alphabet++);
      m_word_letters.push_back(static_cast<std::uint8_t>(letter));
    }
  }

  int mask_size = 0;
  int bits_size = 0;
  for (Group& group : m_groups) {
    // Rounds up to whole 64-bit blocks: 70 words need 2 blocks, and word 65 is bit 1 of block 1.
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
    // The counts matched, so every slot's length has a group; each slot takes that group's block
    // count in the slot bitsets.
    cells.group = group_of_length[at(cells.slot.length)];
    cells.bits_offset = m_slot_bits_size;
    m_slot_bits_size += m_groups[at(cells.group)].blocks;
    for (int p = 0; p < cells.slot.length; ++p) {
      const int cell = cells.cells[at(p)];
      // A slot owns its cells in its own direction; the other owner is the crossing slot.
      const auto other = at(cells.slot.across ? kCellCount + cell : cell);
      // add wrote the slot's own direction, so reading the other half of m_owner finds the
      // crossing slot and its position there, or -1 when no slot crosses this cell.
      cells.crossing[at(p)] = m_owner[other];
      cells.crossing_at[at(p)] = m_owner_at[other];
    }
  }
  return true;
}

bool SlotLayout::slots_spell_words(const Grid& grid) {
  // Reset on each call; it counts how many slots spell each distinct word so far.
  m_spelt.assign(m_words.size(), 0);
  for (const SlotCells& cells : m_slots) {
    const Group& group = m_groups[at(cells.group)];
    // The group's words that hold each of the slot's letters: none, or the one it spells,
    // the distinct words of a length differing in some letter.
    int spelt = -1;
    // Intersecting the masks of the slot's letters leaves at most one word, because distinct words
    // of one length differ somewhere; blocks are tried in turn until one keeps a bit.
    for (int b = 0; b < group.blocks && spelt < 0; ++b) {
      std::uint64_t bits = m_every_word[at(group.bits_offset + b)];
      for (int p = 0; p < group.length && bits != 0; ++p) {
        const auto [x, y] = cells.slot.cell(p);
        const int letter = m_letter_number[static_cast<unsigned char>(grid.at(x, y))];
        // A cell byte that no word uses cannot belong to any word, so the grid fails at once.
        if (letter < 0) return false;
        bits &= mask(group, p, letter)[b];
      }
      if (bits != 0) spelt = b * 64 + std::countr_zero(bits);
    }
    if (spelt < 0) return false;
    const auto word = at(group.first_word + spelt);
    // More slots spelling a word than it has copies fails, for example two slots reading a word
    // listed once.
    if (++m_spelt[word] > m_copies[word]) return false;
  }
  return true;
}

}  // namespace gridlark
