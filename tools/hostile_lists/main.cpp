// gridlark-hostile-lists KIND FOLDER: writes the word lists of one hostile kind
// (near-identical, anagrams, repeated, one-word) for both languages into FOLDER, for
// gridlark-gen --data FOLDER or the game's program folder.

#include <filesystem>
#include <iostream>
#include <string_view>

#include "hostile_lists/hostile_word_lists.h"

int main(int argc, char** argv) {
  using namespace gridlark;
  if (argc != 3) {
    std::cerr << "Usage: gridlark-hostile-lists near-identical|anagrams|repeated|one-word FOLDER\n";
    return 2;
  }
  for (const HostileKind kind : hostile_kinds()) {
    if (hostile_kind_name(kind) != std::string_view(argv[1])) continue;
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    if (ec || !write_hostile_lists(kind, argv[2])) {
      std::cerr << "gridlark-hostile-lists: cannot write the lists into " << argv[2] << '\n';
      return 1;
    }
    return 0;
  }
  std::cerr << "gridlark-hostile-lists: unknown kind " << argv[1] << '\n';
  return 2;
}
