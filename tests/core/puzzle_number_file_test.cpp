/*
 * Tests the puzzle number file, which starts with the number and language lines and ends with a
 * check line tied to the puzzle's text, so reading it against any other puzzle gives no number.
 */
#include "core/files/puzzle_number_file.h"

#include <gtest/gtest.h>

namespace gridlark {
namespace {

constexpr std::string_view kPuzzle = "CAT0\r\n 1 \r\nCAT\r\n";

TEST(PuzzleNumberFile, GivesTheNumberBackForTheSamePuzzleOnly) {
  for (const char* language : {"En", "Fr"}) {
    const PuzzleNumber number(48213, language);
    const std::string file = format_puzzle_number_file(number, kPuzzle);
    EXPECT_EQ(file.substr(0, 11), "48213\r\n" + std::string(language) + "\r\n");
    EXPECT_EQ(read_puzzle_number_file(file, kPuzzle), number);
    EXPECT_EQ(read_puzzle_number_file(file, "DOG0\r\n 1 \r\nDOG\r\n"), std::nullopt)
        << "a number never names another puzzle";
  }
}

TEST(PuzzleNumberFile, ADamagedFileGivesNoNumber) {
  const std::string good = format_puzzle_number_file(PuzzleNumber(7, "Fr"), kPuzzle);
  // The check is the last line: the search starts before the final CRLF to find where that line
  // begins.
  const std::string check = good.substr(good.rfind('\n', good.size() - 3) + 1);
  for (const std::string& damaged :
       {std::string(), std::string("7\r\nFr\r\n"), "x7\r\nFr\r\n" + check, "0\r\nFr\r\n" + check,
        "7\r\nDe\r\n" + check, good.substr(0, good.size() - 4), std::string("\0\0\0", 3)}) {
    EXPECT_EQ(read_puzzle_number_file(damaged, kPuzzle), std::nullopt) << damaged;
  }
}

}  // namespace
}  // namespace gridlark
