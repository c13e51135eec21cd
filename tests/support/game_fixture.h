#pragma once
// A game over the real word lists (or lists of a test's own), with its files in a fresh
// temporary folder.

#include <memory>
#include <set>
#include <string>

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/game.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"

namespace gridlark {

// Runs the turn timer's ticks until the timer stays off (at most `limit` ticks).
inline void run_ticks(Game& game, int limit = 2000) {
  while (game.view().turn_timer_running && limit-- > 0) game.tick();
}

class GameFixture {
 public:
  explicit GameFixture(std::uint32_t seed = 1, std::filesystem::path program = GRIDLARK_DATA)
      : game(std::make_unique<Game>(ProgramFolders{std::move(program), files.path()}, messages, seed)) {
    game->set_draw_time_limit(kReplayable);
  }

  // No clock bound on the draw search, so a seed gives the same puzzle however slow the build.
  static constexpr std::chrono::milliseconds kReplayable = std::chrono::hours(1);

  // Starts a puzzle and runs ticks until the turn timer stays off.
  void generate_to_end() {
    game->start_puzzle();
    run_ticks();
  }
  void run_ticks(int limit = 2000) { gridlark::run_ticks(*game, limit); }

  std::filesystem::path file(const char* name) const { return files.path() / name; }
  std::string read(const char* name) const { return read_file(file(name)).value_or("<missing>"); }
  void write(const char* name, std::string_view bytes) const { write_file_atomically(file(name), bytes); }

  // A folder of word lists holding only the given files.
  static void write_list(const std::filesystem::path& folder, const std::string& name,
                         const std::vector<std::string>& words) {
    std::string bytes;
    for (const auto& word : words) print_line(bytes, word);
    write_file_atomically(folder / name, bytes);
  }

  TempFolder files;
  RecordingMessages messages;
  std::unique_ptr<Game> game;
};

}  // namespace gridlark
