#include "core/files/word_lists.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/cp1252.h"
#include "core/files/field_reader.h"
#include "core/language.h"
#include "core/puzzle/grid.h"

namespace gridlark {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

using Stamp = std::pair<std::int64_t, std::int64_t>;

// A list file read whole: its bytes, and its modification time and size as it was read.
struct ListFile {
  std::string bytes;
  Stamp stamp;
  std::uintmax_t size = 0;
};

// The file at `path` read in one go; nothing when it is missing, not a regular file,
// larger than kLargestWordListFile or unreadable. Opened without waiting, so that a pipe
// in its place is refused instead of waited on.
std::optional<ListFile> read_list_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  ListFile file;
  struct stat status {};
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<std::uintmax_t>(status.st_size) <= kLargestWordListFile;
  if (ok) {
    // stat's own time, not the library's clock: that one cannot hold a time after 2262.
    file.stamp = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    file.size = static_cast<std::uintmax_t>(status.st_size);
    file.bytes.resize(static_cast<std::size_t>(file.size));
    std::size_t got = 0;
    while (ok && got < file.bytes.size()) {
      const ssize_t n = ::read(fd, file.bytes.data() + got, file.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    file.bytes.resize(got);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return file;
}

// A byte a word may hold once made a capital: no blank or control character, no block
// mark and no progress file's empty-cell mark.
constexpr bool keepable(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte != 0x7F && c != kBlockCell && c != '.';
}

// A byte cp1252_upper changes or may change: a small letter, or any from 0x80.
constexpr bool small_or_8_bit(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || byte >= 0x80;
}

// What keepable and small_or_8_bit say of each byte, looked up instead of worked out.
constexpr std::uint8_t kKeepable = 1;
constexpr std::uint8_t kSmallOr8Bit = 2;
constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  for (int byte = 0; byte < 256; ++byte) {
    const auto c = static_cast<char>(byte);
    kinds[static_cast<std::size_t>(byte)] =
        static_cast<std::uint8_t>((keepable(c) ? kKeepable : 0) | (small_or_8_bit(c) ? kSmallOr8Bit : 0));
  }
  return kinds;
}();

// True when the text holds no byte from 0x80 and no double quote: then no entry is UTF-8 or
// quoted, and the entries are split as plain_entries does.
bool plain_text(std::string_view text) {
  if (text.find('"') != std::string_view::npos) return false;
  std::uint64_t bytes = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + at, 8);
    bytes |= eight;
  }
  for (; at < text.size(); ++at) bytes |= static_cast<unsigned char>(text[at]);
  return (bytes & 0x8080808080808080ULL) == 0;
}

// The entries of a text without double quotes, split as FieldReader splits them: an entry
// ends at a comma or at a line end (CR LF, or a lone CR or LF), blanks before it are
// skipped, an empty line is one empty entry and a final line break adds no entry. Calls
// take(entry) for each, in order, until it returns false. Views of the text, no copies.
template <typename Take>
void plain_entries(std::string_view text, Take&& take) {
  const std::size_t size = text.size();
  std::size_t pos = 0;
  while (pos < size) {
    while (pos < size && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    const std::size_t start = pos;
    while (pos < size && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') ++pos;
    if (!take(text.substr(start, pos - start))) return;
    if (pos < size) pos += text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n' ? 2 : 1;
  }
}

// The words of the list file, as parse_word_list keeps them, up to `most` of them. A plain
// ASCII file without quotes (the supplied lists) is split without the field reader's
// copies; any other goes through the field reader.
WordList parse_words(std::string_view bytes, int length, std::size_t most) {
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  const auto size = static_cast<std::size_t>(length);
  WordList words;
  if (most == 0) return words;
  words.reserve(std::min(most, bytes.size() / (size + 1) + 1));
  // A capital takes one byte as its small letter does: an entry of another length is
  // left before it is looked at further.
  const auto keep = [&](std::string_view entry) {
    if (entry.size() != size) return;
    std::uint8_t every = kKeepable;
    std::uint8_t some = 0;
    for (const char c : entry) {
      const std::uint8_t kind = kByteKinds[static_cast<unsigned char>(c)];
      every &= kind;
      some |= kind;
    }
    if ((some & kSmallOr8Bit) == 0) {
      if (every != 0) words.emplace_back(entry);
      return;
    }
    std::string upper = cp1252_upper(entry);
    if (std::all_of(upper.begin(), upper.end(), keepable)) words.push_back(std::move(upper));
  };
  if (plain_text(bytes)) {
    plain_entries(bytes, [&](std::string_view entry) {
      keep(entry);
      return words.size() < most;
    });
    return words;
  }
  const bool utf8 = has_non_ascii(bytes) && is_valid_utf8(bytes);
  FieldReader reader(bytes);
  while (words.size() < most) {
    auto entry = reader.next();
    if (!entry) break;
    if (utf8) {
      auto converted = utf8_to_cp1252(*entry);
      if (!converted) continue;
      entry = std::move(converted);
    }
    keep(*entry);
  }
  return words;
}

}  // namespace

std::string word_list_file_name(std::string_view language_code, int length) {
  return (is_french(language_code) ? "mots" : "words") + std::to_string(length) + ".txt";
}

WordList parse_word_list(std::string_view bytes, int length) {
  return parse_words(bytes, length, kWordListCapacity);
}

const WordList* WordListStore::load(std::string_view language_code, int length) {
  if (length < kShortestWord || length > kLongestWord) return nullptr;
  const auto path = m_folder / word_list_file_name(language_code, length);
  Entry& entry = m_entries[is_french(language_code) ? 1 : 0][static_cast<std::size_t>(length)];

  // stat's own time, not the library's clock: that one cannot hold a time after 2262.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    entry = Entry{};
    return nullptr;
  }
  const Stamp stamp{status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (entry.loaded && entry.stamp == stamp && entry.size == size) return &entry.words;

  std::optional<ListFile> file;
  if (entry.unparsed && entry.stamp == stamp && entry.size == size) {
    file = ListFile{std::move(*entry.unparsed), stamp, size};
  } else {
    file = read_list_file(path);
  }
  if (!file) {
    entry = Entry{};
    return nullptr;
  }
  entry.unparsed.reset();
  entry.words = parse_word_list(file->bytes, length);
  entry.index = WordIndex(entry.words, length);
  entry.stamp = file->stamp;
  entry.size = file->size;
  entry.loaded = true;
  return &entry.words;
}

bool WordListStore::usable(std::string_view language_code, int length) {
  if (length < kShortestWord || length > kLongestWord) return false;
  Entry& entry = m_entries[is_french(language_code) ? 1 : 0][static_cast<std::size_t>(length)];
  if (entry.loaded) {
    const WordList* list = load(language_code, length);
    return list != nullptr && !list->empty();
  }
  std::optional<ListFile> file = read_list_file(m_folder / word_list_file_name(language_code, length));
  if (!file) {
    entry = Entry{};
    return false;
  }
  const bool has_word = !parse_words(file->bytes, length, 1).empty();
  entry.stamp = file->stamp;
  entry.size = file->size;
  entry.unparsed = std::move(file->bytes);
  return has_word;
}

bool WordListStore::too_large(std::string_view language_code, int length) const {
  if (length < kShortestWord || length > kLongestWord) return false;
  std::error_code ec;
  const auto path = m_folder / word_list_file_name(language_code, length);
  const auto size = std::filesystem::file_size(path, ec);
  return !ec && size > kLargestWordListFile;
}

const WordIndex* WordListStore::index(std::string_view language_code, int length) const {
  if (length < kShortestWord || length > kLongestWord) return nullptr;
  const Entry& entry = m_entries[is_french(language_code) ? 1 : 0][static_cast<std::size_t>(length)];
  return entry.loaded ? &entry.index : nullptr;
}

std::optional<UnusableWordList> first_unusable_list(WordListStore& store, std::string_view language_code) {
  for (int length = kShortestWord; length <= kLongestWord; ++length) {
    if (!store.usable(language_code, length)) return UnusableWordList{length, store.too_large(language_code, length)};
  }
  return std::nullopt;
}

std::size_t WordListStore::index_bytes() const {
  std::size_t bytes = 0;
  for (const auto& language : m_entries)
    for (const Entry& entry : language)
      if (entry.loaded) bytes += entry.index.memory_bytes();
  return bytes;
}

}  // namespace gridlark
