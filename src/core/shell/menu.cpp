/*
 * Builds the game's menu entries from a snapshot of play. menu_state reads the PlayController and
 * the window's choices into a MenuState. menu_entries turns that state and a language code into
 * the list of entries, with captions looked up through text(). menu_title and level_name give the
 * remaining captions. Entries keep their enabled and checked flags as built, so a change in play
 * shows only in entries built again from a fresh state.
 */
#include "core/shell/menu.h"

#include <tuple>
#include <utility>

#include "core/language.h"
#include "core/play/play_controller.h"
#include "core/shell/texts.h"

namespace gridlark {

MenuState menu_state(const PlayController& play, Difficulty chosen_level, Look look, ColourScheme scheme,
                     bool full_screen) {
  MenuState state;
  state.look = look;
  state.scheme = scheme;
  state.full_screen = full_screen;
  state.chosen_level = chosen_level;
  // A puzzle counts as finished once the controller has words for it; an empty word list disables
  // Print and both exports.
  state.finished_puzzle = !play.words().empty();
  state.can_undo = play.can_undo();
  state.can_redo = play.can_redo();
  state.can_check = play.in_play() && !play.solved();
  // A selected_x() of 0 is taken as no selected cell, so Reveal and Erase need a non-zero
  // selection as well as a puzzle in play.
  state.can_reveal = state.can_check && play.selected_x() != 0;
  state.solved = play.in_play() && play.solved();
  state.can_erase = play.in_play() && play.selected_x() != 0;
  state.can_pause = play.in_play() && !play.solved();
  state.paused = play.paused();
  // can_pause is left as it was, so the Pause entry, captioned Resume while paused, stays usable
  // to bring the board back.
  if (state.paused) {
    // Nothing changes a board the player cannot see.
    state.can_undo = state.can_redo = state.can_check = state.can_reveal = state.can_erase = false;
  }
  return state;
}

// Difficulty::Any has no name and falls through to the empty string, as does a value outside the
// enum.
std::string level_name(std::string_view language_code, Difficulty level) {
  switch (level) {
    case Difficulty::Easy:
      return text(language_code, Text::EasyLevel);
    case Difficulty::Medium:
      return text(language_code, Text::MediumLevel);
    case Difficulty::Hard:
      return text(language_code, Text::HardLevel);
    case Difficulty::Any:
      break;
  }
  return {};
}

std::string menu_title(std::string_view language_code, MenuGroup group) {
  switch (group) {
    case MenuGroup::Game:
      return text(language_code, Text::GameMenu);
    case MenuGroup::Edit:
      return text(language_code, Text::EditMenu);
    case MenuGroup::Hints:
      return text(language_code, Text::HintsMenu);
    case MenuGroup::Level:
      return text(language_code, Text::LevelMenu);
    case MenuGroup::Language:
      return text(language_code, Text::LanguageMenu);
    case MenuGroup::Help:
      return text(language_code, Text::HelpMenu);
    case MenuGroup::View:
      return text(language_code, Text::ViewMenu);
    case MenuGroup::Colours:
      return text(language_code, Text::ColoursMenu);
  }
  return {};
}

std::vector<MenuEntry> menu_entries(std::string_view language, const MenuState& state) {
  using enum MenuCommand;
  // Makes a plain command entry: not checkable, not checked, not a toggle, enabled by the given
  // flag. The shortcut keeps the portable form, with "; " between alternatives.
  const auto entry = [&](MenuCommand command, MenuGroup group, Text caption, const char* shortcut,
                         bool enabled = true) {
    return MenuEntry{command, group, text(language, caption), shortcut, false, false, enabled};
  };
  // Within a group, entries keep the order in which they are listed and pushed here, so this order
  // is the order inside each menu.
  std::vector<MenuEntry> entries = {
      entry(NewPuzzle, MenuGroup::Game, Text::NewPuzzleCommand, "Ctrl+N"),
      entry(DailyPuzzle, MenuGroup::Game, Text::DailyCommand, "Ctrl+D"),
      // Not P alone: letters choose words on the board.
      entry(Pause, MenuGroup::Game, state.paused ? Text::ResumeCommand : Text::PauseCommand, "Pause; Ctrl+Shift+P",
            state.can_pause),
      entry(OpenNumber, MenuGroup::Game, Text::OpenNumberCommand, "Ctrl+O"),
      entry(Print, MenuGroup::Game, Text::PrintCommand, "Ctrl+P", state.finished_puzzle),
      entry(ExportPdf, MenuGroup::Game, Text::ExportPdfCommand, "Ctrl+E", state.finished_puzzle),
      entry(ExportIpuz, MenuGroup::Game, Text::ExportIpuzCommand, "", state.finished_puzzle),
      entry(CopyResult, MenuGroup::Game, Text::CopyResultCommand, "", state.solved),
      entry(Statistics, MenuGroup::Game, Text::StatisticsCommand, ""),
      // For a player who cannot see the window: the puzzle's name, level, time, hints and
      // words left, spoken.
      entry(Status, MenuGroup::Game, Text::StatusCommand, "Ctrl+I"),
      entry(Quit, MenuGroup::Game, Text::QuitButton, "Ctrl+Q"),
      entry(Undo, MenuGroup::Edit, Text::UndoCommand, "Ctrl+Z", state.can_undo),
      entry(Redo, MenuGroup::Edit, Text::RedoCommand, "Ctrl+Shift+Z; Ctrl+Y", state.can_redo),
      // The board's Delete key erases too; the entry gives the command a place in the menus.
      entry(Erase, MenuGroup::Edit, Text::EraseButton, "", state.can_erase),
  };
  // A choice is checkable, has no shortcut and is always enabled. The caller decides which one of
  // its set is checked by comparing with the state.
  const auto choice = [&](MenuCommand command, MenuGroup group, Text caption, bool checked) {
    return MenuEntry{command, group, text(language, caption), "", true, checked, true};
  };
  entries.push_back(choice(ModernLook, MenuGroup::View, Text::ModernLook, state.look == Look::Modern));
  entries.push_back(choice(ClassicLook, MenuGroup::View, Text::ClassicLook, state.look == Look::Classic));
  // Full screen is the one entry built as a toggle: checkable false and toggle true, so it shows a
  // check mark when on rather than belonging to a set of choices.
  entries.push_back({FullScreen, MenuGroup::View, text(language, Text::FullScreenCommand), "F11", false,
                     state.full_screen, true, true});
  const std::tuple<MenuCommand, Text, ColourScheme> schemes[] = {
      {SystemColours, Text::SystemScheme, ColourScheme::System},
      {LightColours, Text::LightScheme, ColourScheme::Light},
      {DarkColours, Text::DarkScheme, ColourScheme::Dark}};
  for (const auto& [command, caption, scheme] : schemes)
    entries.push_back(choice(command, MenuGroup::Colours, caption, state.scheme == scheme));
  entries.push_back(entry(Check, MenuGroup::Hints, Text::CheckCommand, "Ctrl+K", state.can_check));
  entries.push_back(entry(RevealWord, MenuGroup::Hints, Text::RevealWordCommand, "Ctrl+R", state.can_reveal));
  // Any has no entry, so when chosen_level is Any none of the three levels is checked.
  const std::pair<MenuCommand, Difficulty> levels[] = {
      {EasyLevel, Difficulty::Easy}, {MediumLevel, Difficulty::Medium}, {HardLevel, Difficulty::Hard}};
  for (const auto& [command, level] : levels)
    entries.push_back({command, MenuGroup::Level, level_name(language, level), "", true, state.chosen_level == level});
  // The language entries bypass text(), since each names its language in itself whatever the
  // game's language. Any code that is_french rejects checks English.
  const bool french = is_french(language);
  // cp1252_text gives the caption in the Windows-1252 form that MenuEntry::caption holds.
  entries.push_back({French, MenuGroup::Language, cp1252_text("Français"), "", true, french});
  entries.push_back({English, MenuGroup::Language, "English", "", true, !french});
  entries.push_back(entry(HowToPlay, MenuGroup::Help, Text::HowToPlayCommand, "F1"));
  entries.push_back(entry(KeyboardShortcuts, MenuGroup::Help, Text::KeyboardShortcutsCommand, ""));
  entries.push_back(entry(CheckForUpdates, MenuGroup::Help, Text::CheckForUpdatesCommand, "Ctrl+U"));
  entries.push_back(entry(HomePage, MenuGroup::Help, Text::HomePageCommand, "Ctrl+H"));
  entries.push_back(entry(About, MenuGroup::Help, Text::AboutCommand, ""));
  return entries;
}

}  // namespace gridlark
