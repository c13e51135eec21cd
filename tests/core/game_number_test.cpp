// Puzzle numbers in the game: drawn, opened, shown, kept across a restart, and the finished
// puzzle handed out for printing and export.

#include <gtest/gtest.h>

#include "core/files/puzzle_file.h"
#include "core/files/puzzle_number_file.h"
#include "core/puzzle/numbered_draw.h"
#include "core/shell/menu.h"
#include "tests/support/game_fixture.h"

namespace gridlark {
namespace {

// The fixtures are built with 1 and 99, yet both must write the same entre.txt for number 48213,
// so the opened number alone decides the grid.
TEST(GameNumber, AnOpenedNumberIsTheSamePuzzleInEveryGameAndBuildsTurnByTurn) {
  GameFixture first(1);
  GameFixture second(99);
  first.game->open_puzzle_number(48213);
  // Right after opening, the turn timer runs and no word is placed yet: the puzzle is built over
  // the following ticks, not inside open_puzzle_number.
  EXPECT_TRUE(first.game->view().turn_timer_running) << "built before the player's eyes";
  EXPECT_TRUE(first.game->play().words().empty());
  // entre.txt is compared only after run_ticks, once the turns have filled the board.
  first.run_ticks();
  second.game->open_puzzle_number(48213);
  second.run_ticks();

  EXPECT_EQ(first.read("entre.txt"), second.read("entre.txt"));
  EXPECT_EQ(first.game->view().puzzle_label, "No 48213 \xB7 EN");
  // Running search_numbered_draw directly on the English lists must give the grid the game built,
  // so the game adds nothing of its own to an opened number's draw.
  LanguageWordLists lists(GRIDLARK_DATA, "En");
  const DrawResult draw = search_numbered_draw(PuzzleNumber(48213, "En"), lists);
  EXPECT_EQ(first.game->solution(), draw.grid);

  // The same number under French gets another label and another grid: the language is part of what
  // a number stands for.
  GameFixture french(1);
  french.game->settings().set_language_code("Fr");
  french.game->open_puzzle_number(48213);
  french.run_ticks();
  EXPECT_EQ(french.game->view().puzzle_label, "N\xB0 48213 \xB7 FR");
  EXPECT_NE(french.read("entre.txt"), first.read("entre.txt"));

  // Kept so the final check proves that neither rejected number rewrote the saved puzzle.
  const std::string before = french.read("entre.txt");
  // Zero and kLargest + 1 lie just outside the accepted range; each must start no build (timer
  // off) and leave 48213 as the identity.
  for (const std::uint32_t out_of_range : {0u, PuzzleNumber::kLargest + 1}) {
    french.game->open_puzzle_number(out_of_range);
    EXPECT_FALSE(french.game->view().turn_timer_running);
    EXPECT_EQ(french.game->identity().number().value(), 48213u);
  }
  EXPECT_EQ(french.read("entre.txt"), before);
}

// generate_to_end draws a number of its own, which must be numbered and no larger than
// kLargestDrawn.
TEST(GameNumber, TheNumberComesBackAfterARestartAndEntreTxtKeepsItsFormat) {
  GameFixture fx(5);
  fx.generate_to_end();
  const PuzzleNumber number = fx.game->identity().number();
  ASSERT_TRUE(number.numbered());
  EXPECT_LE(number.value(), PuzzleNumber::kLargestDrawn);
  // Since entre.txt matches format_puzzle of the grid and used words only, the number has to come
  // back from another file; the damage cases below remove or alter numero.txt.
  EXPECT_EQ(fx.read("entre.txt"), format_puzzle(fx.game->solution(), fx.game->builder().used_words()))
      << "entre.txt holds the grid and words only, as always";

  // A second Game on the same files folder stands for the restart; one startup_tick must bring
  // back number, label and grid.
  Game restarted({GRIDLARK_DATA, fx.files.path()}, fx.messages, 6);
  restarted.startup_tick();
  EXPECT_EQ(restarted.identity().number(), number);
  EXPECT_EQ(restarted.view().puzzle_label, number.label());
  EXPECT_EQ(restarted.solution(), fx.game->solution());
}

// Each puzzle is built once, which the builder's count of draw searches shows: a number
// opened, and the same puzzle restored at the next start whichever word choice made it; a
// number drawn for a level, and the day's puzzle, come from the search that graded them.
TEST(GameNumber, EachPuzzleIsBuiltOnce) {
  // Both word choices are run so the single-search rule holds whichever choice made the puzzle.
  for (const char* choice : {"classic", "varied"}) {
    GameFixture fx(3);
    // The settings are written with CRLF lines before load(), so the game takes the language and
    // word choice from the file.
    fx.write("grilmo.ini", std::string("[Settings]\r\nText language=En\r\nWord choice=") + choice + "\r\n");
    fx.game->load();
    fx.game->open_puzzle_number(48213);
    fx.run_ticks();
    EXPECT_EQ(fx.game->builder().searches(), 1) << choice;

    Game restarted({GRIDLARK_DATA, fx.files.path()}, fx.messages, 6);
    restarted.load();
    restarted.startup_tick();
    EXPECT_EQ(restarted.identity().number().value(), 48213u) << choice << ": the number comes back";
    EXPECT_EQ(restarted.builder().searches(), 1) << choice << ": the restored puzzle is built once";

    restarted.run_menu_command(MenuCommand::HardLevel);
    restarted.start_puzzle();
    EXPECT_EQ(restarted.builder().searches(), 1) << choice << ": the level search's puzzle is begun as it is";
    LanguageWordLists lists(GRIDLARK_DATA, "En");
    // The reference draw uses the same WordChoice as the settings and default bounds ({}), so any
    // difference in the grid would come from the game.
    const WordChoice made_with = std::string(choice) == "classic" ? WordChoice::Classic : WordChoice::Varied;
    const DrawResult draw = search_numbered_draw(restarted.identity().number(), lists, {}, made_with);
    // The grid is compared only after enough ticks to finish building the level's puzzle.
    run_ticks(restarted, 2000);
    EXPECT_EQ(restarted.solution(), draw.grid) << choice;

    restarted.run_menu_command(MenuCommand::DailyPuzzle);
    run_ticks(restarted, 2000);
    EXPECT_EQ(restarted.builder().searches(), 1) << choice << ": the day's search built the day's puzzle";
  }
}

// A builder whose bounds keep another draw than the level search's searches again.
TEST(GameNumber, AStartWithOtherBoundsThanTheLevelSearchsSearchesAgain) {
  GameFixture fx(3);
  // The draw filter is turned off before the level is chosen; the reference below uses DrawBounds
  // with filter off and Varied, so the grid must be the first draw the search comes upon.
  fx.game->set_draw_filter(false);
  fx.game->run_menu_command(MenuCommand::EasyLevel);
  fx.game->start_puzzle();
  fx.run_ticks();
  EXPECT_EQ(fx.game->builder().searches(), 1);
  LanguageWordLists lists(GRIDLARK_DATA, "En");
  DrawBounds first_draw;
  first_draw.filter = false;
  const DrawResult draw = search_numbered_draw(fx.game->identity().number(), lists, first_draw, WordChoice::Varied);
  EXPECT_EQ(fx.game->solution(), draw.grid) << "the first draw, as the filter off keeps it";
}

// Each case damages the saved files of a finished puzzle in one way; the restart must then show
// the puzzle with no number and an empty label.
TEST(GameNumber, ANumberFileThatDoesNotMatchThePuzzleGivesNoNumber) {
  struct Case {
    const char* what;
    std::function<void(GameFixture&)> damage;
  };
  const Case cases[] = {
      {"no numero.txt", [](GameFixture& fx) { std::filesystem::remove(fx.file("numero.txt")); }},
      {"entre.txt replaced", [](GameFixture& fx) {
         GameFixture other(8);
         other.generate_to_end();
         fx.write("entre.txt", other.read("entre.txt"));
       }},
      {"numero.txt damaged", [](GameFixture& fx) { fx.write("numero.txt", "12\r\n"); }},
      // Files that check out against entre.txt but name a puzzle these lists do not build.
      {"another number", [](GameFixture& fx) {
         const PuzzleNumber number = fx.game->identity().number();
         // value() + 1 keeps the language code, so only the number differs from what built
         // entre.txt.
         fx.write("numero.txt", format_puzzle_number_file(PuzzleNumber(number.value() + 1, number.language_code()),
                                                          fx.read("entre.txt")));
       }},
      {"another language", [](GameFixture& fx) {
         const PuzzleNumber number = fx.game->identity().number();
         // Only the language is swapped, to the other of the two codes; the number is kept.
         const char* other = number.french() ? "En" : "Fr";
         fx.write("numero.txt", format_puzzle_number_file(PuzzleNumber(number.value(), other), fx.read("entre.txt")));
       }},
  };
  for (const Case& c : cases) {
    GameFixture fx(7);
    fx.generate_to_end();
    c.damage(fx);
    Game restarted({GRIDLARK_DATA, fx.files.path()}, fx.messages, 6);
    // French is set before startup_tick, so the shared puzzle's number must take the window's
    // language even though it carries no value.
    restarted.settings().set_language_code("Fr");
    restarted.startup_tick();
    EXPECT_FALSE(restarted.identity().number().numbered()) << c.what;
    EXPECT_EQ(restarted.view().puzzle_label, "") << c.what;
    ASSERT_TRUE(restarted.puzzle_to_share().has_value()) << "an unnumbered puzzle still prints";
    EXPECT_TRUE(restarted.puzzle_to_share()->number.french()) << "in the window's language";
  }
}

// Sharing before the board is full yields nothing and shows one message; after run_ticks the same
// call yields grid, words and number, and the message count stays at one.
TEST(GameNumber, OnlyAFinishedPuzzleIsShared) {
  GameFixture fx(3);
  fx.game->start_puzzle();
  EXPECT_FALSE(fx.game->puzzle_to_share().has_value());
  ASSERT_EQ(fx.messages.shown.size(), 1u);
  EXPECT_EQ(fx.messages.shown[0].text, "There is no finished puzzle yet: wait until the board is full.");

  fx.run_ticks();
  const auto puzzle = fx.game->puzzle_to_share();
  ASSERT_TRUE(puzzle.has_value());
  EXPECT_EQ(puzzle->solution, fx.game->solution());
  EXPECT_EQ(puzzle->words, fx.game->play().words());
  EXPECT_EQ(puzzle->number, fx.game->identity().number());
  EXPECT_EQ(fx.messages.shown.size(), 1u);
}

TEST(GameNumber, TheBoardMenuOffersTheSharingCommandsInTheWindowsLanguage) {
  GameFixture fx;
  fx.game->settings().set_language_code("Fr");
  // Switching twice checks the captions after the texts are rebuilt, not as they were first set.
  fx.game->switch_language();  // to English, texts reset
  fx.game->switch_language();  // back to French
  std::vector<std::pair<std::string, std::string>> entries;
  for (const MenuEntry& entry : fx.game->view().board_menu) {
    if (entry.command == MenuCommand::NewPuzzle || entry.command == MenuCommand::OpenNumber ||
        entry.command == MenuCommand::Print || entry.command == MenuCommand::ExportPdf ||
        entry.command == MenuCommand::ExportIpuz) {
      // Captions are held in Windows-1252 and converted so they compare with the UTF-8 literals
      // below; only these five commands are collected, in menu order.
      entries.emplace_back(cp1252_to_utf8(entry.caption), entry.shortcut);
    }
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Nouvelle grille", "Ctrl+N"},   {"Ouvrir la grille numéro…", "Ctrl+O"}, {"Imprimer…", "Ctrl+P"},
      {"Exporter en PDF…", "Ctrl+E"}, {"Exporter en ipuz…", ""}};
  EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace gridlark
