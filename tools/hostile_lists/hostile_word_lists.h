#pragma once
// Word lists made to be as hard as possible for the generator and the solver, for the fault
// tests, the benchmarks and gridlark-hostile-lists. Each kind gives, for every length from 2
// to 14, the bytes of a list file (one word a line, CR LF, upper-case ASCII), never more than
// the thousand words a list keeps.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gridlark {

enum class HostileKind {
  NearIdentical,  // up to 1000 words that differ from EEE..E in one letter, then in two
  Anagrams,       // up to 1000 orderings of the same letters (E and S, half and half)
  Repeated,       // the same word 1000 times
  OneWord,        // a list of one word
};

// Every kind, and its name as the tool and the test names spell it: "near-identical",
// "anagrams", "repeated", "one-word".
const std::vector<HostileKind>& hostile_kinds();
std::string_view hostile_kind_name(HostileKind kind);

// The words of the kind's list of that length (2 to 14), in file order.
std::vector<std::string> hostile_words(HostileKind kind, int length);

// The same words as a list file's bytes.
std::string hostile_list_file(HostileKind kind, int length);

// Writes the kind's lists for both languages (words2.txt .. words14.txt and mots2.txt ..
// mots14.txt) into the folder, which must exist. False when a file cannot be written.
bool write_hostile_lists(HostileKind kind, const std::filesystem::path& folder);

}  // namespace gridlark
