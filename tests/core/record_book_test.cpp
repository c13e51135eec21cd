/*
 * Checks how the record of play counts puzzles and how the shareable result line is written. A
 * RecordBook is told each start and solve of a puzzle identified by a key built from its number,
 * language and day, or from a digest when it has no number. It counts a key once, keeps totals per
 * level and for daily puzzles, follows the streak of days solved, and forgets its oldest puzzles
 * past a cap. The record also goes through format_record and read_record, so the counts must
 * survive a save and a load. result_text builds the line from the number, level, time and hints,
 * with an optional link line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/player_record.h"
#include "core/play/record_book.h"
#include "core/shell/result_text.h"
#include "core/shell/texts.h"

namespace gridlark {
namespace {

// The key gets an empty digest, since a numbered puzzle is keyed by its number, language and
// optional day.
RecordedIdentity numbered(std::uint32_t number, Difficulty level, std::optional<CalendarDate> day = std::nullopt,
                          const char* language = "En") {
  return {record_key(PuzzleNumber(number, language), "", day), level, day};
}

// A Medium puzzle numbered 100 plus the day of the month. For example, day 11 becomes 111. The
// same day in another language has the same number but a different key.
RecordedIdentity day_puzzle(CalendarDate day, const char* language = "En") {
  return numbered(100 + static_cast<std::uint32_t>(day.day), Difficulty::Medium, day, language);
}

// The digest only names an unnumbered puzzle. The day is appended as eight digits, year then month
// then day.
TEST(RecordKey, NamesAPuzzleByItsNumberAndLanguageItsDayOrItsDigest) {
  EXPECT_EQ(record_key(PuzzleNumber(48213, "En"), "0123456789abcdef"), "48213-En");
  EXPECT_EQ(record_key(PuzzleNumber(48213, "Fr"), "0123456789abcdef", CalendarDate{2025, 3, 14}), "48213-Fr-20250314");
  EXPECT_EQ(record_key(PuzzleNumber::unnumbered("En"), "0123456789abcdef"), "#0123456789abcdef");
}

// A puzzle counts once: restored (started again), undone and solved again, solved again in
// another session; a solve of a puzzle never seen started counts its start too.
TEST(RecordBook, EachPuzzleCountsOnceHoweverOftenItComesBack) {
  RecordBook book;
  EXPECT_TRUE(book.note_started(numbered(1, Difficulty::Easy)));
  EXPECT_FALSE(book.note_started(numbered(1, Difficulty::Easy))) << "restored";
  EXPECT_TRUE(book.note_solved(numbered(1, Difficulty::Easy), 300, 2));
  // The first solve's 300 seconds and 2 hints stand. The later, faster solve does not replace
  // them.
  EXPECT_FALSE(book.note_solved(numbered(1, Difficulty::Easy), 100, 0)) << "undone and solved again";
  EXPECT_FALSE(book.note_started(numbered(1, Difficulty::Easy))) << "reopened after the solve";
  EXPECT_TRUE(book.note_started(numbered(1, Difficulty::Easy, std::nullopt, "Fr"))) << "the other language's";
  EXPECT_TRUE(book.note_solved(numbered(2, Difficulty::Easy), 200, 0)) << "never seen started";
  EXPECT_TRUE(book.note_started(numbered(3, Difficulty::Hard)));
  EXPECT_TRUE(book.note_solved(numbered(4, Difficulty::Easy), 120, 0));
  EXPECT_TRUE(book.note_solved(numbered(5, Difficulty::Easy), 500, 1));
  // An unnumbered puzzle is keyed by "#" and its digest. Difficulty::Any puts it in no level row.
  EXPECT_TRUE(book.note_solved(RecordedIdentity{record_key(PuzzleNumber::unnumbered("En"), "ab12"), Difficulty::Any, {}},
                               50, 0))
      << "an ungraded puzzle counts in no level";

  // Again after a save and a load.
  RecordBook reloaded(*read_record(format_record(book.record())));
  // Puzzle 4 was already solved before the save, so the reload still knows it.
  EXPECT_FALSE(reloaded.note_solved(numbered(4, Difficulty::Easy), 10, 0));

  const RecordSummary summary = reloaded.summary({2025, 3, 14});
  const RowFigures& easy = summary.row(RecordRow::Easy);
  // Easy starts are 1 in English and in French, plus 2, 4 and 5, counted when solved unseen, which
  // makes 5. Four are solved, and only 2 and 4 used no hints.
  EXPECT_EQ(easy.started, 5);
  EXPECT_EQ(easy.solved, 4);
  EXPECT_EQ(easy.solved_without_hints, 2);
  EXPECT_EQ(easy.best_seconds, 120);
  EXPECT_EQ(easy.median_seconds, (200 + 300) / 2) << "of 120, 200, 300, 500";
  EXPECT_EQ(summary.row(RecordRow::Hard).started, 1);
  // With no Hard solves there are no times, so the median is empty.
  EXPECT_EQ(summary.row(RecordRow::Hard).median_seconds, std::nullopt);
  EXPECT_EQ(summary.row(RecordRow::Medium).started, 0);
  EXPECT_EQ(summary.row(RecordRow::Daily).started, 0);
  EXPECT_EQ(summary.solves_of(Difficulty::Easy), (std::vector<std::int64_t>{300, 200, 120, 500})) << "in solve order";
  EXPECT_TRUE(summary.solves_of(Difficulty::Hard).empty());
  EXPECT_FALSE(summary.empty());
  EXPECT_TRUE(RecordBook().summary({2025, 3, 14}).empty());
}

TEST(RecordBook, ADaysPuzzleCountsInItsLevelAndInTheDaysRow) {
  RecordBook book;
  book.note_started(numbered(9, Difficulty::Hard, CalendarDate{2025, 3, 15}));
  book.note_solved(numbered(9, Difficulty::Hard, CalendarDate{2025, 3, 15}), 900, 0);
  // Without the day the key differs, so this counts as a second Hard solve but not as a daily one.
  book.note_solved(numbered(9, Difficulty::Hard), 700, 0);  // the same number opened as a number
  const RecordSummary summary = book.summary({2025, 3, 15});
  EXPECT_EQ(summary.row(RecordRow::Hard).solved, 2);
  EXPECT_EQ(summary.row(RecordRow::Daily).solved, 1);
  EXPECT_EQ(summary.row(RecordRow::Daily).best_seconds, 900);
  EXPECT_EQ(summary.row(RecordRow::Daily).median_seconds, 900);
}

// The streak over the days' puzzles solved, as it stands on the day the window is opened.
TEST(RecordBook, TheStreakFollowsTheDaysOfThePuzzlesSolved) {
  struct Solve {
    CalendarDate day;
    const char* language;
  };
  struct Case {
    const char* what;
    std::vector<Solve> solves;
    CalendarDate today;
    int current;
    int longest;
  };
  const std::vector<Case> cases = {
      {"three days in a row", {{{2025, 3, 10}, "En"}, {{2025, 3, 11}, "En"}, {{2025, 3, 12}, "En"}}, {2025, 3, 12}, 3, 3},
      {"it still stands the next day", {{{2025, 3, 10}, "En"}, {{2025, 3, 11}, "En"}}, {2025, 3, 12}, 2, 2},
      {"a day without its puzzle breaks it", {{{2025, 3, 10}, "En"}, {{2025, 3, 11}, "En"}}, {2025, 3, 13}, 0, 2},
      {"a missed day starts a new one",
       {{{2025, 3, 10}, "En"}, {{2025, 3, 11}, "En"}, {{2025, 3, 13}, "En"}},
       {2025, 3, 13},
       1,
       2},
      {"across a year's end",
       {{{2024, 12, 30}, "En"}, {{2024, 12, 31}, "En"}, {{2025, 1, 1}, "En"}},
       {2025, 1, 1},
       3,
       3},
      {"across a leap day", {{{2024, 2, 28}, "En"}, {{2024, 2, 29}, "En"}, {{2024, 3, 1}, "En"}}, {2024, 3, 1}, 3, 3},
      {"the other language's puzzle of the same day counts the day once",
       {{{2025, 3, 10}, "En"}, {{2025, 3, 10}, "Fr"}, {{2025, 3, 11}, "Fr"}},
       {2025, 3, 11},
       2,
       2},
      {"a clock set back neither breaks nor extends it",
       {{{2025, 3, 10}, "En"}, {{2025, 3, 11}, "En"}, {{2025, 3, 2}, "En"}},
       {2025, 3, 2},
       2,
       2},
      {"and the clock put right goes on with it",
       {{{2025, 3, 10}, "En"}, {{2025, 3, 11}, "En"}, {{2025, 3, 2}, "En"}, {{2025, 3, 12}, "En"}},
       {2025, 3, 12},
       3,
       3},
      {"the longest run is kept", {{{2025, 3, 1}, "En"}, {{2025, 3, 2}, "En"}, {{2025, 3, 3}, "En"}, {{2025, 3, 9}, "En"}},
       {2025, 3, 9},
       1,
       3},
  };
  // Each case starts a new book. The extra solve of the same day's puzzle must leave the streak as
  // it was.
  for (const Case& c : cases) {
    RecordBook book;
    for (const Solve& solve : c.solves) {
      book.note_started(day_puzzle(solve.day, solve.language));
      book.note_solved(day_puzzle(solve.day, solve.language), 60, 0);
      book.note_solved(day_puzzle(solve.day, solve.language), 60, 0);  // solved again: no change
    }
    const RecordSummary summary = book.summary(c.today);
    EXPECT_EQ(summary.current_streak, c.current) << c.what;
    EXPECT_EQ(summary.longest_streak, c.longest) << c.what;
    // The streak is worked out again from a saved and reloaded record.
    EXPECT_EQ(RecordBook(*read_record(format_record(book.record()))).summary(c.today).current_streak, c.current)
        << c.what << ", after a save and a load";
  }
  EXPECT_EQ(RecordBook().note_solved(numbered(5, Difficulty::Easy), 10, 0), true);
  EXPECT_EQ(RecordBook().summary({2025, 3, 9}).current_streak, 0);
}

// Past kMostPuzzlesKept puzzles the oldest are forgotten, but the totals go on counting and
// the chart keeps the last solves.
TEST(RecordBook, AFullRecordForgetsItsOldestPuzzlesButNotItsTotals) {
  RecordBook book;
  // 250 more puzzles than the cap, each solved in i seconds with i % 2 hints, so the even-numbered
  // ones are hint-free.
  const int solves = static_cast<int>(kMostPuzzlesKept) + 250;
  for (int i = 1; i <= solves; ++i) {
    book.note_started(numbered(static_cast<std::uint32_t>(i), Difficulty::Medium));
    book.note_solved(numbered(static_cast<std::uint32_t>(i), Difficulty::Medium), i, i % 2);
  }
  EXPECT_EQ(book.record().puzzles.size(), kMostPuzzlesKept);
  // The first 250 keys were dropped, so the oldest kept is 251.
  EXPECT_EQ(book.record().puzzles.front().key, "251-En");
  const auto bytes = format_record(book.record());
  EXPECT_LT(bytes.size(), kLargestRecordFile);
  ASSERT_TRUE(read_record(bytes).has_value());

  const RecordSummary summary = book.summary({2025, 3, 14});
  EXPECT_EQ(summary.row(RecordRow::Medium).started, solves);
  EXPECT_EQ(summary.row(RecordRow::Medium).solved, solves);
  EXPECT_EQ(summary.row(RecordRow::Medium).solved_without_hints, solves / 2);
  // The best time of 1 second comes from a forgotten puzzle, so the totals outlive the kept list.
  EXPECT_EQ(summary.row(RecordRow::Medium).best_seconds, 1);
  // The median covers the kept puzzles only. With 1000 values from 251 to 1250, it averages the
  // 500th and 501st, 750 and 751.
  EXPECT_EQ(summary.row(RecordRow::Medium).median_seconds, (750 + 751) / 2) << "of the 1000 remembered: 251 to 1250";
  ASSERT_EQ(summary.solves_of(Difficulty::Medium).size(), kChartedSolves);
  // The chart keeps the last kChartedSolves times in solve order, and each time equals its
  // puzzle's number.
  EXPECT_EQ(summary.solves_of(Difficulty::Medium).front(), solves - static_cast<int>(kChartedSolves) + 1);
  EXPECT_EQ(summary.solves_of(Difficulty::Medium).back(), solves);
}

TEST(ResultText, NamesThePuzzleItsLevelTimeAndHintsInBothLanguages) {
  struct Case {
    const char* language;
    PuzzleNumber number;
    Difficulty level;
    std::int64_t seconds;
    int hints;
    std::optional<CalendarDate> day;
    const char* utf8;
  };
  const std::vector<Case> cases = {
      {"En", PuzzleNumber(48213, "En"), Difficulty::Hard, 754, 0, {}, "Gridlark No 48213 · EN · Hard · 12:34 · 0 hints"},
      {"En", PuzzleNumber(48213, "En"), Difficulty::Easy, 3725, 1, {}, "Gridlark No 48213 · EN · Easy · 1:02:05 · 1 hint"},
      {"En", PuzzleNumber(77, "En"), Difficulty::Medium, 65, 2, CalendarDate{2025, 3, 14},
       "Gridlark 2025-03-14 · No 77 · EN · Medium · 1:05 · 2 hints"},
      {"Fr", PuzzleNumber(48213, "Fr"), Difficulty::Hard, 754, 0, {}, "Grillemots N° 48213 · FR · Difficile · 12:34 · 0 indice"},
      {"Fr", PuzzleNumber(77, "Fr"), Difficulty::Easy, 5, 1, CalendarDate{2025, 3, 4},
       "Grillemots 04/03/2025 · N° 77 · FR · Facile · 0:05 · 1 indice"},
      {"Fr", PuzzleNumber(77, "Fr"), Difficulty::Medium, 5, 3, {}, "Grillemots N° 77 · FR · Moyen · 0:05 · 3 indices"},
      {"Fr", PuzzleNumber(48213, "En"), Difficulty::Hard, 754, 0, {}, "Grillemots No 48213 · EN · Difficile · 12:34 · 0 indice"},
      {"En", PuzzleNumber::unnumbered("En"), Difficulty::Any, 61, 0, {}, "Gridlark EN · 1:01 · 0 hints"},
  };
  for (const Case& c : cases) {
    // Expected lines are written in UTF-8 and passed through cp1252_text before comparing. The
    // cases show that French gives the date as day/month/year and uses "indice" for 0 and 1 hints.
    // The number's own language tag is kept even when the text is in French. An unnumbered puzzle
    // shows no number and no level.
    EXPECT_EQ(result_text(c.language, c.number, c.level, c.seconds, c.hints, c.day), cp1252_text(c.utf8)) << c.utf8;
  }
}

// With the play page's address, the same line comes first and the link to the puzzle follows
// on a line of its own; a puzzle without a number keeps its one line.
TEST(ResultText, TheLinkToThePuzzleFollowsOnASecondLine) {
  constexpr const char* kPage = "https://puzzles.example.net/play/";
  struct Case {
    const char* language;
    PuzzleNumber number;
    std::optional<CalendarDate> day;
    const char* link;  // "" for none
  };
  const std::vector<Case> cases = {
      {"En", PuzzleNumber(48213, "En"), {}, "https://puzzles.example.net/play/#48213-en"},
      {"Fr", PuzzleNumber(48213, "Fr"), {}, "https://puzzles.example.net/play/#48213-fr"},
      {"Fr", PuzzleNumber(77, "En"), CalendarDate{2025, 3, 4}, "https://puzzles.example.net/play/#daily-2025-03-04-en"},
      {"En", PuzzleNumber(999999999, "Fr"), CalendarDate{2028, 2, 29},
       "https://puzzles.example.net/play/#daily-2028-02-29-fr"},
      {"En", PuzzleNumber::unnumbered("En"), {}, ""},
  };
  // The link uses the number's language, not the text's. A daily puzzle is linked by its date. An
  // empty link means the shared text must equal the plain line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string line = result_text(c.language, c.number, Difficulty::Hard, 754, 1, c.day);
    const std::string shared = result_text(c.language, c.number, Difficulty::Hard, 754, 1, c.day, kPage);
    EXPECT_EQ(shared, *c.link ? line + "\n" + c.link : line);
  }
}

}  // namespace
}  // namespace gridlark
