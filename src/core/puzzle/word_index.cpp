#include "core/puzzle/word_index.h"

#include "core/puzzle/grid.h"

namespace gridlark {
namespace {

constexpr int kLetters = 256;

std::size_t slot(int position, char letter) {
  return static_cast<std::size_t>((position - 1) * kLetters + static_cast<unsigned char>(letter));
}

}  // namespace

WordIndex::WordIndex(const WordList& words, int length)
    : m_list(&words), m_entries(words.size()) {
  if (length < 1 || length > kGridSize) return;
  m_length = length;
  m_blocks = static_cast<int>((words.size() + 63) / 64);
  m_bitset_of.assign(static_cast<std::size_t>(length * kLetters), 0);
  const auto blocks = static_cast<std::size_t>(m_blocks);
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
}

const std::uint64_t* WordIndex::letter_bits(int position, char letter) const {
  if (position < 1 || position > m_length) return nullptr;
  const std::uint16_t number = m_bitset_of[slot(position, letter)];
  if (number == 0) return nullptr;
  return &m_bits[static_cast<std::size_t>(number - 1) * static_cast<std::size_t>(m_blocks)];
}

std::size_t WordIndex::memory_bytes() const {
  return sizeof(*this) + m_bitset_of.capacity() * sizeof(std::uint16_t) +
         m_bits.capacity() * sizeof(std::uint64_t);
}

}  // namespace gridlark
