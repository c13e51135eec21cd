/*
 * Tests puzzle_link, which joins a page and a puzzle's number or day into a link, and
 * read_puzzle_link, which reads a link's fragment back into a number, a day and a language code.
 * Links lowercase the language; an unnumbered puzzle or an empty page gives no link.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/shell/puzzle_link.h"

namespace gridlark {
namespace {

TEST(PuzzleLink, ALinkNamesItsPuzzleAndReadsBackAsIt) {
  constexpr const char* kPage = "http://127.0.0.1:8213/";
  EXPECT_EQ(puzzle_link(kPage, PuzzleNumber(48213, "En")), "http://127.0.0.1:8213/#48213-en");
  EXPECT_EQ(puzzle_link(kPage, PuzzleNumber(911, "Fr"), CalendarDate{2026, 12, 13}),
            "http://127.0.0.1:8213/#daily-2026-12-13-fr");
  EXPECT_EQ(puzzle_link(kPage, PuzzleNumber::unnumbered("En")), "") << "no page can build it";
  EXPECT_EQ(puzzle_link("", PuzzleNumber(1, "En")), "");

  for (const PuzzleNumber& number : {PuzzleNumber(1, "En"), PuzzleNumber(999999999, "Fr")}) {
    for (const std::optional<CalendarDate>& day : {std::optional<CalendarDate>(), std::optional(CalendarDate{2024, 2, 29})}) {
      const std::string link = puzzle_link(kPage, number, day);
      // Only the fragment from '#' on is read back.
      const auto read = read_puzzle_link(link.substr(link.find('#')));
      ASSERT_TRUE(read) << link;
      EXPECT_EQ(read->language_code, number.language_code());
      EXPECT_EQ(read->day, day);
      // A day link carries no number, so it reads back as 0.
      EXPECT_EQ(read->number, day ? 0U : number.value());
    }
  }
}

TEST(PuzzleLink, OnlyWhatALinkHoldsIsRead) {
  struct Case {
    const char* fragment;
    std::uint32_t number;  // 0 for a day or for nothing read
    std::optional<CalendarDate> day;
    const char* language;  // "" when nothing is read
  };
  // The '#' is optional, letter case is ignored and the language comes back as En or Fr; numbers
  // run from 1 to 999999999, a date needs a two-digit month and day and must exist, and any extra
  // or unknown part refuses the link.
  const std::vector<Case> cases = {
      {"#48213-en", 48213, {}, "En"},
      {"48213-FR", 48213, {}, "Fr"},
      {"#999999999-en", 999999999, {}, "En"},
      {"#Daily-2026-12-13-Fr", 0, CalendarDate{2026, 12, 13}, "Fr"},
      {"#daily-2024-02-29-en", 0, CalendarDate{2024, 2, 29}, "En"},
      {"", 0, {}, ""},
      {"#", 0, {}, ""},
      {"#48213", 0, {}, ""},
      {"#48213-de", 0, {}, ""},
      {"#0-en", 0, {}, ""},
      {"#1000000000-en", 0, {}, ""},
      {"#-5-en", 0, {}, ""},
      {"#48 213-en", 0, {}, ""},
      {"#48213-en-", 0, {}, ""},
      {"#daily-2025-02-29-en", 0, {}, ""},
      {"#daily-2026-1-3-en", 0, {}, ""},
      {"#weekly-2026-12-13-en", 0, {}, ""},
      {"#daily--en", 0, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    const auto read = read_puzzle_link(c.fragment);
    // A case expects a reading exactly when it gives a language.
    ASSERT_EQ(read.has_value(), *c.language != '\0');
    if (!read) continue;
    EXPECT_EQ(read->number, c.number);
    EXPECT_EQ(read->day, c.day);
    EXPECT_EQ(read->language_code, c.language);
  }
}

}  // namespace
}  // namespace gridlark
