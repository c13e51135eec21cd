#include "core/puzzle/word_index.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <utility>

#include "core/puzzle/bit_count.h"
#include "core/puzzle/grid.h"

namespace gridlark {
namespace {

constexpr int kLetters = 256;
constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

std::uint64_t next_serial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

std::size_t slot(int position, char letter) {
  return static_cast<std::size_t>((position - 1) * kLetters + static_cast<unsigned char>(letter));
}

}  // namespace

WordIndex::WordIndex(const WordList& words, int length)
    : m_list(&words), m_entries(words.size()), m_serial(next_serial()) {
  if (length < 1 || length > kGridSize) return;
  m_length = length;
  m_blocks = static_cast<int>((words.size() + 63) / 64);
  m_bitset_of.assign(static_cast<std::size_t>(length * kLetters), 0);
  const auto blocks = static_cast<std::size_t>(m_blocks);
  // Room for every position to hold the 40 or so letters a list uses, without moving.
  m_bits.reserve(static_cast<std::size_t>(length) * 48 * blocks);
  for (std::size_t entry = 0; entry < words.size(); ++entry) {
    const std::string& word = words[entry];
    if (word.size() != static_cast<std::size_t>(length)) continue;
    for (int position = 1; position <= length; ++position) {
      std::uint16_t& number = m_bitset_of[slot(position, word[static_cast<std::size_t>(position - 1)])];
      if (number == 0) {
        m_bits.resize(m_bits.size() + blocks, 0);
        number = static_cast<std::uint16_t>(m_bits.size() / blocks);
      }
      m_bits[(number - 1) * blocks + entry / 64] |= std::uint64_t{1} << (entry % 64);
    }
  }
  m_bits.shrink_to_fit();

  // Twins are found by hash in an open table twice the entries' number, the few entries of
  // equal hashes compared by their letters.
  std::size_t capacity = 16;
  while (capacity < 2 * words.size()) capacity *= 2;
  std::vector<std::pair<std::size_t, std::size_t>> table(capacity, {0, kNoEntry});
  for (std::size_t entry = 0; entry < words.size() && !m_twins; ++entry) {
    const std::string& word = words[entry];
    if (word.size() != static_cast<std::size_t>(length)) continue;
    const std::size_t hash = std::hash<std::string>{}(word);
    for (std::size_t at = hash & (capacity - 1);; at = (at + 1) & (capacity - 1)) {
      auto& [seen_hash, seen_entry] = table[at];
      if (seen_entry == kNoEntry) {
        table[at] = {hash, entry};
        break;
      }
      if (seen_hash == hash && words[seen_entry] == word) {
        m_twins = true;
        break;
      }
    }
  }
}

const std::uint64_t* WordIndex::letter_bits(int position, char letter) const {
  if (position < 1 || position > m_length) return nullptr;
  const std::uint16_t number = m_bitset_of[slot(position, letter)];
  if (number == 0) return nullptr;
  return &m_bits[static_cast<std::size_t>(number - 1) * static_cast<std::size_t>(m_blocks)];
}

std::size_t WordIndex::letters_bits(std::span<const LetterAt> letters,
                                    std::array<const std::uint64_t*, kMostLetters>& bits) const {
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
  std::uint64_t all = bits[0][b];
  for (std::size_t i = 1; i < count; ++i) all &= bits[i][b];
  if (b < excluded.size()) all &= ~excluded[b];
  return all;
}

int WordIndex::find_words(std::span<const LetterAt> letters, const EntrySet& excluded, EntrySet& found) const {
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
    for (std::size_t i = 1; i < count && same != 0; ++i) same &= bits[i][block];
    entries[block] |= same;
  }
}

void WordIndex::add_entry_and_twins(int entry, std::string_view word, EntrySet& entries) const {
  if (m_twins) {
    add_entries_of(word, entries);
    return;
  }
  if (entries.size() < static_cast<std::size_t>(m_blocks)) entries.resize(static_cast<std::size_t>(m_blocks), 0);
  entries[static_cast<std::size_t>(entry) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(entry) % 64);
}

std::size_t WordIndex::memory_bytes() const {
  return sizeof(*this) + m_bitset_of.capacity() * sizeof(std::uint16_t) +
         m_bits.capacity() * sizeof(std::uint64_t);
}

}  // namespace gridlark
