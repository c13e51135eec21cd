// The two word choices where they are chosen: numbered puzzles, the level search and the
// settings file.
#include "core/puzzle/word_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/files/file_io.h"
#include "core/files/word_lists.h"
#include "core/puzzle/level_number_search.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/reasoning_solver.h"
#include "core/shell/settings.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

// For each language, twelve numbered puzzles are drawn twice, once with the default choice and
// once asking for the classic words.
TEST(NumberedDraw, ChoosesVariedWordsUnlessAskedForTheClassicOnes) {
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(GRIDLARK_DATA, language);
    std::set<std::string> classic_words;
    std::set<std::string> varied_words;
    int differing = 0;
    for (std::uint32_t value = 1; value <= 12; ++value) {
      const PuzzleNumber number(value, language);
      const DrawResult varied = search_numbered_draw(number, lists);
      // The empty braces leave the draw's optional third argument at its default. Only the word
      // choice differs from the draw above.
      const DrawResult classic = search_numbered_draw(number, lists, {}, WordChoice::Classic);
      ASSERT_TRUE(varied.seed && classic.seed);
      EXPECT_EQ(varied.seed->choice, WordChoice::Varied);
      EXPECT_EQ(classic.seed->choice, WordChoice::Classic);
      // Asking for the varied choice by name gives the default's grid, so varied is the default.
      EXPECT_EQ(search_numbered_draw(number, lists, {}, WordChoice::Varied).grid, varied.grid);
      EXPECT_TRUE(varied.stats.good()) << language << ' ' << value;
      EXPECT_TRUE(classic.stats.good()) << language << ' ' << value;
      // The first draw's seed word and place come from the number alone, whatever the choice.
      if (varied.stats.draws == 1 && classic.stats.draws == 1) {
        EXPECT_EQ(varied.seed->word, classic.seed->word);
        EXPECT_EQ(varied.seed->x, classic.seed->x);
        EXPECT_EQ(varied.seed->y, classic.seed->y);
      }
      // Every one of the twelve grids must differ between the two choices, as checked after the
      // loop.
      differing += varied.grid == classic.grid ? 0 : 1;
      // The sets gather the distinct words met over all twelve puzzles of a language.
      classic_words.insert(classic.words.begin(), classic.words.end());
      varied_words.insert(varied.words.begin(), varied.words.end());
    }
    EXPECT_EQ(differing, 12) << language;
    // Integer arithmetic asks for more than 15% more distinct words. With 100 classic words, the
    // varied choice must meet at least 116.
    EXPECT_GT(varied_words.size(), classic_words.size() * 23 / 20)
        << language << ": the varied choice meets more words than the classic one";
  }
}

TEST(LevelNumberSearch, GradesThePuzzlesOfTheWordChoiceAskedFor) {
  LanguageWordLists lists(GRIDLARK_DATA, "En");
  ReasoningSolver reasoner;
  for (const WordChoice choice : {WordChoice::Classic, WordChoice::Varied}) {
    for (const Difficulty level : {Difficulty::Easy, Difficulty::Hard}) {
      // A fixed seed for each choice and level makes each search, and so each found number, repeat
      // from run to run.
      Random random(31);
      LevelNumberBounds bounds;
      // The hour-long time bound keeps time from being what ends the search.
      bounds.max_time = std::chrono::hours(1);
      const LevelNumber found = search_level_number(random, "En", lists, level, bounds, choice);
      ASSERT_EQ(found.level, level) << word_choice_name(choice);
      // The found number is drawn again with the same choice and graded by the reasoning solver.
      // Its level must match, so the search grades the puzzles of the asked-for choice, not those
      // of the other choice.
      const DrawResult draw = search_numbered_draw(found.number, lists, {}, choice);
      EXPECT_EQ(reasoner.solve(draw.grid, draw.words).level(), level) << word_choice_name(choice);
    }
  }
}

TEST(WordChoiceSetting, IsReadInAnyCaseAndNeverWritten) {
  struct Stored {
    const char* line;
    WordChoice choice;
  };
  // The empty line means the key is absent. The key and its value are read in any case with spaces
  // trimmed. An unknown value such as "first", or an empty value, falls back to varied.
  for (const Stored& c : {Stored{"", WordChoice::Varied}, Stored{"Word choice=classic\r\n", WordChoice::Classic},
                          Stored{"Word choice=Classic\r\n", WordChoice::Classic},
                          Stored{"word choice= CLASSIC \r\n", WordChoice::Classic},
                          Stored{"Word choice=varied\r\n", WordChoice::Varied},
                          Stored{"Word choice=first\r\n", WordChoice::Varied},
                          Stored{"Word choice=\r\n", WordChoice::Varied}}) {
    const TempFolder folder;
    // The word choice line sits between Version and Text language, so the check below can see it
    // kept in place.
    const std::string ini = std::string("[Settings]\r\nVersion=1.00.18b\r\n") + c.line + "Text language=En\r\n";
    ASSERT_TRUE(write_file_atomically(folder.path() / kSettingsFileName, ini));
    Settings settings(folder.path());
    ASSERT_TRUE(settings.load(nullptr));
    EXPECT_EQ(settings.word_choice(), c.choice) << c.line;
    // Choosing a level and switching the language twice make the settings write the file again.
    // The two switches bring the language back to En, so the only expected change is the added
    // Difficulty line.
    settings.choose_level(Difficulty::Hard);
    settings.switch_language();
    settings.switch_language();
    EXPECT_EQ(read_file(folder.path() / kSettingsFileName),
              std::string("[Settings]\r\nVersion=1.00.18b\r\n") + c.line + "Text language=En\r\nDifficulty=hard\r\n")
        << "the key stays as the player wrote it, or absent";
  }

  // A first start writes the settings without it.
  const TempFolder folder;
  Settings settings(folder.path());
  ASSERT_TRUE(settings.load(nullptr));
  EXPECT_EQ(settings.word_choice(), WordChoice::Varied);
  // A missing file reads as an empty string, so a file without the key and no file at all both
  // pass.
  EXPECT_EQ(read_file(folder.path() / kSettingsFileName).value_or("").find("choice"), std::string::npos);
}

}  // namespace
}  // namespace gridlark
