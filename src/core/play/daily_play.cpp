#include "core/play/daily_play.h"

#include "core/files/file_io.h"
#include "core/language.h"

namespace gridlark {

void DailyPlay::start_building(std::optional<CalendarDate> day) {
  m_in_play.reset();
  m_being_built = day;
}

std::filesystem::path DailyPlay::daily_path(std::string_view language_code) const {
  return m_files / daily_file_name(language_code);
}

std::optional<DailySave> DailyPlay::todays_save(std::string_view language_code) const {
  const auto bytes = read_file(daily_path(language_code), kLargestDailyFile);
  if (!bytes) return std::nullopt;
  auto save = read_daily(*bytes, language_code);
  if (!save || save->day != today()) return std::nullopt;
  return save;
}

std::optional<CalendarDate> DailyPlay::day_of(const PuzzleNumber& number, std::string_view puzzle_bytes) const {
  if (!number.numbered()) return std::nullopt;
  const auto bytes = read_file(daily_path(number.language_code()), kLargestDailyFile);
  if (!bytes) return std::nullopt;
  const auto save = read_daily(*bytes, number.language_code());
  if (!save || save->number != number || save->puzzle_bytes != puzzle_bytes) return std::nullopt;
  return save->day;
}

void DailyPlay::save(const PuzzleNumber& number, const std::string& puzzle_bytes, const Progress& progress,
                     bool durable) const {
  if (!m_in_play) return;
  write_file_atomically(daily_path(number.language_code()), format_daily({*m_in_play, number, puzzle_bytes, progress}),
                        durable);
}

std::vector<std::string> DailyPlay::file_names() {
  return {kRecordFileName, daily_file_name(kEnglishCode), daily_file_name(kFrenchCode)};
}

RecordBook& DailyPlay::record() {
  if (!m_record) m_record.emplace(m_record_store.load());
  return *m_record;
}

void DailyPlay::note_started(const RecordedIdentity& puzzle) {
  if (record().note_started(puzzle)) m_record_store.save(record().record());
}

void DailyPlay::note_solved(const RecordedIdentity& puzzle, std::int64_t seconds, int hints) {
  if (record().note_solved(puzzle, seconds, hints)) m_record_store.save(record().record());
}

}  // namespace gridlark
