/*
 * Ties the day's puzzle and the player's record to files in one folder. There is one daily file
 * per language, and it is read afresh on every query. Its day, number and puzzle are compared with
 * what the play controller, identity and store hold now. A save writes the day in play, the
 * number, the stored puzzle bytes and the progress as one file. Starts and solves go to the record
 * book, which is written through the record store only when the book reports a change.
 */
#include "core/play/daily_play.h"

#include "core/files/damaged_file.h"
#include "core/files/file_io.h"
#include "core/language.h"
#include "core/shell/result_text.h"

namespace gridlark {

// Building a new puzzle ends the day in play, so save() writes nothing until take_up names a day
// again.
void DailyPlay::start_building(std::optional<CalendarDate> day) {
  m_in_play.reset();
  m_being_built = day;
}

std::filesystem::path DailyPlay::daily_path(std::string_view language_code) const {
  return m_files / daily_file_name(language_code);
}

std::optional<DailySave> DailyPlay::read_save(std::string_view language_code) const {
  // A missing or unreadable file, or bytes that read_daily does not accept for this language, give
  // no save.
  const auto bytes = read_file(daily_path(language_code), kLargestDailyFile);
  return bytes ? read_daily(*bytes, language_code) : std::nullopt;
}

std::optional<DailySave> DailyPlay::todays_save(std::string_view language_code) const {
  auto save = read_save(language_code);
  // A save from any other day, earlier or later, counts as none.
  if (!save || save->day != today()) return std::nullopt;
  return save;
}

std::optional<CalendarDate> DailyPlay::day_of(std::string_view puzzle_bytes) const {
  const PuzzleNumber& number = m_identity.number();
  // An unnumbered puzzle never belongs to a day, so the file is not even read.
  if (!number.numbered()) return std::nullopt;
  const auto save = read_save(number.language_code());
  // The number must match, and the puzzle bytes must match byte for byte.
  if (!save || save->number != number || save->puzzle_bytes != puzzle_bytes) return std::nullopt;
  return save->day;
}

std::optional<Progress> DailyPlay::kept_progress() const {
  if (!m_in_play || !m_play.in_play()) return std::nullopt;
  const PuzzleNumber& number = m_identity.number();
  auto save = read_save(number.language_code());
  // The file must hold the very day, number and puzzle in play, and the puzzle is compared by the
  // digest of its bytes against the play's digest.
  if (!save || save->day != *m_in_play || save->number != number ||
      puzzle_digest(save->puzzle_bytes) != m_play.digest()) {
    return std::nullopt;
  }
  return std::move(save->progress);
}

void DailyPlay::save(bool durable) const {
  if (!m_in_play) return;
  const auto progress = m_play.progress();
  const auto bytes = m_store.read();
  // The progress must belong to the puzzle the store now holds, compared by digest, or nothing is
  // written.
  if (!progress || !bytes || puzzle_digest(*bytes) != progress->puzzle_digest) return;
  const PuzzleNumber& number = m_identity.number();
  // Days are compared by day_number, so a file already holding a later day than the one in play is
  // never overwritten.
  if (const auto kept = read_save(number.language_code()); kept && day_number(kept->day) > day_number(*m_in_play)) {
    return;
  }
  write_file_atomically(daily_path(number.language_code()), format_daily({*m_in_play, number, *bytes, *progress}),
                        durable);
}

bool DailyPlay::put_aside(std::string_view language_code) const {
  return keep_damaged_file(daily_path(language_code)).has_value();
}

void DailyPlay::take_up(std::optional<CalendarDate> day) {
  // Only a numbered puzzle that is in play can carry a day; otherwise the day given is dropped.
  m_in_play = m_play.in_play() && m_identity.number().numbered() ? day : std::nullopt;
  if (!recorded()) return;
  RecordBook& book = record();
  // The file is written only when note_started reports a change, and m_record_saved then notes
  // whether it took the change, which decides whether record() reloads.
  if (book.note_started(recorded_identity())) m_record_saved = m_record_store.save(book.record());
}

std::vector<std::string> DailyPlay::file_names() {
  return {kRecordFileName, daily_file_name(kEnglishCode), daily_file_name(kFrenchCode)};
}

RecordBook& DailyPlay::record() {
  // Another game on the same folder may have changed the record since it was read: each use
  // starts from the file as it stands now. After a change the file could not take, the
  // record in memory is the fuller one and stays.
  if (!m_record || m_record_saved) m_record.emplace(m_record_store.load());
  return *m_record;
}

void DailyPlay::note_solved() {
  if (!recorded()) return;
  RecordBook& book = record();
  // Time and hints are taken from the play controller as they stand at the moment of solving.
  if (book.note_solved(recorded_identity(), m_play.clock_seconds(), m_play.hints_used())) {
    m_record_saved = m_record_store.save(book.record());
  }
}

RecordedIdentity DailyPlay::recorded_identity() const {
  // The key is built from the number, the play's digest and the day in play; the day is also
  // passed on beside the graded level.
  return {record_key(m_identity.number(), m_play.digest(), m_in_play), m_identity.graded_level(), m_in_play};
}

std::optional<std::string> DailyPlay::result(std::string_view language_code, std::string_view play_address) const {
  // The puzzle must be both in play and solved.
  if (!m_play.in_play() || !m_play.solved()) return std::nullopt;
  return result_text(language_code, m_identity.number(), m_identity.graded_level(), m_play.clock_seconds(),
                     m_play.hints_used(), m_in_play, play_address);
}

}  // namespace gridlark
