/*
 * Builds, for one word length, a bitset of list entries for each position and letter, and answers
 * fitting questions by intersecting those bitsets. The constructor numbers each (position, letter)
 * pair that occurs in a first pass and sizes m_bits once. It then sets each entry's bit in the
 * bitsets of its letters, and probes a hash table to record whether two entries share a spelling.
 * letter_bits maps a pair to its bitset, letters_bits gathers several of them, and block_of
 * intersects one 64-bit block; find_words and add_entries_of walk those blocks in turn, and
 * nth_entry selects within a result.
 */
#include "core/puzzle/word_index.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "core/puzzle/bit_count.h"
#include "core/puzzle/grid.h"

namespace gridlark {
namespace {

constexpr int kLetters = 256;

// Each constructed index takes the next value of one process-wide atomic counter, so built indexes
// get serials from 1 upward, distinct even when threads build them at once.
std::uint64_t next_serial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// The m_bitset_of cell for a 1-based position and a byte: position 1 with 'A' (65) gives 65, and
// position 2 with the same letter gives 256 + 65 = 321.
std::size_t slot(int position, char letter) {
  return static_cast<std::size_t>((position - 1) * kLetters + static_cast<unsigned char>(letter));
}

// A hash of a word of at most 20 bytes, read 8 bytes at a time.
std::uint64_t word_hash(const std::string& word) {
  // The length is mixed in first. A 20-byte word is read as chunks of 8, 8 and 4 bytes, and the
  // short last chunk is padded with zero bytes because it starts at 0.
  std::uint64_t hash = word.size();
  for (std::size_t at = 0; at < word.size(); at += 8) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, word.data() + at, std::min<std::size_t>(8, word.size() - at));
    hash = (hash ^ chunk) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
  }
  return hash;
}

}  // namespace

WordIndex::WordIndex(const WordList& words, int length)
    : m_list(&words), m_entries(words.size()), m_serial(next_serial()) {
  // An out-of-range length leaves m_length and m_blocks at 0, so every lookup finds nothing, as
  // with the default index.
  if (length < 1 || length > kGridSize) return;
  m_length = length;
  // There is one block per 64 entries of the whole list, whatever their lengths, so bit numbers
  // stay list positions: 130 entries need 3 blocks.
  m_blocks = static_cast<int>((words.size() + 63) / 64);
  m_bitset_of.assign(static_cast<std::size_t>(length * kLetters), 0);
  const auto blocks = static_cast<std::size_t>(m_blocks);
  const auto size = static_cast<std::size_t>(length);
  // The letters each position holds are numbered in a first pass, so that the bitsets are
  // made at their size once.
  std::size_t bitsets = 0;
  for (const std::string& word : words) {
    if (word.size() != size) continue;
    for (std::size_t position = 0; position < size; ++position) {
      std::uint16_t& number = m_bitset_of[position * kLetters + static_cast<unsigned char>(word[position])];
      // Numbers start at 1 so that 0 can mean no word has that letter there; there are at most 20
      // * 256 = 5120 pairs, which fits in 16 bits.
      if (number == 0) number = static_cast<std::uint16_t>(++bitsets);
    }
  }
  m_bits.assign(bitsets * blocks, 0);
  for (std::size_t entry = 0; entry < words.size(); ++entry) {
    const std::string& word = words[entry];
    if (word.size() != size) continue;
    // Entry 70 sets bit 6 of block 1 in the bitset of each of its letters.
    const std::uint64_t bit = std::uint64_t{1} << (entry % 64);
    for (std::size_t position = 0; position < size; ++position) {
      const std::size_t number = m_bitset_of[position * kLetters + static_cast<unsigned char>(word[position])];
      m_bits[(number - 1) * blocks + entry / 64] |= bit;
    }
  }

  // Twins are found by hash in an open table twice the entries' number, entries of equal
  // hashes compared by their letters.
  std::size_t capacity = 16;
  while (capacity < 2 * words.size()) capacity *= 2;
  // The capacity is a power of two (at least 16) and at least twice the entries, so masking with
  // capacity - 1 wraps the probe and an empty slot is always reached.
  std::vector<std::uint32_t> table(capacity, 0);  // 1 + an entry, or 0 for none
  // The loop stops at the first shared spelling, since one pair is enough to set m_twins.
  for (std::size_t entry = 0; entry < words.size() && !m_twins; ++entry) {
    const std::string& word = words[entry];
    if (word.size() != size) continue;
    for (std::size_t at = word_hash(word) & (capacity - 1);; at = (at + 1) & (capacity - 1)) {
      if (table[at] == 0) {
        table[at] = static_cast<std::uint32_t>(entry + 1);
        break;
      }
      // Full spellings are compared, because different words can share a hash.
      if (words[table[at] - 1] == word) {
        m_twins = true;
        break;
      }
    }
  }
}

const std::uint64_t* WordIndex::letter_bits(int position, char letter) const {
  // Positions outside 1 to m_length, including every position of an index built with no length,
  // have no bitset.
  if (position < 1 || position > m_length) return nullptr;
  const std::uint16_t number = m_bitset_of[slot(position, letter)];
  if (number == 0) return nullptr;
  return &m_bits[static_cast<std::size_t>(number - 1) * static_cast<std::size_t>(m_blocks)];
}

std::size_t WordIndex::letters_bits(std::span<const LetterAt> letters,
                                    std::array<const std::uint64_t*, kMostLetters>& bits) const {
  // Returns 0 at the first letter no entry holds, because the intersection is then empty.
  if (letters.empty() || letters.size() > kMostLetters) return 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    bits[i] = letter_bits(letters[i].position, letters[i].letter);
    if (bits[i] == nullptr) return 0;
  }
  return letters.size();
}

std::uint64_t WordIndex::block_of(const std::array<const std::uint64_t*, kMostLetters>& bits,
                                  std::size_t count, const EntrySet& excluded, int block) const {
  const auto b = static_cast<std::size_t>(block);
  // bits[0] is set, because callers only get here with a count of at least 1.
  std::uint64_t all = bits[0][b];
  for (std::size_t i = 1; i < count; ++i) all &= bits[i][b];
  // An excluded set shorter than the index excludes nothing in the blocks past its end.
  if (b < excluded.size()) all &= ~excluded[b];
  return all;
}

int WordIndex::find_words(std::span<const LetterAt> letters, const EntrySet& excluded, EntrySet& found) const {
  // found is sized and zeroed before any lookup, so a failed lookup leaves it all zero rather than
  // holding an earlier result.
  found.assign(static_cast<std::size_t>(m_blocks), 0);
  std::array<const std::uint64_t*, kMostLetters> bits{};
  const std::size_t count = letters_bits(letters, bits);
  if (count == 0) return 0;
  int words = 0;
  for (int block = 0; block < m_blocks; ++block) {
    const std::uint64_t here = block_of(bits, count, excluded, block);
    found[static_cast<std::size_t>(block)] = here;
    words += bit_count(here);
  }
  return words;
}

// Skips whole blocks by their bit counts, then clears the lowest set bit n times in the block that
// holds the entry. For example, n = 5 with counts 3 and then 4 skips block 0 (n becomes 2), clears
// two bits in block 1, and returns 64 plus the position of its third set bit.
int WordIndex::nth_entry(const EntrySet& found, int n) {
  if (n < 0) return -1;
  for (std::size_t block = 0; block < found.size(); ++block) {
    std::uint64_t bits = found[block];
    const int here = bit_count(bits);
    if (n >= here) {
      n -= here;
      continue;
    }
    for (; n > 0; --n) bits &= bits - 1;
    return static_cast<int>(block) * 64 + std::countr_zero(bits);
  }
  return -1;
}

void WordIndex::add_entries_of(std::string_view word, EntrySet& entries) const {
  // A word of another length, or an index built with no length, adds nothing.
  if (word.size() != static_cast<std::size_t>(m_length) || m_length == 0) return;
  if (entries.size() < static_cast<std::size_t>(m_blocks)) entries.resize(static_cast<std::size_t>(m_blocks), 0);
  std::array<LetterAt, kMostLetters> letters{};
  for (int position = 1; position <= m_length; ++position) {
    letters[static_cast<std::size_t>(position - 1)] = {position, word[static_cast<std::size_t>(position - 1)]};
  }
  std::array<const std::uint64_t*, kMostLetters> bits{};
  const std::size_t count =
      letters_bits(std::span<const LetterAt>(letters.data(), static_cast<std::size_t>(m_length)), bits);
  if (count == 0) return;
  for (std::size_t block = 0; block < static_cast<std::size_t>(m_blocks); ++block) {
    std::uint64_t same = bits[0][block];
    // ANDing stops as soon as the block is empty, since later bitsets cannot bring bits back.
    for (std::size_t i = 1; i < count && same != 0; ++i) same &= bits[i][block];
    entries[block] |= same;
  }
}

void WordIndex::add_entry_and_twins(int entry, std::string_view word, EntrySet& entries) const {
  // With twins, every entry of the same spelling has to be found through the letter bitsets;
  // without them the given entry is the only one spelt that way, and setting its single bit is
  // enough.
  if (m_twins) {
    add_entries_of(word, entries);
    return;
  }
  if (entries.size() < static_cast<std::size_t>(m_blocks)) entries.resize(static_cast<std::size_t>(m_blocks), 0);
  entries[static_cast<std::size_t>(entry) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(entry) % 64);
}

std::size_t WordIndex::memory_bytes() const {
  // Counts capacities rather than sizes, so memory that is reserved but unused is included.
  return sizeof(*this) + m_bitset_of.capacity() * sizeof(std::uint16_t) +
         m_bits.capacity() * sizeof(std::uint64_t);
}

}  // namespace gridlark
