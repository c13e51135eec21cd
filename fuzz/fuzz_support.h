#pragma once
// What the fuzz targets share: a scratch folder for the files a target lays down, and a
// check that stops the run (so libFuzzer keeps the input) when a promise is broken.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

#include "core/files/file_io.h"
#include "core/game.h"
#include "core/play/board_geometry.h"
#include "tests/support/temp_folder.h"

namespace gridlark::fuzz {

// One folder for the whole run, removed when the process ends normally. It lies in memory
// (/dev/shm) when the system has it, so that the game's durable writes stay fast.
inline const std::filesystem::path& scratch_folder() {
  static const bool in_memory = [] {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && ::setenv("TMPDIR", "/dev/shm", 1) == 0;
  }();
  static const TempFolder folder;
  (void)in_memory;
  return folder.path();
}

// Lays the bytes down as the named file of the scratch folder.
inline void lay_file(const char* name, std::string_view bytes) {
  if (!write_file_atomically(scratch_folder() / name, bytes, false)) {
    std::fprintf(stderr, "cannot write %s in the scratch folder\n", name);
    std::abort();
  }
}

// A few presses, word choices, placements and erasures on the game, picked by the input's
// own bytes (at most sixteen moves).
inline void play_a_little(Game& game, const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i + 2 < size && i < 48; i += 3) {
    const int x = 1 + data[i] % kGridSize;
    const int y = 1 + data[i + 1] % kGridSize;
    const int label = data[i + 2] % kLabelCount;
    game.press_at(1, cell_left(x) + 10, cell_top(y) + 10);
    game.choose_word(label);
    game.place_chosen_word(label);
    if (data[i + 2] & 1) game.erase_selected_cell();
  }
}

// True when the board restored from a progress is the progress's board cell for cell, but
// for letters that are none of the words' (play could not have made them), which come back
// as free cells.
inline bool restored_as_play_could_make(const Grid& board, const Grid& read, const std::vector<std::string>& words) {
  const auto a_word_letter = [&](char letter) {
    for (const std::string& word : words)
      if (word.find(letter) != std::string::npos) return true;
    return false;
  };
  bool same = true;
  for_each_cell([&](int x, int y) {
    const char cell = read.at(x, y);
    const bool dropped = is_lettered(cell) && !a_word_letter(cell);
    same = same && board.at(x, y) == (dropped ? kFreeCell : cell);
  });
  return same;
}

}  // namespace gridlark::fuzz

#define FUZZ_CHECK(condition)                                                        \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)
