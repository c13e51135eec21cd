/*
 * Tests format_ipuz, which turns a finished grid, its word list and a PuzzleNumber into ipuz JSON
 * text, and PuzzleNumber itself. The JSON is parsed back with nlohmann::json and compared cell by
 * cell with the grid, and its words, title, number and language fields are checked. PuzzleNumber
 * gives a Windows-1252 label for each language and parses user text into a number within a fixed
 * range.
 */
#include "core/files/ipuz_format.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/cp1252.h"
#include "tests/support/grid_text.h"

namespace gridlark {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// CAT and ZOO across, CAR down, an accented E at the far corner, one cell left free.
Grid small_grid() {
  // Text row 0 becomes y 1, which is why solution[0][2] below holds the T of CAT.
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0] = "CAT00000000000000000";
  rows[1] = "A0000000000000000000";
  rows[2] = "R0ZOO000000000000000";
  rows[19] = "0000000000000000000\xC9";
  Grid grid = grid_from_text(rows);
  // Set after parsing, at x 10 and y 10, so the board has exactly one free cell.
  grid.at(10, 10) = kFreeCell;
  return grid;
}

TEST(IpuzFormat, IsAFillPuzzleWhoseBoardAndSolutionMatchTheGridCellForCell) {
  const Grid grid = small_grid();
  const json ipuz = json::parse(format_ipuz(grid, {"ZOO", "CAT", "CAR"}, PuzzleNumber(48213, "En")));

  EXPECT_EQ(ipuz.at("version"), "http://ipuz.org/v2");
  EXPECT_EQ(ipuz.at("kind"), json::array({"http://ipuz.org/fill#1"}));
  EXPECT_EQ(ipuz.at("dimensions"), json({{"width", 20}, {"height", 20}}));
  const json& board = ipuz.at("puzzle");
  const json& solution = ipuz.at("solution");
  ASSERT_EQ(board.size(), 20u);
  ASSERT_EQ(solution.size(), 20u);
  // Grid coordinates run from 1 to 20 while JSON rows and columns start at 0, hence the minus one
  // on each.
  for (int y = 1; y <= 20; ++y) {
    const auto row = static_cast<std::size_t>(y - 1);
    ASSERT_EQ(board[row].size(), 20u);
    ASSERT_EQ(solution[row].size(), 20u);
    for (int x = 1; x <= 20; ++x) {
      const auto col = static_cast<std::size_t>(x - 1);
      const char cell = grid.at(x, y);
      SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
      // Blocked cells are # on both boards and free cells are 0 on both; a letter is 0 on the
      // board and, converted from Windows-1252 to UTF-8, the solution entry.
      if (is_blocked(cell)) {
        EXPECT_EQ(board[row][col], "#");
        EXPECT_EQ(solution[row][col], "#");
      } else if (is_free(cell)) {
        EXPECT_EQ(board[row][col], 0);
        EXPECT_EQ(solution[row][col], 0);
      } else {
        EXPECT_EQ(board[row][col], 0);
        EXPECT_EQ(solution[row][col], cp1252_to_utf8(std::string(1, cell)));
      }
    }
  }
  EXPECT_EQ(solution[0][2], "T");
  EXPECT_EQ(solution[19][19], "\u00C9") << "letters are written as UTF-8";
}

TEST(IpuzFormat, CarriesTheSortedWordsTheNumberAndTheLanguage) {
  struct Case {
    const char* language;
    const char* title;
    const char* tag;
  };
  for (const Case& c : {Case{"En", "Gridlark No 7 \u00B7 EN", "en"}, Case{"Fr", "Grillemots N\u00B0 7 \u00B7 FR", "fr"}}) {
    // Words are passed unsorted, with a lowercase duplicate of CAT and an accented word; they come
    // back sorted by bytes, CAT and cat both kept.
    const json ipuz = json::parse(format_ipuz(small_grid(), {"ZOO", "cat", "CAT", "CAR", "\xC9T\xC9"},
                                              PuzzleNumber(7, c.language)));
    EXPECT_EQ(ipuz.at("title"), c.title);
    EXPECT_EQ(ipuz.at(std::string(kIpuzNumberField)), 7);
    EXPECT_EQ(ipuz.at(std::string(kIpuzLanguageField)), c.tag);
    EXPECT_THAT(ipuz.at(std::string(kIpuzWordsField)).get<std::vector<std::string>>(),
                ElementsAre("CAR", "CAT", "ZOO", "cat", "\u00C9T\u00C9"));
  }
}

TEST(IpuzFormat, TheSamePuzzleGivesTheSameBytes) {
  // Only the order of the words differs, and sorting removes that difference, so the bytes are
  // equal.
  EXPECT_EQ(format_ipuz(small_grid(), {"CAT", "ZOO"}, PuzzleNumber(1, "En")),
            format_ipuz(small_grid(), {"ZOO", "CAT"}, PuzzleNumber(1, "En")));
}

TEST(PuzzleNumber, LabelNamesTheNumberAndTheLanguage) {
  EXPECT_EQ(PuzzleNumber(48213, "En").label(), "No 48213 \xB7 EN");
  EXPECT_EQ(PuzzleNumber(48213, "Fr").label(), "N\xB0 48213 \xB7 FR");
  EXPECT_EQ(PuzzleNumber(5, "").label(), "No 5 \xB7 EN") << "any language but Fr is English";
}

TEST(PuzzleNumber, ParsesOnlyWholeNumbersInRange) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> value;
  };
  // Blanks around the digits are allowed but not between them; 0, anything from 1000000000 up, a
  // twenty-digit number, a sign or a trailing letter gives no value.
  const Case cases[] = {
      {"48213", 48213},  {" 12 ", 12},       {"1", 1},           {"999999999", 999999999},
      {"0", std::nullopt}, {"1000000000", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt},
      {"-3", std::nullopt},  {"12a", std::nullopt},      {"4 2", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PuzzleNumber::parse(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace gridlark
