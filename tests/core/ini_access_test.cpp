/*
 * Tests access_ini_key, which takes a mode, section, key and value as optional texts and answers
 * with a read value, an empty string or an ERROR text. It reads or writes the named file in the
 * given folder, so each test uses its own TempFolder and compares the file's bytes afterwards. The
 * cases cover the order in which arguments are checked, the case of modes, the read buffer and
 * round trips.
 */
#include "core/shell/ini_access.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/files/file_io.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

constexpr std::string_view kIni = "grilmo.ini";
// Two writes into an empty folder produce exactly this text, CR LF ends included, so a byte
// compare shows whether anything was rewritten.
const std::string kSettings = "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n";

using Text = std::optional<std::string_view>;

// A nullopt field is an argument left out; the cases show that a missing argument and an empty one
// draw the same error.
struct CallCase {
  const char* name;
  Text mode;
  Text section;
  Text key;
  Text value;
  const char* result;
};

void PrintTo(const CallCase& c, std::ostream* out) { *out << c.name; }

class IniAccessCalls : public ::testing::TestWithParam<CallCase> {};

// Every call here either fails its checks or does nothing, so the file stays as it was.
TEST_P(IniAccessCalls, AnswerWithoutTouchingTheFile) {
  TempFolder folder;
  ASSERT_TRUE(write_file_atomically(folder.path() / kIni, kSettings));
  const auto& call = GetParam();
  EXPECT_EQ(access_ini_key(folder.path(), kIni, call.mode, call.section, call.key, call.value),
            call.result);
  EXPECT_EQ(read_file(folder.path() / kIni), kSettings);
}

// Checks run mode, then section, then key, then value (for writes only): empty_mode_first gets
// ERROR MODE though all is empty. Modes match in any case but are not trimmed, so " write" and
// "gets" are unknown and answer an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniAccessCalls,
    ::testing::Values(
        CallCase{"no_mode", std::nullopt, "Settings", "Version", "2", "ERROR MODE"},
        CallCase{"empty_mode_first", "", "", "", "", "ERROR MODE"},
        CallCase{"no_section", "write", std::nullopt, "Version", "2", "ERROR Secname"},
        CallCase{"empty_section_before_key", "get", "", std::nullopt, std::nullopt,
                 "ERROR Secname"},
        CallCase{"no_key", "write", "Settings", std::nullopt, "2", "ERROR Keyname"},
        CallCase{"empty_key", "get", "Settings", "", std::nullopt, "ERROR Keyname"},
        CallCase{"write_without_value", "write", "Settings", "Version", std::nullopt,
                 "ERROR KeyValue"},
        CallCase{"write_empty_value", "WRITE", "Settings", "Text language", "",
                 "ERROR KeyValue"},
        CallCase{"unknown_mode", "read", "Settings", "Version", "2", ""},
        CallCase{"mode_with_blank", " write", "Settings", "Version", "2", ""},
        CallCase{"mode_longer_than_get", "gets", "Settings", "Version", std::nullopt, ""}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(access_ini_key, WritesAndReadsInAnyCaseOfMode) {
  TempFolder folder;
  EXPECT_EQ(access_ini_key(folder.path(), kIni, "get", "Settings", "Text language"), "")
      << "no file reads as empty";
  // Both writes go into one file that the first write creates; the keys land in call order under
  // one Settings header, giving kSettings.
  EXPECT_EQ(access_ini_key(folder.path(), kIni, "write", "Settings", "Version", "1.00.18b"), "");
  EXPECT_EQ(access_ini_key(folder.path(), kIni, "WrItE", "Settings", "Text language", "Fr"), "");
  EXPECT_EQ(read_file(folder.path() / kIni), kSettings);

  for (const char* mode : {"get", "GET", "gEt"}) {
    EXPECT_EQ(access_ini_key(folder.path(), kIni, mode, "settings", "TEXT LANGUAGE"), "Fr") << mode;
  }
  // A value passed with get is ignored, and a missing key reads as empty rather than as an error.
  EXPECT_EQ(access_ini_key(folder.path(), kIni, "get", "Settings", "Missing", "ignored"), "");
}

TEST(access_ini_key, ReadsValuesThroughTheHundredCharacterBuffer) {
  struct Case {
    std::string stored;
    std::string read;
  };
  // At most 99 characters come back, so 150 stored read as 99. A value beginning with Failed in
  // that case reads as empty, while failed or Faile come back as stored. Quotes are removed and
  // the blanks inside them trimmed.
  const Case cases[] = {
      {"Failed", ""},
      {"Failed to load", ""},
      {"failed", "failed"},
      {"Faile", "Faile"},
      {"", ""},
      {"\"Fr  \"", "Fr"},
      {"\"\tFr \"", "Fr"},
      {std::string(98, 'x'), std::string(98, 'x')},
      {std::string(99, 'x'), std::string(99, 'x')},
      {std::string(150, 'x'), std::string(99, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TempFolder folder;
    ASSERT_TRUE(write_file_atomically(folder.path() / kIni, "[Settings]\r\nKey=" + c.stored + "\r\n"));
    EXPECT_EQ(access_ini_key(folder.path(), kIni, "get", "Settings", "Key"), c.read);
  }
}

// Whatever a value looks like in the file, writing back what was read changes nothing that
// the next read sees: a language read as English is never saved as French.
TEST(access_ini_key, AValueWrittenBackReadsAsItWasRead) {
  struct Case {
    std::string stored;
    std::string read;
  };
  const Case cases[] = {{"Fr", "Fr"},         {"\"Fr \"", "Fr"}, {"' Fr'", "Fr"},
                        {"\"Fr\t\"", "Fr"}, {"  En  ", "En"},    {"\"\"Fr\"\"", "\"Fr\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    TempFolder folder;
    ASSERT_TRUE(write_file_atomically(folder.path() / kIni,
                                      "[Settings]\r\nText language=" + c.stored + "\r\n"));
    const std::string first = access_ini_key(folder.path(), kIni, "get", "Settings", "Text language");
    EXPECT_EQ(first, c.read);
    access_ini_key(folder.path(), kIni, "write", "Settings", "Text language", first);
    EXPECT_EQ(access_ini_key(folder.path(), kIni, "get", "Settings", "Text language"), c.read);
  }
  TempFolder folder;
  // Blanks and tabs alone count as an empty value, so the write is refused before any file is
  // created.
  EXPECT_EQ(access_ini_key(folder.path(), kIni, "write", "Settings", "Text language", " \t "),
            "ERROR KeyValue");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / kIni));
}

TEST(access_ini_key, AWriteThatCannotBeDoneGoesUnnoticed) {
  TempFolder folder;
  const auto missing = folder.path() / "missing";
  // The folder is not created, yet the answer is the same empty string that a write which succeeds
  // gives.
  EXPECT_EQ(access_ini_key(missing, kIni, "write", "Settings", "Version", "1.00.18b"), "");
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(access_ini_key(missing, kIni, "get", "Settings", "Version"), "");
}

}  // namespace
}  // namespace gridlark
