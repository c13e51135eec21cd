/*
 * Tests that drive Game through a scripted licence dialog and check which language it settles on,
 * what it writes to grilmo.ini and what the view shows. ScriptedShell stands in for the desktop:
 * the game calls show_licence_agreement during load, and the shell reports a language for each
 * step and then its accept or refuse answer, while recording the fade and end calls. The Shell
 * fixture binds one such shell to a fixture game whose desktop language is French, so a test sets
 * the shell's fields before calling load. Other tests build a fresh Game over the same files
 * folder to check what a later start reads back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/files/word_lists.h"
#include "core/language.h"
#include "core/shell/puzzle_link.h"
#include "tests/support/game_fixture.h"
#include "tests/support/puzzle_checks.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;

// Plays the user's part in the licence dialog: it opens in the language it is given, each
// language it lists is chosen in turn, then the agreement is accepted or refused. `during`
// runs while the dialog waits.
class ScriptedShell : public ShellHost {
 public:
  // The opening language is reported before the hook and the switches, so a dialog with no
  // switches leaves the game in the language it opened in.
  bool show_licence_agreement(std::string_view language_code,
                              const std::function<void(const std::string&)>& set_language) override {
    // Tests that expect no dialog check that this stays 0; a test that builds several games on the
    // fixture's shell keeps adding to the same count.
    ++dialogs;
    // Kept as an owned string so tests can compare it after load has returned.
    opened_in = std::string(language_code);
    set_language(opened_in);
    // Runs after the opening language is set but before any switch or answer, so a tick here sees
    // an agreement still pending.
    if (during) during();
    for (const auto& language : switches) set_language(language);
    // Returning false makes the game end without writing settings.
    return accept;
  }
  // fade_out and end_program only record their order: a quit is expected to give "fade" then
  // "end", a refusal "end" alone.
  void fade_out() override { calls.push_back("fade"); }
  void end_program() override { calls.push_back("end"); }

  int dialogs = 0;
  std::string opened_in;
  // Applied in order after the opening language, so {"En", "Fr", "En"} leaves En.
  std::vector<std::string> switches;
  bool accept = true;
  // Empty by default, in which case the dialog runs straight through to its answer.
  std::function<void()> during;
  std::vector<std::string> calls;
};

class Shell : public ::testing::Test {
 protected:
  // On a French desktop, unless a test says otherwise.
  Shell() {
    // The shell must be set before load, since load is when the dialog is shown.
    fx.game->set_shell(shell);
    // Stands for the desktop language the dialog opens in; a test that writes grilmo.ini first
    // gets no dialog, so this value then decides nothing.
    fx.game->settings().set_language_code("Fr");
  }
  Game& game() { return *fx.game; }
  // The expectations compare this text byte for byte, CRLF line ends included.
  std::string ini() { return fx.read("grilmo.ini"); }

  GameFixture fx;
  ScriptedShell shell;
};

TEST_F(Shell, FirstRunAcceptedInFrenchWritesTheSettingsAndShowsFrench) {
  // With no grilmo.ini yet, load shows the agreement, which opens in Fr and, with no switches,
  // keeps it.
  game().load();
  EXPECT_EQ(shell.dialogs, 1);
  EXPECT_EQ(ini(), "[Settings]\r\nVersion=1.00.18b\r\nText language=Fr\r\n");
  EXPECT_EQ(game().language_code(), "Fr");
  const GameView& view = game().view();
  EXPECT_EQ(view.caption, "Grillemots 1.00.18b");
  EXPECT_EQ(view.quit_button.caption, "Quitter");
  EXPECT_EQ(view.generate_button.caption, "G\xE9n\xE9rer");
  // The language button is captioned with the language it switches to, not the one shown.
  EXPECT_EQ(view.language_button.caption, "English");
  EXPECT_EQ(view.update_button.caption, "Mise \xE0 jour");
  EXPECT_TRUE(view.close_command) << "the close box quits, as Quit does";
  // Every label of the word list starts borderless and light yellow.
  for (const auto& label : view.word_list.labels()) {
    EXPECT_FALSE(label.border);
    EXPECT_EQ(label.colour, kLightYellow);
  }
}

TEST_F(Shell, TheLanguageChosenInTheDialogIsKept) {
  // Each switch is reported to the game in turn; only the last, En, is saved and shown.
  shell.switches = {"En", "Fr", "En"};
  game().load();
  EXPECT_EQ(ini(), "[Settings]\r\nVersion=1.00.18b\r\nText language=En\r\n");
  const GameView& view = game().view();
  EXPECT_EQ(view.caption, "Gridlark 1.00.18b");
  EXPECT_THAT((std::vector<std::string>{view.quit_button.caption, view.erase_button.caption,
                                        view.generate_button.caption, view.language_button.caption,
                                        view.web_page_button.caption, view.update_button.caption}),
              ElementsAre("Quit", "Erase", "Generate", "Fran\xE7" "ais", "Web Page", "Update"));
}

TEST_F(Shell, RefusingEndsTheProgramAndWritesNothing) {
  shell.accept = false;
  game().load();
  EXPECT_TRUE(game().ended());
  // No "fade": a refusal ends without the fade that quit runs first.
  EXPECT_THAT(shell.calls, ElementsAre("end"));
  EXPECT_FALSE(file_exists(fx.file("grilmo.ini")));
  // The caption still lacks the version, so the view is left as it was before the version was
  // added to it.
  EXPECT_EQ(game().view().caption, "Grillemots") << "the load stops where the program ends";
}

// LC_ALL, then LC_MESSAGES, then LANG: the first that is set and not empty decides even when it is
// not French, so "C" in LC_MESSAGES over a French LANG gives En. Fr comes only from "fr" alone or
// followed by a territory, codeset or modifier; "fur" and "FR_fr" fall to En, as does having no
// variable set.
TEST(DesktopLanguage, TheFirstLocaleVariableSetAndNotEmptyDecides) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    std::string_view language;
  };
  for (const Case& c : {
           Case{nullptr, nullptr, nullptr, "En"},
           Case{nullptr, nullptr, "fr_FR.UTF-8", "Fr"},
           Case{nullptr, nullptr, "fr", "Fr"},
           Case{nullptr, nullptr, "fr@euro", "Fr"},
           Case{nullptr, nullptr, "fr_CH.ISO-8859-1", "Fr"},
           Case{nullptr, nullptr, "en_US.UTF-8", "En"},
           Case{nullptr, nullptr, "C.UTF-8", "En"},
           Case{nullptr, nullptr, "POSIX", "En"},
           Case{nullptr, nullptr, "fur_IT.UTF-8", "En"},  // Friulian, not French
           Case{nullptr, nullptr, "FR_fr", "En"},         // locale names are case-sensitive
           Case{"", "", "fr_FR.UTF-8", "Fr"},             // empty variables are passed over
           Case{"en_GB.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "En"},
           Case{"fr_FR.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", "Fr"},
           Case{nullptr, "fr_FR.UTF-8", "en_GB.UTF-8", "Fr"},
           Case{nullptr, "C", "fr_FR.UTF-8", "En"},
       }) {
    // The trace names the failing case, with "-" for an unset variable.
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " + (c.lc_messages ? c.lc_messages : "-") + " " +
                 (c.lang ? c.lang : "-"));
    EXPECT_EQ(language_from_locale(c.lc_all, c.lc_messages, c.lang), c.language);
  }
}

// The agreement opens in the desktop's language, which becomes the game's unless the player
// switches it there; a settings file already written keeps its own language and shows no
// agreement.
TEST_F(Shell, TheFirstStartTakesTheDesktopsLanguage) {
  struct Case {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    std::vector<std::string> switches;
    const char* kept;
  };
  for (const Case& c : {Case{nullptr, nullptr, "fr_FR.UTF-8", {}, "Fr"},
                        Case{nullptr, nullptr, "en_GB.UTF-8", {}, "En"},
                        Case{nullptr, nullptr, nullptr, {}, "En"},
                        Case{"de_DE.UTF-8", nullptr, "fr_FR.UTF-8", {}, "En"},
                        Case{nullptr, "fr_CA", "en_US.UTF-8", {}, "Fr"},
                        Case{nullptr, nullptr, "fr_BE.UTF-8", {"En"}, "En"},
                        Case{nullptr, nullptr, "C", {"Fr"}, "Fr"}}) {
    SCOPED_TRACE(std::string(c.lang ? c.lang : "(no LANG)") + " " + (c.lc_messages ? c.lc_messages : ""));
    // Each case starts with no settings file, so the agreement is shown again.
    std::filesystem::remove(fx.file("grilmo.ini"));
    // A fresh game over the same files folder with its own shell, so dialog counts do not mix with
    // the fixture's.
    Game game2({GRIDLARK_DATA, fx.files.path()}, fx.messages, 1);
    ScriptedShell shell2;
    shell2.switches = c.switches;
    game2.set_shell(shell2);
    // Worked case: LC_ALL set to de_DE with a French LANG gives En, because LC_ALL is set and
    // decides.
    const std::string desktop(language_from_locale(c.lc_all, c.lc_messages, c.lang));
    game2.settings().set_language_code(desktop);
    game2.load();
    EXPECT_EQ(shell2.opened_in, desktop);
    EXPECT_EQ(game2.language_code(), c.kept);
    EXPECT_EQ(ini(), std::string("[Settings]\r\nVersion=1.00.18b\r\nText language=") + c.kept + "\r\n");

    // A second start over the file the first one just wrote.
    Game again({GRIDLARK_DATA, fx.files.path()}, fx.messages, 1);
    ScriptedShell shell3;
    again.set_shell(shell3);
    // The desktop is set to the opposite of the kept language, so only the stored value can make
    // the game keep c.kept.
    again.settings().set_language_code(is_french(c.kept) ? "En" : "Fr");  // the desktop changed since
    again.load();
    EXPECT_EQ(shell3.dialogs, 0);
    EXPECT_EQ(again.language_code(), c.kept);
  }
}

// Sorted because directory_iterator yields entries in no set order.
std::vector<std::string> folder_listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A start-up tick that comes while the agreement waits does nothing: no puzzle, no file,
// no message over the dialog. The first puzzle comes after acceptance, in the language
// accepted; a refusal leaves the folder as it was.
TEST_F(Shell, NothingIsMadeOrWrittenBeforeTheAgreementIsAccepted) {
  std::vector<std::string> during_dialog;
  // Runs inside the dialog: a start-up tick there must neither start turns, create a file nor show
  // a message.
  shell.during = [&] {
    game().startup_tick();
    during_dialog = folder_listing(fx.files.path());
    EXPECT_FALSE(game().view().turn_timer_running);
    EXPECT_TRUE(fx.messages.shown.empty());
  };
  shell.switches = {"En"};
  game().load();
  // The folder was empty during the dialog: not even grilmo.ini is written before acceptance.
  EXPECT_TRUE(during_dialog.empty());
  EXPECT_THAT(folder_listing(fx.files.path()), ElementsAre("grilmo.ini"));
  // The start-up timer starts only after acceptance, so the first puzzle waits for the next tick
  // below.
  ASSERT_TRUE(game().view().startup_timer_running);

  game().startup_tick();
  ASSERT_TRUE(game().view().turn_timer_running);
  // The first used word marks this puzzle so the next tick can show that it is not replaced.
  const std::string seed = game().builder().used_words().front();
  EXPECT_FALSE(game().view().startup_timer_running);
  // A tick after the start-up timer has stopped must not start another puzzle.
  game().startup_tick();
  EXPECT_EQ(game().builder().used_words().front(), seed) << "the start-up tick comes once";

  fx.run_ticks();
  // The words come from the English list, the language switched to in the dialog.
  EXPECT_TRUE(english_words(game().builder().used_words()));
}

TEST_F(Shell, ARefusalAfterALongWaitLeavesTheFolderAsItWas) {
  // A leftover temporary save; after the refusal the listing holds it alone, so the game neither
  // removes it nor adds grilmo.ini.
  fx.write("entre.txt.tmp-999999999", "left by a killed save");
  shell.during = [this] {
    // A hundred ticks while the dialog waits still make no puzzle, file or message.
    for (int tick = 0; tick < 100; ++tick) game().startup_tick();
  };
  shell.accept = false;
  game().load();
  EXPECT_THAT(folder_listing(fx.files.path()), ElementsAre("entre.txt.tmp-999999999"));
  EXPECT_TRUE(fx.messages.shown.empty());
}

TEST(ShellWithoutWordLists, AMissingListIsToldOnlyAfterTheAgreement) {
  // An empty program folder leaves the game with no word lists.
  TempFolder empty_program;
  GameFixture fx(1, empty_program.path());
  ScriptedShell shell;
  fx.game->set_shell(shell);
  fx.game->settings().set_language_code("Fr");
  shell.during = [&] { fx.game->startup_tick(); };
  fx.game->load();
  // The missing list is not reported while the agreement is pending.
  EXPECT_TRUE(fx.messages.shown.empty());
  fx.game->startup_tick();
  // Reported once, by the first start-up tick after acceptance, and in French because Fr was
  // accepted.
  ASSERT_EQ(fx.messages.shown.size(), 1u);
  EXPECT_THAT(fx.messages.shown[0].text, ::testing::StartsWith("Liste de mots absente ou vide : "));
}

TEST_F(Shell, AStoredLanguageIsReadAndTheSwitchWritesItAtOnce) {
  struct Case {
    const char* stored;
    std::vector<std::string> after_each_switch;
    const char* first_caption;
  };
  // A stored value is kept as written, but only "Fr" gives the French caption; "fr" and "Deutsch"
  // show English. The first switch goes to Fr from any value except "Fr", then the next back to
  // En.
  for (const Case& c : {Case{"Fr", {"En", "Fr"}, "Grillemots 1.00.18b"},
                        Case{"En", {"Fr", "En"}, "Gridlark 1.00.18b"},
                        Case{"fr", {"Fr", "En"}, "Gridlark 1.00.18b"},
                        Case{"Deutsch", {"Fr", "En"}, "Gridlark 1.00.18b"}}) {
    SCOPED_TRACE(c.stored);
    // The older version here is replaced by 1.00.18b on the first write.
    fx.write("grilmo.ini", std::string("[Settings]\r\nVersion=1.00.17\r\nText language=") + c.stored + "\r\n");
    Game game2({GRIDLARK_DATA, fx.files.path()}, fx.messages, 1);
    // Reuses the fixture's shell, so the final dialog count covers all four games.
    game2.set_shell(shell);
    game2.load();
    EXPECT_EQ(game2.language_code(), c.stored);
    EXPECT_EQ(game2.view().caption, c.first_caption);
    for (const auto& expected : c.after_each_switch) {
      game2.switch_language();
      // Each switch writes the file at once; no quit is needed.
      EXPECT_EQ(ini(), "[Settings]\r\nVersion=1.00.18b\r\nText language=" + expected + "\r\n");
    }
  }
  // An existing settings file means none of these games showed the agreement.
  EXPECT_EQ(shell.dialogs, 0);
}

TEST_F(Shell, ASettingsFileWithoutALanguageMeansEnglishAndStaysWithoutIt) {
  fx.write("grilmo.ini", "[Settings]\r\nVersion=1.00.18b\r\n");
  game().load();
  // The code stays empty rather than becoming En, yet the view is English and its button offers
  // French.
  EXPECT_EQ(game().language_code(), "");
  EXPECT_EQ(game().view().language_button.caption, "Fran\xE7" "ais");
  game().quit();
  // Quit leaves the file as it was, still without a Text language line.
  EXPECT_EQ(ini(), "[Settings]\r\nVersion=1.00.18b\r\n");
}

TEST_F(Shell, TheLookAndItsColoursAreReadInAnyCaseAndWrittenAsChosen) {
  struct Case {
    const char* stored;  // the [Settings] lines after the language
    Look look;
    ColourScheme scheme;
  };
  // Values match in any case; an unknown or empty value, or a missing line, gives Modern and
  // System.
  for (const Case& c : {Case{"", Look::Modern, ColourScheme::System},
                        Case{"Look=Classic\r\nScheme=Dark\r\n", Look::Classic, ColourScheme::Dark},
                        Case{"Look=cLASSIC\r\nScheme=light\r\n", Look::Classic, ColourScheme::Light},
                        Case{"Look=MODERN\r\nScheme=SYSTEM\r\n", Look::Modern, ColourScheme::System},
                        Case{"Look=Retro\r\nScheme=Sepia\r\n", Look::Modern, ColourScheme::System},
                        Case{"Look=\r\nScheme=\r\n", Look::Modern, ColourScheme::System}}) {
    SCOPED_TRACE(c.stored);
    fx.write("grilmo.ini", std::string("[Settings]\r\nText language=En\r\n") + c.stored);
    // No shell is set here; the file exists, so no dialog is shown.
    Game game2({GRIDLARK_DATA, fx.files.path()}, fx.messages, 1);
    game2.load();
    EXPECT_EQ(game2.view().look, c.look);
    EXPECT_EQ(game2.view().scheme, c.scheme);
  }

  fx.write("grilmo.ini", "[Settings]\r\nText language=En\r\n");
  game().load();
  // Each menu command saves at once.
  game().run_menu_command(MenuCommand::ClassicLook);
  game().run_menu_command(MenuCommand::DarkColours);
  EXPECT_EQ(game().view().look, Look::Classic);
  // Look is written before Scheme, after the lines already present, and these saves add no Version
  // line.
  EXPECT_EQ(ini(), "[Settings]\r\nText language=En\r\nLook=Classic\r\nScheme=Dark\r\n");
  game().run_menu_command(MenuCommand::ModernLook);
  game().run_menu_command(MenuCommand::LightColours);
  EXPECT_EQ(ini(), "[Settings]\r\nText language=En\r\nLook=Modern\r\nScheme=Light\r\n");
  game().run_menu_command(MenuCommand::SystemColours);
  // A new game reads back what the last command wrote.
  Game again({GRIDLARK_DATA, fx.files.path()}, fx.messages, 1);
  again.load();
  EXPECT_EQ(again.view().look, Look::Modern);
  EXPECT_EQ(again.view().scheme, ColourScheme::System);
  // System is written out explicitly rather than left as a missing line.
  EXPECT_NE(ini().find("Scheme=System\r\n"), std::string::npos);
}

TEST_F(Shell, ThePlayPageOfSharedLinksIsReadFromWebPlayWhenItIsASafeAddress) {
  struct Case {
    const char* stored;  // the [Settings] lines after the language
    std::string expected;
  };
  // Surrounding spaces are trimmed; the javascript value, the host containing a space and the
  // empty value all fall back to default_play_address().
  for (const Case& c : {Case{"", default_play_address()},
                        Case{"WebPlay=https://puzzles.example.net/gridlark/\r\n", "https://puzzles.example.net/gridlark/"},
                        Case{"WebPlay=  http://127.0.0.1:8213/  \r\n", "http://127.0.0.1:8213/"},
                        Case{"WebPlay=javascript:alert(1)\r\n", default_play_address()},
                        Case{"WebPlay=https://bad host/\r\n", default_play_address()},
                        Case{"WebPlay=\r\n", default_play_address()}}) {
    SCOPED_TRACE(c.stored);
    fx.write("grilmo.ini", std::string("[Settings]\r\nText language=En\r\n") + c.stored);
    Game game2({GRIDLARK_DATA, fx.files.path()}, fx.messages, 1);
    game2.load();
    EXPECT_EQ(game2.settings().play_address(), c.expected);
  }
  // The default is the web base with "/play/" appended.
  EXPECT_EQ(default_play_address(), std::string(GRIDLARK_WEB_BASE) + "/play/");

  // Only ever read: a start and a quit leave the file without it.
  fx.write("grilmo.ini", "[Settings]\r\nText language=En\r\n");
  game().load();
  game().quit();
  EXPECT_EQ(ini().find("WebPlay"), std::string::npos);
}

TEST_F(Shell, QuitSavesFadesAndEnds) {
  fx.write("grilmo.ini", "[Settings]\r\nText language=En\r\n");
  game().load();
  EXPECT_TRUE(game().view().close_command) << "the window keeps its close box";
  game().quit();
  EXPECT_TRUE(game().ended());
  EXPECT_THAT(shell.calls, ElementsAre("fade", "end"));
  // Quit appends Version after the lines already there instead of rewriting them in a fixed order.
  EXPECT_EQ(ini(), "[Settings]\r\nText language=En\r\nVersion=1.00.18b\r\n");
}

}  // namespace
}  // namespace gridlark
