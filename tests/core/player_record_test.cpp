/*
 * Checks the player record's text form and its store on disk. read_record turns CRLF bytes into a
 * PlayerRecord or nothing, refusing any record whose rows, streak and remembered puzzles disagree,
 * and format_record writes it back byte for byte; with_line builds damaged variants of a small
 * consistent record. RecordStore loads an absent record as empty without writing, and moves a file
 * that is no record aside under the first free .damaged name before starting afresh. The tests
 * check that such copies, the targets of links and folders under the record's name are never
 * overwritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/player_record.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

// Row fields read started, solved, solved without hints, then best time or '-' for none; the
// streak line gives the current length, the longest, then its day. The rows agree with the puzzle
// lines: the two easy puzzles are both solved, one with 0 in its last field, the faster in 185,
// matching easy=3,2,1,185, while daily counts two starts though only one dated puzzle is
// remembered.
constexpr std::string_view kSmallRecord =
    "Gridlark record 1\r\n"
    "easy=3,2,1,185\r\n"
    "medium=0,0,0,-\r\n"
    "hard=1,0,0,-\r\n"
    "daily=2,1,1,185\r\n"
    "streak=1,4,2025-03-14\r\n"
    "puzzle=48213-En,easy,-,solved,240,2\r\n"
    "puzzle=#0123456789abcdef,hard,-,started,0,0\r\n"
    "puzzle=777-Fr-20250314,easy,2025-03-14,solved,185,0\r\n";

// The small record with one line replaced (line 0 is the header).
std::string with_line(std::size_t index, std::string_view line) {
  // Splits on CRLF; every line of kSmallRecord ends in one, so find always succeeds before rest
  // runs out. index must be below nine, the number of lines.
  std::vector<std::string> lines;
  std::string_view rest = kSmallRecord;
  while (!rest.empty()) {
    const auto end = rest.find("\r\n");
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end + 2);
  }
  lines[index] = line;
  std::string bytes;
  for (const auto& each : lines) bytes += each + "\r\n";
  return bytes;
}

TEST(PlayerRecordFile, ARecordReadsAsWrittenAndWritesBackByteForByte) {
  const auto record = read_record(kSmallRecord);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->row(RecordRow::Easy), (RowTotals{3, 2, 1, 185}));
  EXPECT_EQ(record->row(RecordRow::Medium), (RowTotals{}));
  EXPECT_EQ(record->row(RecordRow::Daily), (RowTotals{2, 1, 1, 185}));
  EXPECT_EQ(record->streak, (DailyStreak{1, 4, CalendarDate{2025, 3, 14}}));
  ASSERT_EQ(record->puzzles.size(), 3U);
  EXPECT_EQ(record->puzzles[1], (RecordedPuzzle{"#0123456789abcdef", Difficulty::Hard, std::nullopt, false, 0, 0}));
  EXPECT_EQ(record->puzzles[2],
            (RecordedPuzzle{"777-Fr-20250314", Difficulty::Easy, CalendarDate{2025, 3, 14}, true, 185, 0}));
  // Formatting what was read must give the input back exactly, so field order, '-' markers and
  // line ends are all fixed by the format.
  EXPECT_EQ(format_record(*record), kSmallRecord);

  const PlayerRecord empty;
  // An empty record still writes the header, all four rows and the streak, with no puzzle lines.
  EXPECT_EQ(format_record(empty),
            "Gridlark record 1\r\neasy=0,0,0,-\r\nmedium=0,0,0,-\r\nhard=0,0,0,-\r\ndaily=0,0,0,-\r\n"
            "streak=0,0,-\r\n");
  EXPECT_EQ(read_record(format_record(empty)), empty);
}

TEST(PlayerRecordFile, AnythingButAWholeConsistentRecordIsRefused) {
  struct Damage {
    std::string bytes;
    const char* what;
  };
  const std::string small(kSmallRecord);
  std::string too_many = format_record(PlayerRecord{});
  // kMostPuzzlesKept + 1 puzzle lines after the empty record's text.
  for (std::size_t i = 0; i <= kMostPuzzlesKept; ++i) too_many += "puzzle=" + std::to_string(i) + "-En,easy,-,started,0,0\r\n";
  // Most entries change a single line of the small record through with_line, so the refusal comes
  // from that line. The LF-only case is otherwise the empty record's text, so only its line ends
  // refuse it; the NUL case is built with an explicit length so that the NUL byte is kept.
  const std::vector<Damage> damages = {
      {"", "empty"},
      {small.substr(0, small.size() - 1), "the last line not ended"},
      {small.substr(0, small.size() / 2), "cut in the middle"},
      {with_line(0, "Gridlark record 2"), "another version"},
      {with_line(1, "easy=3,2,1"), "a field missing"},
      {with_line(1, "easy=3,2,1,185,9"), "a field too many"},
      {with_line(1, "easy=3,2,1,185,"), "a trailing comma"},
      {with_line(1, "medium=3,2,1,185"), "rows out of order"},
      {with_line(1, "easy=2,3,1,185"), "more solved than started"},
      {with_line(1, "easy=3,1,2,185"), "more without hints than solved"},
      {with_line(1, "easy=3,2,1,-"), "solves without a best time"},
      {with_line(2, "medium=1,0,0,60"), "a best time without a solve"},
      {with_line(1, "easy=-3,2,1,185"), "a negative count"},
      {with_line(1, "easy= 3,2,1,185"), "a blank"},
      {with_line(1, "easy=3000000000,2,1,185"), "a count past the bound"},
      {with_line(1, "easy=3,2,1,1000000001"), "a time past the bound"},
      {with_line(5, "streak=5,4,2025-03-14"), "a streak longer than the longest"},
      {with_line(5, "streak=1,4,-"), "a streak without its day"},
      {with_line(5, "streak=0,4,2025-03-14"), "a day without a streak"},
      {with_line(5, "streak=1,4,2025-02-30"), "a day that does not exist"},
      {with_line(6, "puzzle=48213-En,extreme,-,solved,240,2"), "an unknown level"},
      {with_line(6, "puzzle=48213-En,Easy,-,solved,240,2"), "a level not as written"},
      {with_line(6, "puzzle=48213 En,easy,-,solved,240,2"), "a key with a blank"},
      {with_line(6, "puzzle=" + std::string(kLongestPuzzleKey + 1, '7') + ",easy,-,solved,240,2"), "a key too long"},
      {with_line(6, "puzzle=,easy,-,solved,240,2"), "an empty key"},
      {with_line(6, "puzzle=777-Fr-20250314,easy,-,solved,240,2"), "a key twice"},
      {with_line(6, "puzzle=48213-En,easy,-,started,240,0"), "a time before the solve"},
      {with_line(6, "puzzle=48213-En,easy,-,done,240,2"), "neither started nor solved"},
      {with_line(6, "total=1"), "an unknown line"},
      {with_line(6, "puzzle=48213-En,medium,-,solved,240,2"), "a puzzle its level's row never counted"},
      {with_line(4, "daily=0,0,0,-"), "a day's puzzle the days' row never counted"},
      {with_line(1, "easy=3,1,1,185"), "more solves remembered than counted"},
      {with_line(1, "easy=3,2,0,185"), "a solve without hints the row does not count"},
      {with_line(1, "easy=3,2,1,200"), "a solve remembered faster than the best time"},
      {too_many, "more puzzles than are kept"},
      {std::string(kLargestRecordFile + 1, 'x'), "over the bound"},
      {"Gridlark record 1\neasy=0,0,0,-\nmedium=0,0,0,-\nhard=0,0,0,-\ndaily=0,0,0,-\nstreak=0,0,-\n", "LF alone"},
      {small + std::string("\0\r\n", 3), "a NUL line"},
  };
  for (const Damage& damage : damages) EXPECT_FALSE(read_record(damage.bytes).has_value()) << damage.what;
}

TEST(RecordStore, AMissingRecordIsEmptyAndASavedOneLoadsBack) {
  TempFolder files;
  const RecordStore store(files.path());
  EXPECT_EQ(store.load(), PlayerRecord{});
  EXPECT_FALSE(std::filesystem::exists(store.path())) << "loading writes nothing";
  const auto record = read_record(kSmallRecord);
  ASSERT_TRUE(store.save(*record));
  EXPECT_EQ(read_file(store.path()), std::string(kSmallRecord));
  EXPECT_EQ(store.load(), *record);
}

// A file that is no record is moved aside whole, never replaced or deleted, and an empty
// record takes its place; a folder under the name is left alone and nothing is saved.
TEST(RecordStore, ADamagedOrOversizedRecordIsKeptAsideAndANewOneStarted) {
  TempFolder files;
  const RecordStore store(files.path());
  // Reads a kept-aside copy by the suffix added to the record's file name.
  const auto aside = [&](const char* suffix) { return read_file(files.path() / (std::string(kRecordFileName) + suffix)); };

  const std::string damaged = with_line(1, "easy=2,3,1,185");
  ASSERT_TRUE(write_file_atomically(store.path(), damaged));
  EXPECT_EQ(store.load(), PlayerRecord{});
  EXPECT_EQ(aside(".damaged"), damaged);
  // The file is moved, not copied: the record's own name is free afterwards.
  EXPECT_FALSE(std::filesystem::exists(store.path()));

  // The small record's valid text padded with kLargestRecordFile newlines, which puts the file
  // over the size bound.
  const std::string oversized = std::string(kSmallRecord) + std::string(kLargestRecordFile, '\n');
  ASSERT_TRUE(write_file_atomically(store.path(), oversized));
  EXPECT_EQ(store.load(), PlayerRecord{});
  EXPECT_EQ(aside(".damaged"), damaged) << "an earlier copy is never replaced";
  // The first copy takes .damaged and later ones are numbered from 2.
  EXPECT_EQ(aside(".damaged-2"), oversized);

  // A valid record saves and loads without anything more being moved aside.
  ASSERT_TRUE(store.save(PlayerRecord{}));
  EXPECT_EQ(store.load(), PlayerRecord{});
  EXPECT_FALSE(std::filesystem::exists(files.path() / (std::string(kRecordFileName) + ".damaged-3")));

  std::filesystem::remove(store.path());
  // A folder under the record's name: load gives an empty record and leaves the folder, and save
  // fails without writing into it.
  std::filesystem::create_directory(store.path());
  EXPECT_EQ(store.load(), PlayerRecord{});
  EXPECT_TRUE(std::filesystem::is_directory(store.path()));
  EXPECT_FALSE(store.save(*read_record(kSmallRecord)));
  EXPECT_TRUE(std::filesystem::is_empty(store.path()));
}

// Where the damaged file cannot be moved aside (every name for it taken), it stays as it is:
// nothing is saved over it.
TEST(RecordStore, ADamagedRecordThatCannotBeMovedAsideIsNeverWrittenOver) {
  TempFolder files;
  const RecordStore store(files.path());
  const std::string damaged = with_line(1, "easy=2,3,1,185");
  ASSERT_TRUE(write_file_atomically(store.path(), damaged));
  // Takes .damaged and .damaged-2 through .damaged-1000, a thousand names; n == 1 gives the
  // unnumbered name.
  for (int n = 1; n <= 1000; ++n) {
    const std::string name = std::string(kRecordFileName) + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
    ASSERT_TRUE(write_file_atomically(files.path() / name, "taken"));
  }
  EXPECT_EQ(store.load(), PlayerRecord{});
  // With nowhere to move the damaged file, saving is refused and its bytes stay.
  EXPECT_FALSE(store.save(*read_record(kSmallRecord)));
  EXPECT_EQ(read_file(store.path()), damaged);

  // Freeing the last numbered name lets the next load move the file there.
  std::filesystem::remove(files.path() / (std::string(kRecordFileName) + ".damaged-1000"));
  EXPECT_EQ(store.load(), PlayerRecord{});
  EXPECT_EQ(read_file(files.path() / (std::string(kRecordFileName) + ".damaged-1000")), damaged);
  EXPECT_TRUE(store.save(*read_record(kSmallRecord))) << "moved aside at last: the name is free";
}

TEST(RecordStore, ALinkThatIsNoRecordMovesAsALinkItsTargetUntouched) {
  TempFolder files;
  const RecordStore store(files.path());
  const auto target = files.path() / "elsewhere.txt";
  ASSERT_TRUE(write_file_atomically(target, "not a record\r\n"));
  // The record's name becomes a link to a file that is no record.
  std::filesystem::create_symlink(target, store.path());
  EXPECT_EQ(store.load(), PlayerRecord{});
  const auto moved = files.path() / (std::string(kRecordFileName) + ".damaged");
  // The link itself is what moves, so its target's bytes stay as written.
  EXPECT_TRUE(std::filesystem::is_symlink(moved));
  EXPECT_EQ(read_file(target), "not a record\r\n");
}

}  // namespace
}  // namespace gridlark
