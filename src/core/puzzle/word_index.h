#pragma once
// An index of one word list for the fitting of crossing words: for each position and
// letter, the set of the list's words holding that letter there, as a bitset in list order.
// Finding the first word that fits is then an intersection of two bitsets and a walk over
// its set bits, instead of a pass over the whole list; counting the words that fit is an
// intersection and a count of its bits, and finding the n-th of them a select over those.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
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

  // A number no other index built by this program has: tells an index from one built later
  // at the same address.
  [[nodiscard]] std::uint64_t serial() const { return m_serial; }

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

  // A letter a word must hold, at a position counted from 1.
  struct LetterAt {
    int position = 0;
    char letter = 0;
  };
  // Entries of the list as a bitset in list order: bit e % 64 of block e / 64 is entry e.
  using EntrySet = std::vector<std::uint64_t>;
  // The most letters find_words takes at once: one per position of the longest word.
  static constexpr std::size_t kMostLetters = 20;

  // Puts into `found` (sized to the index's blocks) the entries of the index's length that
  // hold every one of `letters` and are not in `excluded` (an entry set as add_entries_of
  // makes it; empty excludes nothing), and returns how many they are. None are found
  // without letters, with more than kMostLetters, or when a position lies outside 1 to
  // length.
  int find_words(std::span<const LetterAt> letters, const EntrySet& excluded, EntrySet& found) const;

  // The n-th (from 0) entry of `found` in list order; -1 when it holds no more than n.
  [[nodiscard]] static int nth_entry(const EntrySet& found, int n);

  // Adds every entry spelt exactly `word` to `entries`, first sized to the index's blocks
  // when it is smaller; a word of another length adds none.
  void add_entries_of(std::string_view word, EntrySet& entries) const;

  // The same for `word`, the spelling of `entry`, an entry of the index's length: quicker
  // when no two entries are spelt the same.
  void add_entry_and_twins(int entry, std::string_view word, EntrySet& entries) const;

  // Bytes the index holds on the heap and in itself.
  [[nodiscard]] std::size_t memory_bytes() const;

 private:
  // The bitset of the words with that letter at that position; nullptr when none has it.
  [[nodiscard]] const std::uint64_t* letter_bits(int position, char letter) const;
  // The bitsets of the letters, into `bits`; their number, or 0 when no entry can hold them
  // all (or there are none, or too many).
  [[nodiscard]] std::size_t letters_bits(std::span<const LetterAt> letters,
                                         std::array<const std::uint64_t*, kMostLetters>& bits) const;
  // Block `block` of the intersection of `count` bitsets, less the excluded entries.
  [[nodiscard]] std::uint64_t block_of(const std::array<const std::uint64_t*, kMostLetters>& bits,
                                       std::size_t count, const EntrySet& excluded, int block) const;

  const WordList* m_list = nullptr;
  std::size_t m_entries = 0;
  std::uint64_t m_serial = 0;
  int m_length = 0;
  int m_blocks = 0;
  bool m_twins = false;  // two entries of the index's length are spelt the same
  // For each position and byte: 0 when no word has that letter there, else 1 + the number
  // of the bitset in m_bits.
  std::vector<std::uint16_t> m_bitset_of;
  std::vector<std::uint64_t> m_bits;
};

}  // namespace gridlark
