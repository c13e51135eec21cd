/*
 * Tests IniFile, which reads a key from one settings file with a default and writes a key by
 * rewriting the whole file. Reads follow the rules of hand-written Windows settings files: names
 * compared without case or surrounding blanks, comments, quotes and a 99-character cap. Writes
 * replace a key in place or add it to its section or a new one, keep every other line byte for
 * byte, and refuse when the file cannot be read or the names are empty. Each test checks the exact
 * bytes with read_file.
 */
#include "core/files/ini_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "core/files/file_io.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

// A settings file edited by hand: comments, blank lines, odd spacing and case, quotes,
// repeated names, Windows-1252 bytes.
const std::string kHandMade =
    "; Gridlark settings\r\n"
    "Version=outside any section\r\n"
    "\r\n"
    "[Window]\r\n"
    "Left=120\r\n"
    "\r\n"
    "  [ settings ]  \r\n"
    "  VERSION  =  1.00.17  \r\n"
    ";Text language=De\r\n"
    "Text language=Fr\r\n"
    "Quoted=\"  two blanks  \"\r\n"
    "Single='x'\r\n"
    "Half=\"x\r\n"
    "Empty=\r\n"
    "Bare line\r\n"
    "Name=\xC9milie \xE0 l'\xE9t\xE9\r\n"
    "Long=" + std::string(120, 'L') + "\r\n"
    "Text language=En\r\n"
    "\r\n"
    "[Settings]\r\n"
    "Only here=second section\r\n";

struct ReadCase {
  const char* name;
  const char* section;
  const char* key;
  std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class IniFileReads : public ::testing::TestWithParam<ReadCase> {};

// Every case reads with Failed as the default, so an expected Failed means the key was not found.
TEST_P(IniFileReads, FindsValuesAsWindowsDoes) {
  TempFolder folder;
  const IniFile ini(folder.path() / "grilmo.ini");
  ASSERT_TRUE(write_file_atomically(ini.path(), kHandMade));
  EXPECT_EQ(ini.read(GetParam().section, GetParam().key, "Failed"), GetParam().expected);
}

// Only the first section of a name is searched and its first matching key wins, so the later Text
// language=En and the second [Settings] are never seen. Lines before any header, lines starting
// with a semicolon and lines without an equals sign hold no key. One pair of matching quotes is
// removed with the blanks inside kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileReads,
    ::testing::Values(
        ReadCase{"names_without_case_or_blanks", "Settings", "Version", "1.00.17"},
        ReadCase{"mixed_case_request", "SETTINGS", "text LANGUAGE", "Fr"},
        ReadCase{"blanks_around_request", " Settings ", " Text language ", "Fr"},
        ReadCase{"comment_is_no_key", "Settings", ";Text language", "Failed"},
        ReadCase{"missing_section", "Language", "Text language", "Failed"},
        ReadCase{"missing_key", "Settings", "Colour", "Failed"},
        ReadCase{"key_of_another_section", "Window", "Version", "Failed"},
        ReadCase{"other_section", "window", "left", "120"},
        ReadCase{"only_the_first_section_counts", "Settings", "Only here", "Failed"},
        ReadCase{"line_without_equals_is_no_key", "Settings", "Bare line", "Failed"},
        ReadCase{"empty_value", "Settings", "Empty", ""},
        ReadCase{"quotes_removed_blanks_kept", "Settings", "Quoted", "  two blanks  "},
        ReadCase{"single_quotes_removed", "Settings", "Single", "x"},
        ReadCase{"unmatched_quote_kept", "Settings", "Half", "\"x"},
        ReadCase{"windows_1252_bytes", "Settings", "Name", "\xC9milie \xE0 l'\xE9t\xE9"},
        ReadCase{"long_value_cut_to_99", "Settings", "Long", std::string(99, 'L')},
        ReadCase{"empty_key_name", "Settings", "", "Failed"},
        ReadCase{"empty_section_name", " ", "Version", "Failed"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(IniFile, ReadsTheDefaultWhenThereIsNoFile) {
  TempFolder folder;
  EXPECT_EQ(IniFile(folder.path() / "grilmo.ini").read("Settings", "Version", "Failed"), "Failed");
  EXPECT_EQ(IniFile(folder.path() / "no" / "grilmo.ini").read("Settings", "Version", "none  "),
            "none")
      << "the default loses its trailing blanks";
  EXPECT_EQ(IniFile(folder.path()).read("Settings", "Version", "Failed"), "Failed")
      << "a folder is no settings file";
  // The default is cut to 99 characters, as a stored value is.
  EXPECT_EQ(IniFile(folder.path() / "x").read("S", "K", std::string(150, 'd')).size(), 99u);
}

TEST(IniFile, ReadsEveryKindOfLineEnd) {
  // The last line has no line end at all, and a lone CR must split lines just as LF and CR LF do.
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    TempFolder folder;
    const IniFile ini(folder.path() / "grilmo.ini");
    ASSERT_TRUE(write_file_atomically(
        ini.path(), "[Other]" + end + "Version=0" + end + "[Settings]" + end + "Version=1.00.18b" +
                        end + "Text language=En"));
    EXPECT_EQ(ini.read("Settings", "Version", "Failed"), "1.00.18b");
    EXPECT_EQ(ini.read("Settings", "Text language", "Failed"), "En");
  }
}

TEST(IniFile, CreatesTheFileWithKeysInTheOrderOfWriting) {
  TempFolder folder;
  const IniFile ini(folder.path() / "grilmo.ini");
  ASSERT_TRUE(ini.write("Settings", "Version", "1.00.18b"));
  ASSERT_TRUE(ini.write("Settings", "Text language", "Fr"));
  EXPECT_EQ(read_file(ini.path()), "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n");

  // Section and key are named here in another case; the existing lines are matched, and writing an
  // unchanged value leaves the bytes as they were.
  ASSERT_TRUE(ini.write("settings", "TEXT LANGUAGE", "En"));
  ASSERT_TRUE(ini.write("Settings", "Version", "1.00.18b"));
  EXPECT_EQ(read_file(ini.path()), "[Settings]\r\nVersion=1.00.18b\r\nText language=En\r\n")
      << "values are replaced in place, under the names as the file spells them";
}

TEST(IniFile, LeavesEveryOtherLineAsItWas) {
  TempFolder folder;
  const IniFile ini(folder.path() / "grilmo.ini");
  const std::string before =
      "; Gridlark\r\n"
      "[Window]\r\n"
      "Left = 120\r\n"
      "\r\n"
      "[Settings]\r\n"
      "; the language of the window texts\r\n"
      "  text language = Fr  \r\n"
      "Player=\xC9milie\r\n"
      "\r\n"
      "\r\n"
      "[Scores]\r\n"
      "Best=12";
  ASSERT_TRUE(write_file_atomically(ini.path(), before));

  // A replaced line loses its surrounding blanks but keeps the file's spelling of the name. A new
  // key goes after the last non-blank line of its section, before the blank lines that close it.
  // The unterminated Best line first gets CR LF before Last is added, and an unknown section is
  // appended at the end.
  ASSERT_TRUE(ini.write("SETTINGS", "Text language", "En"));
  ASSERT_TRUE(ini.write("Settings", "Version", "1.00.18b"));
  ASSERT_TRUE(ini.write("Scores", "Last", "7"));
  ASSERT_TRUE(ini.write("Sounds", "On", "0"));
  EXPECT_EQ(read_file(ini.path()),
            "; Gridlark\r\n"
            "[Window]\r\n"
            "Left = 120\r\n"
            "\r\n"
            "[Settings]\r\n"
            "; the language of the window texts\r\n"
            "text language=En\r\n"
            "Player=\xC9milie\r\n"
            "Version=1.00.18b\r\n"
            "\r\n"
            "\r\n"
            "[Scores]\r\n"
            "Best=12\r\n"
            "Last=7\r\n"
            "[Sounds]\r\n"
            "On=0\r\n");
}

TEST(IniFile, KeepsTheLineEndsOfAnLfFile) {
  TempFolder folder;
  const IniFile ini(folder.path() / "grilmo.ini");
  ASSERT_TRUE(write_file_atomically(ini.path(), "[Settings]\nText language=Fr\n\n[Other]\nA=1\n"));
  ASSERT_TRUE(ini.write("Settings", "Text language", "En"));
  ASSERT_TRUE(ini.write("Settings", "Version", "1.00.18b"));
  EXPECT_EQ(read_file(ini.path()),
            "[Settings]\nText language=En\nVersion=1.00.18b\r\n\n[Other]\nA=1\n")
      << "lines read stay as they were; only the added line ends with CR LF";
}

TEST(IniFile, AFailedWriteChangesNothing) {
  TempFolder folder;
  // The missing folder is not created; the write reports failure and nothing appears on disk.
  EXPECT_FALSE(IniFile(folder.path() / "missing" / "grilmo.ini").write("Settings", "Version", "1"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));

  std::filesystem::create_directory(folder.path() / "grilmo.ini");
  EXPECT_FALSE(IniFile(folder.path() / "grilmo.ini").write("Settings", "Version", "1"))
      << "a file that cannot be read is not replaced";

  const IniFile ini(folder.path() / "kept.ini");
  ASSERT_TRUE(write_file_atomically(ini.path(), "[Settings]\r\nVersion=1\r\n"));
  // An empty section name or a key name of blanks alone is refused, and the file keeps its bytes.
  EXPECT_FALSE(ini.write("", "Version", "2"));
  EXPECT_FALSE(ini.write("Settings", "  ", "2"));
  EXPECT_EQ(read_file(ini.path()), "[Settings]\r\nVersion=1\r\n");
}

TEST(IniFile, AWriteIntoAReadOnlyFolderFails) {
  // Permission bits do not stop root, so under root both writes would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders: run by scripts/unprivileged_tests.sh";
  TempFolder folder;
  const IniFile ini(folder.path() / "grilmo.ini");
  ASSERT_TRUE(write_file_atomically(ini.path(), "[Settings]\r\nVersion=1\r\n"));
  ::chmod(folder.path().c_str(), 0555);
  // Both rewriting the existing file and creating a new one are expected to fail while the folder
  // lacks write permission.
  EXPECT_FALSE(ini.write("Settings", "Version", "2"));
  EXPECT_FALSE(IniFile(folder.path() / "new.ini").write("Settings", "Version", "2"));
  ::chmod(folder.path().c_str(), 0755);
  // Write permission was given back before these checks; the old file must be unchanged and no new
  // file left behind.
  EXPECT_EQ(read_file(ini.path()), "[Settings]\r\nVersion=1\r\n");
  EXPECT_FALSE(file_exists(folder.path() / "new.ini"));
}

}  // namespace
}  // namespace gridlark
