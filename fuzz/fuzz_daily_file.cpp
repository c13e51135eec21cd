// A day's puzzle file over any bytes: read_daily directly in both languages, then the game's
// Puzzle of the day with the bytes laid down as gridlark-daily-en.txt, on the day the file
// names when it is read. Whatever the file holds: no crash. A file the reader accepts holds a
// playable puzzle and its progress, writes back to the same save, and brings the board back
// as the progress holds it (but for letters play could not have made), without a word; with
// no word list here its number cannot be confirmed (no list builds the puzzle from it), so
// the board comes back unnumbered and as no day's puzzle. Any other file is passed over, and
// the day's puzzle is built afresh (which, with no word list here, says so).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/daily_file.h"
#include "core/game.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/fakes.h"

using namespace gridlark;

namespace {

bool same_save(const DailySave& a, const DailySave& b) {
  return a.day == b.day && a.number == b.number && a.puzzle_bytes == b.puzzle_bytes &&
         a.progress.puzzle_digest == b.progress.puzzle_digest && a.progress.player == b.progress.player &&
         a.progress.seconds == b.progress.seconds && a.progress.hints == b.progress.hints &&
         a.progress.placed_labels == b.progress.placed_labels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto save = read_daily(bytes, "En");
  FUZZ_CHECK(save.has_value() == read_daily(bytes, "Fr").has_value());
  if (save) {
    FUZZ_CHECK(save->number.numbered() && !save->number.french());
    FUZZ_CHECK(is_playable(read_puzzle(save->puzzle_bytes)));
    FUZZ_CHECK(save->progress.puzzle_digest == puzzle_digest(save->puzzle_bytes));
    const auto again = read_daily(format_daily(*save), "En");
    FUZZ_CHECK(again.has_value() && same_save(*again, *save));
  }

  fuzz::lay_file("gridlark-daily-en.txt", bytes);
  fuzz::lay_file("grilmo.ini", "[Settings]\r\nText language=En\r\n");
  RecordingMessages messages;
  const auto folder = fuzz::scratch_folder();
  Game game({folder / "no-lists", folder}, messages, 1);
  const CalendarDate today = save ? save->day : CalendarDate{2025, 3, 15};
  game.set_date_source([today] { return today; });
  game.load();
  game.run_menu_command(MenuCommand::DailyPuzzle);
  if (save) {
    FUZZ_CHECK(messages.shown.empty());
    FUZZ_CHECK(!game.daily_day().has_value());
    FUZZ_CHECK(!game.identity().number().numbered());
    const auto words = read_puzzle(save->puzzle_bytes).words;
    FUZZ_CHECK(words && fuzz::restored_as_play_could_make(game.play().player_grid(), save->progress.player, *words));
    FUZZ_CHECK(game.play().hints_used() == save->progress.hints);
  } else {
    FUZZ_CHECK(!game.daily_day().has_value());
  }
  return 0;
}
