#pragma once
// The per-length word lists supplied with the game: mots2.txt .. mots14.txt (French) and
// words2.txt .. words14.txt (English) in the program folder.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/puzzle/word_index.h"
#include "core/puzzle/word_list.h"

namespace gridlark {

inline constexpr int kShortestWord = 2;
inline constexpr int kLongestWord = 14;
inline constexpr std::size_t kWordListCapacity = 1000;
// A list file larger than this is not read: a full list of 1000 words takes under 40 KB.
inline constexpr std::size_t kLargestWordListFile = 1024 * 1024;


// "mots9.txt" when the language is exactly "Fr", "words9.txt" for any other language.
std::string word_list_file_name(std::string_view language_code, int length);

// The words of a list file of the given length, in file order, read with the field reader.
// A file that is valid UTF-8 and holds non-ASCII text is taken as UTF-8 and converted to
// Windows-1252, and a word with a character Windows-1252 lacks is skipped. Small letters
// are made capitals (see cp1252_upper): the board holds capitals and the player types them. Entries that
// are not words of the list's length (empty entries, other lengths, entries holding the
// block mark '0', a NUL (the free-cell mark), the progress file's empty-cell mark '.', a
// blank or a control character) are skipped, so no later step can write outside the board,
// leave a hole in a word or keep a letter the progress cannot bring back. At most the
// first 1000 words are kept.
WordList parse_word_list(std::string_view bytes, int length);

// Loads the lists on demand and keeps them in memory, each with its index (built once per
// read); a list whose file has changed since it was read is read again.
class WordListStore {
 public:
  explicit WordListStore(std::filesystem::path program_folder)
      : m_folder(std::move(program_folder)) {}

  // The list of the language and length; nullptr when the file is missing, unreadable or
  // larger than kLargestWordListFile, or the length is outside 2 to 14.
  const WordList* load(std::string_view language_code, int length);

  // True when load would give a list with at least one word: the file is read, but its
  // words are parsed only up to the first one and not indexed. The bytes are kept for the
  // load that follows, which then parses them without reading the file again as long as
  // the file has not changed. A list already loaded and unchanged is not read again.
  bool usable(std::string_view language_code, int length);

  // True when the list file of the language and length is there but larger than
  // kLargestWordListFile.
  [[nodiscard]] bool too_large(std::string_view language_code, int length) const;
  // The index of the list as load last read it, without looking at the file again;
  // nullptr when that list is not loaded.
  [[nodiscard]] const WordIndex* index(std::string_view language_code, int length) const;

  // Bytes held by the indexes of every loaded list.
  [[nodiscard]] std::size_t index_bytes() const;

  [[nodiscard]] const std::filesystem::path& folder() const { return m_folder; }

 private:
  struct Entry {
    bool loaded = false;
    // The file as usable() read it, not parsed yet; stamp and size are that read's.
    std::optional<std::string> unparsed;
    // The file's modification time as the system gives it (seconds and nanoseconds, any
    // year), to tell when the file changed.
    std::pair<std::int64_t, std::int64_t> stamp{};
    std::uintmax_t size = 0;
    WordList words;
    WordIndex index;
  };
  std::filesystem::path m_folder;
  std::array<std::array<Entry, kLongestWord + 1>, 2> m_entries{};
};

// A list that no puzzle can be built with: its length, and whether its file was too large
// to be read (otherwise it is missing, unreadable or holds no word of its length).
struct UnusableWordList {
  int length = 0;
  bool too_large = false;
};

// The first list of the language, from 2 to 14 letters, that no puzzle can be built with;
// nullopt when every one of them gives words. Each list is read by the store (see
// WordListStore::usable), but parsed and indexed only when it is loaded.
std::optional<UnusableWordList> first_unusable_list(WordListStore& store, std::string_view language_code);

// The lists of one language from a store the caller keeps, which must outlive them.
class StoreLanguageLists : public WordSource {
 public:
  StoreLanguageLists(WordListStore& store, std::string language_code)
      : m_store(store), m_language(std::move(language_code)) {}
  const WordList* word_list(int length) override { return m_store.load(m_language, length); }
  const WordIndex* word_index(int length) override { return m_store.index(m_language, length); }

 private:
  WordListStore& m_store;
  std::string m_language;
};

// The lists of one language read from a folder: the word source of a generation run
// without the window (benchmarks, tests, tools).
class LanguageWordLists : public WordSource {
 public:
  LanguageWordLists(std::filesystem::path folder, std::string language_code)
      : m_store(std::move(folder)), m_language(std::move(language_code)) {}
  const WordList* word_list(int length) override { return m_store.load(m_language, length); }
  const WordIndex* word_index(int length) override { return m_store.index(m_language, length); }
  [[nodiscard]] const WordListStore& store() const { return m_store; }
  [[nodiscard]] WordListStore& store() { return m_store; }

 private:
  WordListStore m_store;
  std::string m_language;
};

}  // namespace gridlark
