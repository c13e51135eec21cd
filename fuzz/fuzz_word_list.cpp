// The word-list loader over any bytes: the first byte picks the list's length (2 to 14),
// the rest is the file. Whatever the file holds, the list keeps at most 1000 words, each
// exactly of the list's length and holding neither the block mark nor the free-cell mark
// (NUL), so no later step can write outside the board or leave a hole in a word. A file of non-ASCII UTF-8 takes the conversion path.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/files/cp1252.h"
#include "core/files/word_lists.h"
#include "core/puzzle/grid.h"
#include "fuzz/fuzz_support.h"

using namespace gridlark;

namespace {

// A word the classic print writes as one line that reads back whole.
bool prints_plainly(const std::string& word) {
  if (!word.empty() && (word.front() == ' ' || word.front() == '\t' || word.front() == '"'))
    return false;
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == ',' || c == '\r' || c == '\n') return false;
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int length = kShortestWord + data[0] % (kLongestWord - kShortestWord + 1);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const WordList words = parse_word_list(bytes, length);
  FUZZ_CHECK(words.size() <= kWordListCapacity);
  for (const auto& word : words) {
    FUZZ_CHECK(word.size() == static_cast<std::size_t>(length));
    FUZZ_CHECK(word.find(kBlockCell) == std::string::npos);
    FUZZ_CHECK(word.find(kFreeCell) == std::string::npos);
  }

  // The words written back one a line as UTF-8 load as the same list: the conversion
  // path gives back exactly the Windows-1252 words (bytes Windows-1252 leaves undefined
  // have no UTF-8 form and are left out).
  WordList plain;
  std::string utf8;
  for (const auto& word : words) {
    if (!prints_plainly(word)) continue;
    plain.push_back(word);
    utf8.append(cp1252_to_utf8(word)).append("\r\n");
  }
  FUZZ_CHECK(parse_word_list(utf8, length) == plain);
  return 0;
}
