#pragma once
// An index of one word list for the fitting of crossing words: for each position and
// letter, the set of the list's words holding that letter there, as a bitset in list order.
// Finding the first word that fits is then an intersection of two bitsets and a walk over
// its set bits, instead of a pass over the whole list.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/puzzle/word_list.h"

namespace gridlark {

class WordIndex {
 public:
  // Indexes nothing: every question finds no word.
  WordIndex() = default;

  // Indexes the words of the list that have `length` letters (1 to 20); entries of another
  // length are never found. The index keeps the list's address to tell it apart from other
  // lists (see built_from) but never reads it again.
  WordIndex(const WordList& words, int length);

  // True when this index was built from this very list and the list still has the number of
  // entries it had then. A list changed in place without a new index must not be asked
  // through an old one; the word-list store builds a new index whenever it reads a list.
  [[nodiscard]] bool built_from(const WordList& words) const {
    return m_list == &words && m_entries == words.size();
  }

  [[nodiscard]] int length() const { return m_length; }

  // The index, in list order, of the first entry of the index's length that has `letter` at
  // `position` (counted from 1) and, when second_position is not 0, `second_letter` at
  // second_position, and for which accept(entry index) is true. Returns -1 when none does,
  // and when a position lies outside 1 to length.
  template <typename Accept>
  int first_word(int position, char letter, int second_position, char second_letter,
                 Accept&& accept) const {
    const std::uint64_t* first = letter_bits(position, letter);
    if (first == nullptr) return -1;
    const std::uint64_t* second = first;
    if (second_position != 0) {
      second = letter_bits(second_position, second_letter);
      if (second == nullptr) return -1;
    }
    for (int block = 0; block < m_blocks; ++block) {
      std::uint64_t bits = first[block] & second[block];
      while (bits != 0) {
        const int entry = block * 64 + std::countr_zero(bits);
        if (accept(entry)) return entry;
        bits &= bits - 1;
      }
    }
    return -1;
  }

  // Bytes the index holds on the heap and in itself.
  [[nodiscard]] std::size_t memory_bytes() const;

 private:
  // The bitset of the words with that letter at that position; nullptr when none has it.
  [[nodiscard]] const std::uint64_t* letter_bits(int position, char letter) const;

  const WordList* m_list = nullptr;
  std::size_t m_entries = 0;
  int m_length = 0;
  int m_blocks = 0;
  // For each position and byte: 0 when no word has that letter there, else 1 + the number
  // of the bitset in m_bits.
  std::vector<std::uint16_t> m_bitset_of;
  std::vector<std::uint64_t> m_bits;
};

}  // namespace gridlark
