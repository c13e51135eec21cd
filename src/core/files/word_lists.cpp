#include "core/files/word_lists.h"

#include <algorithm>

#include <sys/stat.h>

#include "core/files/cp1252.h"
#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/language.h"
#include "core/puzzle/grid.h"

namespace gridlark {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::string word_list_file_name(std::string_view language_code, int length) {
  return (is_french(language_code) ? "mots" : "words") + std::to_string(length) + ".txt";
}

WordList parse_word_list(std::string_view bytes, int length) {
  if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
  const bool utf8 = has_non_ascii(bytes) && is_valid_utf8(bytes);
  WordList words;
  FieldReader reader(bytes);
  while (words.size() < kWordListCapacity) {
    auto entry = reader.next();
    if (!entry) break;
    if (utf8) {
      auto converted = utf8_to_cp1252(*entry);
      if (!converted) continue;
      entry = std::move(converted);
    }
    *entry = cp1252_upper(*entry);
    const auto keepable = [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte > 0x20 && byte != 0x7F && c != kBlockCell && c != '.';
    };
    if (entry->size() != static_cast<std::size_t>(length) || !std::all_of(entry->begin(), entry->end(), keepable)) {
      continue;
    }
    words.push_back(std::move(*entry));
  }
  return words;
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
  const std::pair<std::int64_t, std::int64_t> stamp{status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (entry.loaded && entry.stamp == stamp && entry.size == size) return &entry.words;

  const auto bytes = read_file(path, kLargestWordListFile);
  if (!bytes) {
    entry = Entry{};
    return nullptr;
  }
  entry.words = parse_word_list(*bytes, length);
  entry.index = WordIndex(entry.words, length);
  entry.stamp = stamp;
  entry.size = size;
  entry.loaded = true;
  return &entry.words;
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
    const WordList* list = store.load(language_code, length);
    if (list == nullptr || list->empty()) return UnusableWordList{length, store.too_large(language_code, length)};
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
