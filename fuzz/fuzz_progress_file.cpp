// The progress file over any bytes, beside a real puzzle file: read_progress directly, then
// the game's own start-up (load, then the start-up tick that restores the last puzzle and the
// progress on it) with the bytes laid down as gridlark-progress.txt, followed by a little
// play. Whatever the file holds: no crash, no message, the puzzle is shown as entre.txt
// describes it, and the board the start-up restores is the one the reader accepted (with
// its hints and time; letters no word holds dropped, and no more placed words than it
// listed), or the fresh board when the reader refused the file. A progress the reader accepts writes back to the same progress.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/game.h"
#include "core/play/board_geometry.h"
#include "core/files/progress_file.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/fakes.h"

using namespace gridlark;

namespace {

const std::string& puzzle_bytes() {
  static const std::string bytes = read_file(GRIDLARK_FUZZ_PUZZLE).value();
  return bytes;
}

bool same_blocks(const Grid& a, const Grid& b) {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (is_blocked(a.at(x, y)) != is_blocked(b.at(x, y))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PuzzleFileContent content = read_puzzle(puzzle_bytes());
  const Grid solution = grid_from_rows(content.rows);
  const std::string digest = puzzle_digest(puzzle_bytes());

  const auto accepted = read_progress(bytes, digest, solution);
  if (const auto& progress = accepted) {
    FUZZ_CHECK(same_blocks(progress->player, solution));
    FUZZ_CHECK(progress->seconds >= 0 && progress->hints >= 0);
    for (const int label : progress->placed_labels) FUZZ_CHECK(label >= 0 && label < kLabelCount);
    const auto again = read_progress(format_progress(*progress), digest, solution);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->player == progress->player && again->seconds == progress->seconds &&
               again->hints == progress->hints && again->placed_labels == progress->placed_labels);
  }

  fuzz::lay_file(kPuzzleFileName, puzzle_bytes());
  fuzz::lay_file(kProgressFileName, bytes);
  RecordingMessages messages;
  const auto folder = fuzz::scratch_folder();
  Game game({folder / "no-lists", folder}, messages, 1);
  game.load();
  game.startup_tick();
  FUZZ_CHECK(messages.shown.empty());
  FUZZ_CHECK(game.solution() == solution);
  FUZZ_CHECK(game.play().words() == *content.words);
  const Grid& board = game.play().player_grid();
  if (accepted) {
    FUZZ_CHECK(fuzz::restored_as_play_could_make(board, accepted->player, *content.words));
    FUZZ_CHECK(game.play().hints_used() == accepted->hints);
    FUZZ_CHECK(game.play().clock_seconds() >= accepted->seconds);
    std::size_t placed = 0;
    for (const bool word : game.play().placed()) placed += word ? 1 : 0;
    FUZZ_CHECK(placed <= accepted->placed_labels.size());
  } else {
    for (int y = 1; y <= kGridSize; ++y)
      for (int x = 1; x <= kGridSize; ++x)
        FUZZ_CHECK(is_blocked(solution.at(x, y)) ? is_blocked(board.at(x, y)) : is_free(board.at(x, y)));
    FUZZ_CHECK(game.play().hints_used() == 0);
    for (const bool word : game.play().placed()) FUZZ_CHECK(!word);
  }

  fuzz::play_a_little(game, data, size);
  FUZZ_CHECK(same_blocks(game.play().player_grid(), solution));
  return 0;
}
