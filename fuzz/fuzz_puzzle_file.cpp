// The puzzle file over any bytes: read_puzzle and grid_from_rows directly, then the game's
// own restore of the last puzzle with the bytes laid down as entre.txt, followed by a little
// play on what it restored. Whatever the file holds: no crash. A playable puzzle is shown
// exactly as the file describes it, with no message and no new generation; any other file
// is kept whole as entre.txt.damaged and a new puzzle is asked for (which, with no word
// list here, says so and leaves the board empty).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "core/game.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/fakes.h"

using namespace gridlark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const PuzzleFileContent content = read_puzzle(bytes);
  FUZZ_CHECK(content.rows.size() <= static_cast<std::size_t>(kGridSize));
  FUZZ_CHECK(!content.words || content.has_grid());
  const Grid grid = grid_from_rows(content.rows);

  const bool playable = size <= kLargestPuzzleFile && is_playable(content);
  const auto folder = fuzz::scratch_folder();
  std::error_code ignored;
  std::filesystem::remove(folder / "entre.txt.damaged", ignored);
  fuzz::lay_file("entre.txt", bytes);
  RecordingMessages messages;
  // The program folder holds no word list: a generation started here says so.
  Game game({folder / "no-lists", folder}, messages, 1);
  game.restore_puzzle();
  FUZZ_CHECK(!game.view().turn_timer_running);
  if (playable) {
    FUZZ_CHECK(messages.shown.empty());
    FUZZ_CHECK(game.solution() == grid);
    FUZZ_CHECK(game.play().words() == *content.words);
  } else {
    FUZZ_CHECK(messages.shown.size() == 1);
    FUZZ_CHECK(read_file(folder / "entre.txt.damaged") == bytes);
    FUZZ_CHECK(!file_exists(folder / "entre.txt"));
    FUZZ_CHECK(game.solution() == Grid());
    FUZZ_CHECK(game.play().words().empty());
  }

  fuzz::play_a_little(game, data, size);
  // The blocks of the puzzle stay in the player's grid whatever was placed or erased.
  for_each_cell([&](int x, int y) {
    FUZZ_CHECK(!is_blocked(game.solution().at(x, y)) || is_blocked(game.play().player_grid().at(x, y)));
  });
  return 0;
}
