// The puzzle file over any bytes: read_puzzle and grid_from_rows directly, then the game's
// own restore of the last puzzle with the bytes laid down as entre.txt, followed by a little play on what
// it restored. Whatever the file holds: no crash, no message, no new generation, and the
// game shows exactly what the readable part of the file describes.

#include <cstddef>
#include <cstdint>
#include <string_view>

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

  fuzz::lay_file("entre.txt", bytes);
  RecordingMessages messages;
  // The program folder holds no word list: a generation started here would say so.
  Game game({fuzz::scratch_folder() / "no-lists", fuzz::scratch_folder()}, messages, 1);
  game.restore_puzzle();
  FUZZ_CHECK(messages.shown.empty());
  FUZZ_CHECK(!game.view().turn_timer_running);
  if (content.has_grid()) {
    FUZZ_CHECK(game.solution() == grid);
  } else {
    FUZZ_CHECK(game.solution() == Grid());
  }
  FUZZ_CHECK(game.puzzle_words() == content.words.value_or(std::vector<std::string>{}));

  // A few presses, word choices and erasures, picked by the file's own bytes.
  for (std::size_t i = 0; i + 2 < size && i < 48; i += 3) {
    const int x = 1 + data[i] % kGridSize;
    const int y = 1 + data[i + 1] % kGridSize;
    const int label = data[i + 2] % kLabelCount;
    game.press_at(1, cell_left(x) + 10, cell_top(y) + 10);
    game.choose_word(label);
    game.place_chosen_word(label);
    if (data[i + 2] & 1) game.erase_selected_cell();
  }
  // The blocks of the puzzle stay in the player's grid whatever was placed or erased.
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      FUZZ_CHECK(!is_blocked(game.solution().at(x, y)) || is_blocked(game.player_grid().at(x, y)));
  return 0;
}
