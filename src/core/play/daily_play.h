#pragma once
// The puzzle of the day as the game keeps it, and the player's record: which day's puzzle is
// in play or being built, the daily files that bring a day's board back however many puzzles
// were played since, and the record of the player's puzzles, read from its file the first
// time it is needed and written back after every change. It follows the puzzle in play
// through its play, its identity and its store.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/daily_file.h"
#include "core/files/player_record.h"
#include "core/files/puzzle_store.h"
#include "core/play/play_controller.h"
#include "core/play/record_book.h"
#include "core/puzzle/calendar_date.h"
#include "core/puzzle/puzzle_number.h"
#include "core/shell/puzzle_identity.h"

namespace gridlark {

class DailyPlay {
 public:
  // The daily files and the record are kept in `files`; the others must outlive this.
  DailyPlay(std::filesystem::path files, const PlayController& play, const PuzzleIdentity& identity,
            const PuzzleStore& store)
      : m_files(files), m_play(play), m_identity(identity), m_store(store), m_record_store(std::move(files)) {}

  // The player's local date (local_today until another source is given).
  void set_date_source(std::function<CalendarDate()> today) { m_today = std::move(today); }
  [[nodiscard]] CalendarDate today() const { return m_today(); }

  // The day whose puzzle is in play; nothing for any other puzzle.
  [[nodiscard]] const std::optional<CalendarDate>& day_in_play() const { return m_in_play; }
  // The day whose puzzle is being built; nothing for any other puzzle.
  [[nodiscard]] const std::optional<CalendarDate>& day_being_built() const { return m_being_built; }
  // A puzzle starts being built: the puzzle of `day`, or of no day. The puzzle in play is
  // left.
  void start_building(std::optional<CalendarDate> day);
  // The puzzle being built is finished: the day it belongs to, if any, and it is no longer
  // being built.
  [[nodiscard]] std::optional<CalendarDate> finish_building() { return std::exchange(m_being_built, std::nullopt); }
  // The puzzle being built is given up.
  void stop_building() { m_being_built.reset(); }
  // The puzzle set out for play is the puzzle of `day`, or of no day (always of none when it
  // has no number or is not in play); the record counts it started.
  void take_up(std::optional<CalendarDate> day);

  // Today's save in the daily file of the language, when that file is whole and holds
  // today's puzzle.
  [[nodiscard]] std::optional<DailySave> todays_save(std::string_view language_code) const;
  // The day of the daily file of the puzzle's language when it holds these puzzle bytes
  // under the puzzle's number; nothing for an unnumbered puzzle.
  [[nodiscard]] std::optional<CalendarDate> day_of(std::string_view puzzle_bytes) const;
  // The progress the daily file keeps for the day's puzzle in play; nothing when no day's
  // puzzle is in play or its language's file holds another puzzle.
  [[nodiscard]] std::optional<Progress> kept_progress() const;
  // Keeps the day's puzzle in play with the progress on it in its language's daily file;
  // nothing when no day's puzzle is in play, its progress is not the stored puzzle's, or the
  // file holds a later day's puzzle (the clock was set back: that board is kept).
  // `durable` waits for the disk (see write_file_atomically).
  void save(bool durable = true) const;
  // Moves the daily file of the language aside whole (see keep_damaged_file), for a file
  // that names a day but holds another puzzle than that day's. False when it could not be
  // moved: it is then left as it was.
  bool put_aside(std::string_view language_code) const;
  // The names of the files kept here, for clearing the stale temporary files beside them.
  [[nodiscard]] static std::vector<std::string> file_names();

  // The record counts the puzzle in play solved, with its time and hints; written to the
  // record file when that changed the record.
  void note_solved();
  // The record's figures as they stand today.
  [[nodiscard]] RecordSummary record_summary() { return record().summary(today()); }
  // What Copy result puts on the clipboard (see result_text), in the language of the code,
  // with the link to the puzzle under `play_address` (none when it is empty); nothing while
  // the puzzle in play is not solved.
  [[nodiscard]] std::optional<std::string> result(std::string_view language_code,
                                                  std::string_view play_address = {}) const;

 private:
  [[nodiscard]] std::filesystem::path daily_path(std::string_view language_code) const;
  // The save in the daily file of the language, when that file is whole.
  [[nodiscard]] std::optional<DailySave> read_save(std::string_view language_code) const;
  RecordBook& record();
  [[nodiscard]] RecordedIdentity recorded_identity() const;
  // A puzzle with words is in play: the record counts it.
  [[nodiscard]] bool recorded() const { return m_play.in_play() && !m_play.words().empty(); }

  std::filesystem::path m_files;
  const PlayController& m_play;
  const PuzzleIdentity& m_identity;
  const PuzzleStore& m_store;
  std::function<CalendarDate()> m_today = local_today;
  std::optional<CalendarDate> m_in_play;
  std::optional<CalendarDate> m_being_built;
  RecordStore m_record_store;
  std::optional<RecordBook> m_record;
  bool m_record_saved = true;  // the record file took the last change
};

}  // namespace gridlark
