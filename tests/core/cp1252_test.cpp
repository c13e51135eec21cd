/*
 * Checks the conversions between the Windows-1252 code page and UTF-8 in both directions. Text the
 * code page cannot hold, and text that is not well-formed UTF-8, must be refused with an empty
 * optional. It also checks the tests for UTF-8 validity and for non-ASCII bytes.
 */
#include "core/files/cp1252.h"

#include <gtest/gtest.h>

namespace gridlark {
namespace {

TEST(Cp1252, RoundTripsEveryDefinedByte) {
  // Byte zero is left out of the loop. The five bytes the code page leaves undefined cannot
  // round-trip, because each of them converts to the same three-byte sequence.
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = cp1252_to_utf8(one);
    const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    if (undefined) {
      EXPECT_EQ(utf8, "\xEF\xBF\xBD") << b;
    } else {
      EXPECT_EQ(utf8_to_cp1252(utf8), one) << b;
    }
  }
}

TEST(Cp1252, ConvertsKnownCharacters) {
  EXPECT_EQ(cp1252_to_utf8("G\xE9n\xE9rer"), "Générer");
  EXPECT_EQ(cp1252_to_utf8("\x80\x9C"), "€œ");
  EXPECT_EQ(utf8_to_cp1252("ŒUF çà"), "\x8C" "UF \xE7\xE0");
}

TEST(Cp1252, RefusesWhatItCannotHold) {
  EXPECT_EQ(utf8_to_cp1252("日本"), std::nullopt) << "no such characters";
  EXPECT_EQ(utf8_to_cp1252("\xE9t\xE9"), std::nullopt) << "not UTF-8";
  EXPECT_EQ(utf8_to_cp1252("\xC3"), std::nullopt) << "truncated sequence";
  EXPECT_EQ(utf8_to_cp1252("\xC0\xAF"), std::nullopt) << "overlong form";
  EXPECT_EQ(utf8_to_cp1252("\xED\xA0\x80"), std::nullopt) << "surrogate";
}

TEST(Cp1252, TellsUtf8AndAsciiApart) {
  EXPECT_TRUE(is_valid_utf8("abc"));
  EXPECT_TRUE(is_valid_utf8("é€"));
  EXPECT_FALSE(is_valid_utf8("\xE9t\xE9"));
  EXPECT_FALSE(has_non_ascii("PLAIN\r\n"));
  EXPECT_TRUE(has_non_ascii("\xE9"));
}

}  // namespace
}  // namespace gridlark
