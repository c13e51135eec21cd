#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/game_fixture.h"
#include "tests/support/grid_text.h"

namespace gridlark {
namespace {

// The entries of the Level menu, as "caption" with a '*' after the checked one.
std::vector<std::string> level_entries(const Game& game) {
  std::vector<std::string> entries;
  for (const MenuEntry& entry : game.view().board_menu) {
    if (entry.group == MenuGroup::Level) entries.push_back(entry.caption + (entry.checked ? "*" : ""));
  }
  return entries;
}

TEST(LevelChoice, TheMenuChoiceIsRememberedAcrossRunsAndGradesTheNextPuzzle) {
  GameFixture fx;
  fx.game->load();  // a first run: the agreement counts as accepted, grilmo.ini is written
  EXPECT_EQ(fx.game->identity().chosen_level(), Difficulty::Medium);
  EXPECT_EQ(level_entries(*fx.game), (std::vector<std::string>{"Easy", "Medium*", "Hard"}));
  const std::string first_run = fx.read("grilmo.ini");

  fx.game->run_menu_command(MenuCommand::HardLevel);
  EXPECT_EQ(fx.game->identity().chosen_level(), Difficulty::Hard);
  EXPECT_EQ(level_entries(*fx.game), (std::vector<std::string>{"Easy", "Medium", "Hard*"}));
  EXPECT_EQ(fx.read("grilmo.ini"), first_run + "Difficulty=hard\r\n") << "the other keys keep their lines";

  // The next run reads the level back and draws a puzzle of it.
  Game next(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 5);
  next.set_draw_time_limit(GameFixture::kReplayable);
  next.load();
  EXPECT_EQ(next.identity().chosen_level(), Difficulty::Hard);
  EXPECT_EQ(level_entries(next), (std::vector<std::string>{"Easy", "Medium", "Hard*"}));
  next.start_puzzle();
  EXPECT_EQ(next.view().level_caption, "") << "no puzzle in play while one is built";
  run_ticks(next);
  EXPECT_EQ(next.identity().graded_level(), Difficulty::Hard);
  EXPECT_EQ(next.view().level_caption, "Level: Hard");

  // The level chose the number, not what the number names: opened by number in a game that
  // has no level, it is the same puzzle.
  GameFixture other;
  other.game->open_puzzle_number(next.identity().number().value());
  other.run_ticks();
  EXPECT_EQ(other.game->solution(), next.solution());
  EXPECT_EQ(other.game->identity().graded_level(), Difficulty::Hard);

  next.switch_language();
  EXPECT_EQ(next.view().level_caption, "Niveau : Difficile");
  EXPECT_EQ(level_entries(next), (std::vector<std::string>{"Facile", "Moyen", "Difficile*"}));
  next.quit();
  // The first run had no language to write (no licence dialog here): it comes after the level.
  EXPECT_EQ(fx.read("grilmo.ini"), "[Settings]\r\nVersion=1.00.18b\r\nDifficulty=hard\r\nText language=Fr\r\n");
}

TEST(LevelChoice, AStoredLevelReadsInAnyCaseAndAnythingElseIsMedium) {
  struct Stored {
    const char* line;
    Difficulty level;
  };
  for (const Stored& c : {Stored{"", Difficulty::Medium}, Stored{"Difficulty=easy\r\n", Difficulty::Easy},
                          Stored{"Difficulty=HARD\r\n", Difficulty::Hard},
                          Stored{"Difficulty=any\r\n", Difficulty::Medium},
                          Stored{"Difficulty=extreme\r\n", Difficulty::Medium},
                          Stored{"Difficulty=\r\n", Difficulty::Medium}}) {
    GameFixture fx;
    const std::string ini = std::string("[Settings]\r\nVersion=1.00.18b\r\nText language=En\r\n") + c.line;
    fx.write("grilmo.ini", ini);
    fx.game->load();
    EXPECT_EQ(fx.game->identity().chosen_level(), c.level) << c.line;
    fx.game->quit();
    EXPECT_EQ(fx.read("grilmo.ini"), ini) << "reading and saving leave the level as stored";
  }
}

TEST(LevelChoice, TheSolvedMessageNamesThePuzzlesLevel) {
  GameFixture fx;
  FakeTime time;
  fx.game->play().set_time_source(time);
  fx.write("entre.txt", graded_corner_puzzle());
  Game& game = *fx.game;
  game.run_menu_command(MenuCommand::ClassicLook);  // the solved message in a box
  game.restore_puzzle();
  ASSERT_NE(game.identity().graded_level(), Difficulty::Any);
  const std::string caption = game.view().level_caption;
  ASSERT_FALSE(caption.empty());

  const auto place = [&](int x, int y, int label) {
    game.press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0);
    game.choose_word(label);
    game.place_chosen_word(label);
  };
  // The list: 0 "   3", 1 CAR, 2 CAT, 3 "   4", 4 RODE.
  place(2, 1, 2);
  time.advance_seconds(40);
  place(1, 2, 1);
  EXPECT_TRUE(fx.messages.shown.empty()) << "nothing said before the last word";
  time.advance_seconds(35);
  place(2, 3, 4);
  ASSERT_EQ(fx.messages.shown.size(), 1U);
  EXPECT_EQ(fx.messages.shown[0].text, "Well done! Puzzle solved in 1:15. Hints used: 0. " + caption + ".");
}

TEST(LevelChoice, APuzzleTheRulesCannotSolveShowsNoLevel) {
  GameFixture fx;
  // ANT and APE swap: two solutions.
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0] = "ATLAS000000000000000";
  rows[1] = "N00P0000000000000000";
  rows[2] = "T00E0000000000000000";
  fx.write("entre.txt", format_puzzle(grid_from_text(rows), {"ATLAS", "ANT", "APE"}));
  fx.game->restore_puzzle();
  EXPECT_EQ(fx.game->identity().graded_level(), Difficulty::Any);
  EXPECT_EQ(fx.game->view().level_caption, "");
}

}  // namespace
}  // namespace gridlark
