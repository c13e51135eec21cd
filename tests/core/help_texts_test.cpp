/*
 * Checks the help pages and the About text in both languages. The two every_text overloads flatten
 * each set of texts into one list, so every string can be tested for being non-empty and free of
 * UTF-8 sequences. Further tests compare the languages by counts of paragraphs, rows and credits,
 * match the shortcuts table against the menu's entries, look for the version, licence and home
 * page, and check the credits against the source and font tables parsed from data/README.md.
 */
#include "core/shell/help_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/update/web_commands.h"
#include "core/version.h"

namespace gridlark {
namespace {

// Every per-language loop below goes through these two codes.
const std::vector<std::string_view> kLanguages = {kEnglishCode, kFrenchCode};

// Both the keys and the action of each shortcut row are added, so neither can be left empty or in
// UTF-8.
std::vector<std::string> every_text(const HelpPages& pages) {
  std::vector<std::string> texts = {pages.window_title, pages.how_to_play_title, pages.shortcuts_title,
                                    pages.close_button};
  for (const HelpSection& section : pages.how_to_play) {
    texts.push_back(section.heading);
    texts.insert(texts.end(), section.paragraphs.begin(), section.paragraphs.end());
  }
  for (const KeyTable& table : pages.shortcuts) {
    texts.push_back(table.heading);
    for (const KeyHelp& row : table.rows) texts.insert(texts.end(), {row.keys, row.action});
  }
  return texts;
}

std::vector<std::string> every_text(const AboutText& about) {
  std::vector<std::string> texts = {about.window_title, about.name,         about.summary,
                                    about.copyright,    about.licence,      about.home_page_label,
                                    about.home_page,    about.credits_heading, about.close_button};
  for (const HelpSection& section : about.credits) {
    texts.push_back(section.heading);
    texts.insert(texts.end(), section.paragraphs.begin(), section.paragraphs.end());
  }
  return texts;
}

// Headings and paragraphs are joined with line feeds so a single find can look for a package,
// version or licence anywhere in the credits.
std::string credits(const AboutText& about) {
  std::string all;
  for (const HelpSection& section : about.credits) {
    all += section.heading + "\n";
    for (const std::string& paragraph : section.paragraphs) all += paragraph + "\n";
  }
  return all;
}

// A character missing from Windows-1252 would be left as its UTF-8 bytes: a lead byte
// followed by continuation bytes.
bool holds_utf8_sequence(const std::string& text) {
  // The loop needs two bytes, so an empty or one-byte text returns false. Example: "é" written in
  // UTF-8 is 0xC3 0xA9; 0xC3 lies in 0xC2..0xF4 and 0xA9 in 0x80..0xBF, so it is caught.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF) return true;
  }
  return false;
}

TEST(HelpTexts, EveryTextIsWrittenAndFitsWindows1252) {
  for (const std::string_view language : kLanguages) {
    SCOPED_TRACE(std::string(language));
    // The menu of the same language is passed so the shortcut rows are made from real menu
    // entries.
    for (const std::string& text : every_text(help_pages(language, menu_entries(language, {})))) {
      EXPECT_FALSE(text.empty());
      EXPECT_FALSE(holds_utf8_sequence(text)) << text;
    }
    for (const std::string& text : every_text(about_text(language))) {
      EXPECT_FALSE(text.empty());
      EXPECT_FALSE(holds_utf8_sequence(text)) << text;
    }
  }
}

// A paragraph, a key or a credit added in one language and forgotten in the other.
TEST(HelpTexts, BothLanguagesSayAsMuch) {
  // An empty menu is enough here: only counts and one paragraph are compared.
  const HelpPages english = help_pages(kEnglishCode, {});
  const HelpPages french = help_pages(kFrenchCode, {});
  ASSERT_EQ(english.how_to_play.size(), french.how_to_play.size());
  for (std::size_t i = 0; i < english.how_to_play.size(); ++i)
    EXPECT_EQ(english.how_to_play[i].paragraphs.size(), french.how_to_play[i].paragraphs.size()) << i;
  ASSERT_EQ(english.shortcuts.size(), french.shortcuts.size());
  for (std::size_t i = 0; i < english.shortcuts.size(); ++i)
    EXPECT_EQ(english.shortcuts[i].rows.size(), french.shortcuts[i].rows.size()) << i;
  EXPECT_EQ(about_text(kEnglishCode).credits.size(), about_text(kFrenchCode).credits.size());
  // Guards against both languages handing back the same text.
  EXPECT_NE(english.how_to_play[0].paragraphs[0], french.how_to_play[0].paragraphs[0]);
}

TEST(HelpTexts, TheShortcutsPageNamesEveryShortcutOfTheMenus) {
  for (const std::string_view language : kLanguages) {
    SCOPED_TRACE(std::string(language));
    const std::vector<MenuEntry> menu = menu_entries(language, {});
    const HelpPages pages = help_pages(language, menu);
    ASSERT_EQ(pages.shortcuts.size(), 3u);
    // Of the three tables, the one at index 1 is expected to hold the menu commands' rows.
    const std::vector<KeyHelp>& rows = pages.shortcuts[1].rows;
    std::size_t with_shortcut = 0;
    for (const MenuEntry& entry : menu) {
      if (entry.shortcut.empty()) continue;
      ++with_shortcut;
      const bool named = std::any_of(rows.begin(), rows.end(), [&](const KeyHelp& row) {
        // A row names an entry when the caption begins with the row's action (so a trailing "…" is
        // allowed) and the shortcut begins with the row's first key. For "Ctrl+Shift+Z, Ctrl+Y"
        // that is "Ctrl+Shift+Z"; with no comma, find gives npos and substr keeps all the keys.
        return entry.caption.starts_with(row.action) && entry.shortcut.starts_with(row.keys.substr(0, row.keys.find(',')));
      });
      EXPECT_TRUE(named) << entry.caption;
    }
    // With every entry named, equal counts also mean the table holds no more rows than the menu
    // has shortcut entries.
    EXPECT_EQ(rows.size(), with_shortcut);
  }
  // As a player reads them: no "…" after a caption, the shortcuts of one command side by side.
  const std::vector<KeyHelp> rows = command_key_rows(menu_entries(kEnglishCode, {}));
  for (const KeyHelp& expected : {KeyHelp{"Ctrl+O", "Open puzzle number"}, KeyHelp{"Ctrl+Shift+Z, Ctrl+Y", "Redo"},
                                  KeyHelp{"F1", "How to play"}, KeyHelp{"Ctrl+Q", "Quit"}})
    EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end()) << expected.keys;
}

TEST(HelpTexts, TheHelpAndAboutNameTheVersionAndTheAboutTheLicenceAndHomePage) {
  for (const std::string_view language : kLanguages) {
    SCOPED_TRACE(std::string(language));
    EXPECT_NE(help_pages(language, {}).window_title.find(kAppVersion), std::string::npos);
    const AboutText about = about_text(language);
    // The product name changes with the language; the version follows after one space.
    EXPECT_EQ(about.name, (is_french(language) ? "Grillemots " : "Gridlark ") + std::string(kAppVersion));
    EXPECT_NE(about.licence.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_EQ(about.home_page, builtin_web_addresses().home_page);
  }
}

// The About credits whatever data/README.md lists: each source of the word lists and each
// font by its package's name, with the licences named there, and the version of each
// source that is shipped.
TEST(HelpTexts, TheAboutCreditsEverySourceAndFontThatTheWordListsReadmeRecords) {
  std::ifstream in(std::string(GRIDLARK_DATA) + "/README.md");
  ASSERT_TRUE(in) << "data/README.md";
  std::stringstream readme;
  readme << in.rdbuf();

  struct Credit {
    std::string package;
    std::string version;  // empty when the version need not be named
    std::set<std::string> licences;
  };
  std::vector<Credit> expected;
  // A source row begins with Debian package or npm and a package name in backticks; group 3 is the
  // version, group 4 the licence column, and group 5 says whether the version must be named.
  const std::regex source_row(R"(^\| (Debian package|npm) `([^`]+)`[^|]*\| ([^|]+) \| ([^|]+) \|.*\| (yes|no)[^|]*\|$)");
  // Font rows are found with regex_search, taking the backticked package in the second column and
  // the licences in the fourth.
  const std::regex font_row(R"(^\| [^|]+ \| `([^`]+)` \| [^|]+ \| ([^|]+) \|)");
  // Licence names: SPDX-like words of capitals, digits, dots and hyphens (MIT, MPL-2.0, ODC-BY).
  const std::regex licence_word(R"(\b[A-Z][A-Z]+(-[A-Z0-9.]+)*\b)");
  // LICENSE fits the licence pattern, so it is dropped. Example: "MPL-2.0, see LICENSE" yields
  // {MPL-2.0}; lowercase words never match.
  const auto licences_in = [&](const std::string& column) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(column.begin(), column.end(), licence_word); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    found.erase("LICENSE");
    return found;
  };
  std::string line;
  while (std::getline(readme, line)) {
    std::smatch match;
    if (std::regex_match(line, match, source_row)) {
      // Source rows are matched against the whole line first; only a line that fails there is
      // searched as a font row.
      expected.push_back({match[2], match[5] == "yes" ? std::string(match[3]) : std::string(), licences_in(match[4])});
    } else if (std::regex_search(line, match, font_row)) {
      expected.push_back({match[1], "", licences_in(match[2])});
    }
  }
  // Without this floor, a README whose tables no longer match either pattern would leave expected
  // empty and the checks below would pass with nothing tested.
  ASSERT_GE(expected.size(), 11u) << "the sources and fonts tables of data/README.md were not found";

  for (const std::string_view language : kLanguages) {
    SCOPED_TRACE(std::string(language));
    const std::string text = credits(about_text(language));
    for (const Credit& credit : expected) {
      EXPECT_NE(text.find(credit.package), std::string::npos) << credit.package;
      if (!credit.version.empty()) {
        EXPECT_NE(text.find(credit.version), std::string::npos) << credit.version;
      }
      for (const std::string& licence : credit.licences)
        EXPECT_NE(text.find(licence), std::string::npos) << credit.package << ": " << licence;
    }
  }
}

}  // namespace
}  // namespace gridlark
