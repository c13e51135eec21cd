// The player's record over any bytes: read_record directly, then the store's load of the
// bytes laid down as gridlark-record.txt, then a solve counted into what was loaded. Whatever
// the file holds: no crash; a record the reader accepts writes back to the same record and
// loads as it is, anything else is moved aside whole and an empty record takes its place; the
// record a solve leaves behind is always one the reader accepts.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/files/file_io.h"
#include "core/files/player_record.h"
#include "core/play/record_book.h"
#include "fuzz/fuzz_support.h"

using namespace gridlark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto record = read_record(bytes);
  if (record) {
    FUZZ_CHECK(record->puzzles.size() <= kMostPuzzlesKept);
    for (const RowTotals& totals : record->totals) {
      FUZZ_CHECK(0 <= totals.solved_without_hints && totals.solved_without_hints <= totals.solved &&
                 totals.solved <= totals.started);
    }
    FUZZ_CHECK(record->streak.current <= record->streak.longest);
    const auto again = read_record(format_record(*record));
    FUZZ_CHECK(again.has_value() && *again == *record);
  }

  const auto folder = fuzz::scratch_folder();
  const auto damaged = folder / (std::string(kRecordFileName) + ".damaged");
  std::error_code ec;
  std::filesystem::remove(damaged, ec);
  fuzz::lay_file(kRecordFileName, bytes);
  const RecordStore store(folder);
  const PlayerRecord loaded = store.load();
  if (record) {
    FUZZ_CHECK(loaded == *record);
    FUZZ_CHECK(read_file(store.path()) == std::string(bytes));
  } else {
    FUZZ_CHECK(loaded == PlayerRecord{});
    FUZZ_CHECK(read_file(damaged, kLargestRecordFile * 2) == std::string(bytes));
    FUZZ_CHECK(!std::filesystem::exists(store.path()));
  }

  // A day's puzzle started and solved over what was loaded, named by the input's first bytes.
  RecordBook book(loaded);
  const CalendarDate day = date_of_day_number(20000 + (size > 0 ? data[0] : 0)).value();
  const RecordedIdentity puzzle{record_key(PuzzleNumber(1 + (size > 1 ? data[1] : 0), "En"), "", day),
                                static_cast<Difficulty>(size > 2 ? data[2] % 4 : 0), day};
  book.note_started(puzzle);
  const bool counted = book.note_solved(puzzle, static_cast<std::int64_t>(size), static_cast<int>(size % 3));
  const auto after = read_record(format_record(book.record()));
  FUZZ_CHECK(after.has_value() && *after == book.record());
  const RecordSummary summary = book.summary(day);
  FUZZ_CHECK(summary.current_streak <= summary.longest_streak);
  if (counted) FUZZ_CHECK(summary.current_streak >= 1);
  return 0;
}
