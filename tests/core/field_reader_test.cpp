/*
 * Checks `read_fields` against a table of texts and the entries each must give. It also checks
 * that numbers and lines written by `print_number_line` and `print_line` read back through
 * `FieldReader` and `read_fields`. The table fixes the splitting rules: CR LF, a lone LF or CR and
 * a comma each end an entry, leading blanks are skipped and trailing ones kept. Quotes keep commas
 * and blanks, anything after a closing quote up to the next separator is dropped, and an unclosed
 * quote takes the rest of the text.
 */
#include "core/files/field_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gridlark {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// `name` becomes the instance's test name through the lambda in the instantiation, so each must be
// unique and made of letters, digits and underscores only.
struct FieldCase {
  const char* name;
  std::string text;
  std::vector<std::string> entries;
};

class FieldReaderCases : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldReaderCases, ReadsEntriesLikeTheClassicReader) {
  EXPECT_EQ(read_fields(GetParam().text), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldReaderCases,
    ::testing::Values(
        FieldCase{"one_word_per_line", "CAT\r\nDOG\r\n", {"CAT", "DOG"}},
        FieldCase{"no_final_line_break", "CAT\r\nDOG", {"CAT", "DOG"}},
        FieldCase{"empty_line_is_an_empty_entry", "CAT\r\n\r\nDOG\r\n", {"CAT", "", "DOG"}},
        FieldCase{"extra_empty_line_at_end", "CAT\r\n\r\n", {"CAT", ""}},
        FieldCase{"comma_separates", "CAT,DOG\r\n", {"CAT", "DOG"}},
        FieldCase{"comma_before_line_end", "CAT,\r\nDOG\r\n", {"CAT", "", "DOG"}},
        FieldCase{"leading_blanks_skipped", "   CAT\r\n\tDOG\r\n", {"CAT", "DOG"}},
        FieldCase{"trailing_blanks_kept", "CAT  \r\n", {"CAT  "}},
        FieldCase{"quotes_keep_commas_and_blanks", "\" A,B \",C\r\n", {" A,B ", "C"}},
        FieldCase{"text_after_closing_quote_dropped", "\"AB\"CD,E\r\n", {"AB", "E"}},
        FieldCase{"unclosed_quote_runs_to_end", "\"AB\r\nCD", {"AB\r\nCD"}},
        FieldCase{"lone_lf_and_cr", "A\nB\rC", {"A", "B", "C"}},
        FieldCase{"empty_text", "", {}},
        FieldCase{"high_bytes_kept", "\xC9T\xC9\r\n", {"\xC9T\xC9"}}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(FieldReader, ReadsNumbersPrintedByTheClassicPrint) {
  std::string out;
  print_number_line(out, 42);
  print_number_line(out, 0);
  print_number_line(out, -7);
  // A number that is not negative gets a blank where a minus sign would stand, and every number is
  // followed by a blank before CR LF.
  EXPECT_EQ(out, " 42 \r\n 0 \r\n-7 \r\n");

  out += "abc\r\n70000\r\n";
  FieldReader reader(out);
  // The blanks around " 42 " do not stop it from reading as a number.
  EXPECT_EQ(reader.next_int16(), 42);
  EXPECT_EQ(reader.next_int16(), 0);
  EXPECT_EQ(reader.next_int16(), -7);
  EXPECT_EQ(reader.next_int16(), std::nullopt) << "not a number";
  // 70000 is above 32767, so it is refused even though it is all digits.
  EXPECT_EQ(reader.next_int16(), std::nullopt) << "out of 16-bit range";
  // Each refused line is still consumed, so after the five lines the reader is at the end and
  // further reads give nullopt.
  EXPECT_TRUE(reader.at_end());
  EXPECT_EQ(reader.next_int16(), std::nullopt);
}

TEST(FieldReader, PrintedLinesReadBack) {
  std::string out;
  for (const char* word : {"ZEBRA", "", "\xC9T\xC9"}) print_line(out, word);
  EXPECT_EQ(out, "ZEBRA\r\n\r\n\xC9T\xC9\r\n");
  EXPECT_THAT(read_fields(out), ElementsAre("ZEBRA", "", "\xC9T\xC9"));
  // A lone line break is one empty entry, while empty text has no entries at all.
  EXPECT_THAT(read_fields("\r\n"), ElementsAre(""));
  EXPECT_THAT(read_fields(""), IsEmpty());
}

}  // namespace
}  // namespace gridlark
