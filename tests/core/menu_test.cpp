// The game's one list of menu entries: every command in its menu with its shortcut in both
// languages, the entries that cannot act disabled as the game goes, the commands the core
// runs itself; and skipping the build of a puzzle.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/play/board_geometry.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/game_fixture.h"

namespace gridlark {
namespace {

using enum MenuCommand;

TEST(Menus, EveryCommandIsInItsMenuWithItsShortcutInBothLanguages) {
  // The groups in menu order, and the commands in each group in entry order. The flat list from
  // menu_entries must match this walk exactly.
  const std::vector<std::pair<MenuGroup, std::vector<MenuCommand>>> expected = {
      {MenuGroup::Game, {NewPuzzle, DailyPuzzle, Pause, OpenNumber, Print, ExportPdf, ExportIpuz, CopyResult, Statistics, Status, Quit}},
      {MenuGroup::Edit, {Undo, Redo, Erase}},
      {MenuGroup::View, {ModernLook, ClassicLook, FullScreen}},
      {MenuGroup::Colours, {SystemColours, LightColours, DarkColours}},
      {MenuGroup::Hints, {Check, RevealWord}},
      {MenuGroup::Level, {EasyLevel, MediumLevel, HardLevel}},
      {MenuGroup::Language, {French, English}},
      {MenuGroup::Help, {HowToPlay, KeyboardShortcuts, CheckForUpdates, HomePage, About}},
  };
  // Commands missing from this map must have an empty shortcut. Two shortcuts for one command are
  // joined by "; ".
  const std::map<MenuCommand, std::string> shortcuts = {
      {NewPuzzle, "Ctrl+N"}, {DailyPuzzle, "Ctrl+D"}, {Pause, "Pause; Ctrl+Shift+P"}, {FullScreen, "F11"},
      {OpenNumber, "Ctrl+O"}, {Print, "Ctrl+P"}, {ExportPdf, "Ctrl+E"},
      {Quit, "Ctrl+Q"},      {Undo, "Ctrl+Z"},       {Redo, "Ctrl+Shift+Z; Ctrl+Y"},
      {Check, "Ctrl+K"},     {RevealWord, "Ctrl+R"}, {HowToPlay, "F1"},
      {CheckForUpdates, "Ctrl+U"}, {HomePage, "Ctrl+H"}, {Status, "Ctrl+I"}};
  std::map<MenuCommand, std::string> english_captions;
  // English must come first: its captions fill english_captions before the French pass compares
  // against them.
  for (const std::string_view language : {kEnglishCode, kFrenchCode}) {
    SCOPED_TRACE(std::string(language));
    const std::vector<MenuEntry> entries = menu_entries(language, {});
    std::size_t at = 0;
    for (const auto& [group, commands] : expected) {
      const std::string title = menu_title(language, group);
      // A '&' in a title marks the letter that opens that menu with Alt.
      EXPECT_NE(title.find('&'), std::string::npos) << title << " opens with Alt";
      for (const MenuCommand command : commands) {
        ASSERT_LT(at, entries.size());
        const MenuEntry& entry = entries[at++];
        EXPECT_EQ(entry.command, command) << entry.caption;
        EXPECT_EQ(entry.group, group) << entry.caption;
        EXPECT_FALSE(entry.caption.empty());
        EXPECT_EQ(entry.shortcut, shortcuts.contains(command) ? shortcuts.at(command) : "") << entry.caption;
        if (language == kEnglishCode) {
          english_captions[command] = entry.caption;
        } else if (command != English && command != French && command != Pause) {  // "Pause" in both
          EXPECT_NE(entry.caption, english_captions[command]) << "not translated";
        }
      }
    }
    // Every entry was matched in order above. An extra entry past the last group fails here.
    EXPECT_EQ(at, entries.size()) << "no entry outside the menus";
  }
  EXPECT_EQ(english_captions[About], "About Gridlark");
  EXPECT_EQ(english_captions[French], "Fran\xE7" "ais") << "each language named in itself";
}

TEST(Menus, TheChoicesAreCheckedAndTheGamesLanguageIsOne) {
  GameFixture fx;
  fx.game->load();
  // Collects the checked commands in menu order, one from each choice group shown.
  const auto checked = [&] {
    std::vector<MenuCommand> out;
    for (const MenuEntry& entry : fx.game->view().board_menu)
      if (entry.checked) out.push_back(entry.command);
    return out;
  };
  ASSERT_FALSE(is_french(fx.game->language_code()));
  EXPECT_EQ(checked(), (std::vector<MenuCommand>{ModernLook, SystemColours, MediumLevel, English}));
  EXPECT_EQ(fx.game->view().menu_titles.front(), "&Game");

  // Choosing the current language changes nothing. Choosing French twice also stays French: the
  // entries pick a language, they do not toggle it.
  fx.game->run_menu_command(English);  // already the game's language: nothing changes
  EXPECT_FALSE(is_french(fx.game->language_code()));
  fx.game->run_menu_command(French);
  EXPECT_EQ(fx.game->language_code(), "Fr");
  EXPECT_EQ(checked(), (std::vector<MenuCommand>{ModernLook, SystemColours, MediumLevel, French}));
  EXPECT_EQ(fx.game->view().menu_titles.front(), "&Jeu");
  fx.game->run_menu_command(French);
  EXPECT_EQ(fx.game->language_code(), "Fr");

  fx.game->run_menu_command(Quit);
  EXPECT_TRUE(fx.game->ended());
  // Quit ends the game and writes the settings, so the French choice is kept in grilmo.ini.
  EXPECT_NE(fx.read("grilmo.ini").find("Text language=Fr"), std::string::npos) << "Quit saved the settings";
}

class MenuStates : public ::testing::Test {
 protected:
  MenuStates() {
    fx.game->play().set_time_source(time);
    // English is set through the settings before load(), so the menu captions are English whatever
    // the ini file would give.
    fx.game->settings().set_language_code("En");
    fx.game->load();
  }
  // The commands of the list that are disabled.
  std::vector<MenuCommand> disabled() const {
    std::vector<MenuCommand> out;
    for (const MenuEntry& entry : fx.game->view().board_menu)
      if (!entry.enabled) out.push_back(entry.command);
    return out;
  }
  void select(int x, int y) { fx.game->press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0); }

  FakeTime time;
  GameFixture fx;
};

TEST_F(MenuStates, WhatCannotActIsDisabledAsThePlayGoes) {
  fx.game->start_puzzle();
  ASSERT_TRUE(fx.game->building());
  EXPECT_EQ(disabled(),
            (std::vector<MenuCommand>{Pause, Print, ExportPdf, ExportIpuz, CopyResult, Undo, Redo, Erase, Check, RevealWord}))
      << "nothing to share, undo or check while a puzzle is being built";

  fx.game->skip_build();
  fx.write("entre.txt", corner_puzzle());
  fx.game->restore_puzzle();
  ASSERT_FALSE(fx.game->building());
  // With no move yet and no cell selected, Print and Check can act, but Erase and RevealWord
  // cannot.
  EXPECT_EQ(disabled(), (std::vector<MenuCommand>{CopyResult, Undo, Redo, Erase, RevealWord}))
      << "no move yet, no cell selected";

  select(2, 1);
  // A selected cell enables Erase and RevealWord.
  EXPECT_EQ(disabled(), (std::vector<MenuCommand>{CopyResult, Undo, Redo}));
  fx.game->run_menu_command(RevealWord);  // CAT
  EXPECT_EQ(disabled(), (std::vector<MenuCommand>{CopyResult, Redo}));
  fx.game->run_menu_command(Undo);
  // After the undo, Redo is possible and Undo is not. Erase stays enabled because a cell is still
  // selected.
  EXPECT_EQ(disabled(), (std::vector<MenuCommand>{CopyResult, Undo}));
  fx.game->run_menu_command(Redo);
  fx.game->run_menu_command(Pause);
  EXPECT_EQ(disabled(), (std::vector<MenuCommand>{CopyResult, Undo, Redo, Erase, Check, RevealWord}))
      << "a paused board takes no move";
  fx.game->run_menu_command(Pause);
  // Resuming brings back the state from before the pause. Redo stays disabled because the redo
  // above used it up.
  EXPECT_EQ(disabled(), (std::vector<MenuCommand>{CopyResult, Redo}));

  select(1, 2);
  fx.game->run_menu_command(RevealWord);  // CAR
  select(3, 3);
  fx.game->run_menu_command(RevealWord);  // ZOO: solved
  ASSERT_TRUE(fx.game->play().solved());
  // Once solved, CopyResult becomes enabled and Undo stays available. Pause, Check and RevealWord
  // have nothing left to act on.
  EXPECT_EQ(disabled(), (std::vector<MenuCommand>{Pause, Redo, Check, RevealWord}))
      << "nothing left to check, reveal or pause";
}

// A click on the board or a key while a puzzle is being built finishes it at once: the same
// puzzle, the same files, as waiting for every tick.
TEST(SkipBuild, AClickOrAKeyFinishesThePuzzleAsWaitingWould) {
  const char* const files[] = {"entre.txt", "croise.txt", "numero.txt", "gridlark-progress.txt"};
  for (const std::uint32_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    GameFixture waited(seed);
    waited.generate_to_end();

    const std::vector<std::pair<const char*, void (*)(Game&)>> ways = {
        {"a click", [](Game& game) { game.press_at(1, cell_left(5) + 100.0, cell_top(5) + 100.0); }},
        {"a letter", [](Game& game) { game.type_letter('Q'); }},
        {"an arrow", [](Game& game) { game.press_key(PlayKey::Left); }},
        {"any other key", [](Game& game) { game.press_other_key(); }},
    };
    for (const auto& [way, skip] : ways) {
      SCOPED_TRACE(way);
      GameFixture skipped(seed);
      skipped.game->start_puzzle();
      for (int i = 0; i < 5; ++i) skipped.game->tick();
      ASSERT_TRUE(skipped.game->building());
      skip(*skipped.game);
      EXPECT_FALSE(skipped.game->building());
      // After the skip, the build's turn timer is stopped, and the puzzle is in play.
      EXPECT_FALSE(skipped.game->view().turn_timer_running);
      EXPECT_TRUE(skipped.game->play().in_play());
      for (const char* file : files) EXPECT_EQ(skipped.read(file), waited.read(file)) << file;
      EXPECT_EQ(skipped.game->play().selected_x(), 0) << "the press that skipped selects nothing";
    }
  }
}

// Outside a build, a key and skip_build() leave entre.txt byte for byte as it was. During a build,
// a right click (button 2) leaves the build running.
TEST(SkipBuild, OutsideABuildAKeyOrARightClickDoesNotStartOrFinishAnything) {
  GameFixture fx;
  fx.write("entre.txt", corner_puzzle());
  fx.game->restore_puzzle();
  const std::string before = fx.read("entre.txt");
  fx.game->press_other_key();
  fx.game->skip_build();
  EXPECT_FALSE(fx.game->building());
  EXPECT_EQ(fx.read("entre.txt"), before);

  fx.game->start_puzzle();
  fx.game->press_at(2, cell_left(5), cell_top(5));  // the right button opens the menu
  EXPECT_TRUE(fx.game->building());
}

}  // namespace
}  // namespace gridlark
