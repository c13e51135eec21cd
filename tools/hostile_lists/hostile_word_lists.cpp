/*
 * Builds word lists meant to be hard for the generator and solver: hostile_words picks a generator
 * by kind, hostile_list_file joins its words with CR LF, and write_hostile_lists writes one file
 * per language prefix and length from 2 to 14.
 */
#include "hostile_lists/hostile_word_lists.h"

#include <algorithm>
#include <fstream>

namespace gridlark {
namespace {

// Cap on a list's size: the generators stop adding words once a list reaches it, and Repeated uses
// it as its count.
constexpr std::size_t kCapacity = 1000;

// A word of the length with the letters most often met in both languages, so that the
// real lists' crossings fit it too.
std::string common_word(int length) {
  // 26 letters, so any length from 2 to 14 is a prefix; for length 5 the word is ESARI.
  static constexpr std::string_view kLetters = "ESARINTOLUCDMPEASRITNOLUEA";
  return std::string(kLetters.substr(0, static_cast<std::size_t>(length)));
}

// One letter everywhere: every variant crosses every other almost anywhere, which is what
// makes the count of fillings explode.
std::vector<std::string> near_identical(int length) {
  const std::string base(static_cast<std::size_t>(length), 'E');
  std::vector<std::string> words{base};
  const auto n = static_cast<std::size_t>(length);
  // Single-letter variants first, 25 per position: length 5 gives 1 + 125 = 126 words before the
  // two-letter pass fills up to 1000.
  for (std::size_t p = 0; p < n && words.size() < kCapacity; ++p) {
    for (char c = 'A'; c <= 'Z' && words.size() < kCapacity; ++c) {
      if (c == base[p]) continue;
      std::string word = base;
      word[p] = c;
      words.push_back(word);
    }
  }
  // Both positions must change to a letter other than E, so no word here repeats a single-letter
  // variant.
  for (std::size_t p = 0; p < n && words.size() < kCapacity; ++p) {
    for (std::size_t q = p + 1; q < n && words.size() < kCapacity; ++q) {
      for (char c = 'A'; c <= 'Z' && words.size() < kCapacity; ++c) {
        for (char d = 'A'; d <= 'Z' && words.size() < kCapacity; ++d) {
          if (c == base[p] || d == base[q]) continue;
          std::string word = base;
          word[p] = c;
          word[q] = d;
          words.push_back(word);
        }
      }
    }
  }
  return words;
}

// Two letters, half and half: more orderings cross each other than with distinct letters.
std::vector<std::string> anagrams(int length) {
  std::string letters;
  for (int k = 0; k < length; ++k) letters.push_back(k % 2 == 0 ? 'E' : 'S');
  // Sorting gives the first permutation, so each distinct ordering appears once until the cap;
  // length 4 (EESS) gives 6 words.
  std::sort(letters.begin(), letters.end());
  std::vector<std::string> words;
  do {
    words.push_back(letters);
  } while (words.size() < kCapacity && std::next_permutation(letters.begin(), letters.end()));
  return words;
}

}  // namespace

const std::vector<HostileKind>& hostile_kinds() {
  static const std::vector<HostileKind> kinds{HostileKind::NearIdentical, HostileKind::Anagrams,
                                              HostileKind::Repeated, HostileKind::OneWord};
  return kinds;
}

std::string_view hostile_kind_name(HostileKind kind) {
  switch (kind) {
    case HostileKind::NearIdentical: return "near-identical";
    case HostileKind::Anagrams: return "anagrams";
    case HostileKind::Repeated: return "repeated";
    case HostileKind::OneWord: return "one-word";
  }
  return "unknown";
}

std::vector<std::string> hostile_words(HostileKind kind, int length) {
  switch (kind) {
    case HostileKind::NearIdentical: return near_identical(length);
    case HostileKind::Anagrams: return anagrams(length);
    case HostileKind::Repeated: return std::vector<std::string>(kCapacity, common_word(length));
    case HostileKind::OneWord: return {common_word(length)};
  }
  return {};
}

std::string hostile_list_file(HostileKind kind, int length) {
  std::string bytes;
  // Every word, the last included, ends with CR LF.
  for (const std::string& word : hostile_words(kind, length)) bytes += word + "\r\n";
  return bytes;
}

bool write_hostile_lists(HostileKind kind, const std::filesystem::path& folder) {
  // 2 prefixes times 13 lengths make 26 files; binary mode keeps CR LF unchanged.
  for (const char* prefix : {"words", "mots"}) {
    for (int length = 2; length <= 14; ++length) {
      std::ofstream out(folder / (prefix + std::to_string(length) + ".txt"), std::ios::binary);
      out << hostile_list_file(kind, length);
      // A failed open or write stops at the first bad file; files already written stay.
      if (!out.flush()) return false;
    }
  }
  return true;
}

}  // namespace gridlark
