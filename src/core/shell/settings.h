#pragma once
// The player's settings: the language, kept with the program's version in grilmo.ini
// (section "Settings", keys "Version" and "Text language"), the puzzle level (key
// "Difficulty", written only once the player has chosen one), the word choice of numbered
// puzzles (key "Word choice", only ever read: a player who wants the classic choice writes
// "Word choice=classic" there), the window's look and colours (keys "Look" and "Scheme",
// written only once the player has chosen them), the address of the browser version's play
// page that shared results link to (key "WebPlay", only ever read), and the first-run licence
// agreement, which the absence of that file calls for.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/platform.h"
#include "core/puzzle/difficulty.h"
#include "core/shell/look.h"
#include "core/shell/puzzle_link.h"
#include "core/shell/window_memory.h"
#include "core/puzzle/word_choice.h"

namespace gridlark {

inline constexpr const char* kSettingsFileName = "grilmo.ini";
// The level of new puzzles until the player chooses one.
inline constexpr Difficulty kDefaultLevel = Difficulty::Medium;
// The word choice of numbered puzzles unless the settings file asks for the classic one.
inline constexpr WordChoice kDefaultWordChoice = WordChoice::Varied;

class Settings {
 public:
  // The settings are kept in the first of the folders whose grilmo.ini can be kept (a
  // regular file of at most 1 MiB that can be read, in a folder that can be written), else
  // in the first folder that can take a new one. A settings file that is a FIFO, a device,
  // a folder or oversized is left alone and the next folder tried.
  explicit Settings(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}
  explicit Settings(std::filesystem::path files_folder)
      : Settings(std::vector<std::filesystem::path>{std::move(files_folder)}) {}

  // Chooses where the settings are kept and reads the language, the level and the word
  // choice there (a level other than easy, medium or hard, in any case, reads as the
  // default one; so does a word choice other than classic or varied). When no settings file
  // exists yet, the language stays the one set before (set_language_code: the desktop's),
  // the licence agreement is shown in it through the host (which may switch it) and, once
  // accepted, the settings are written. Returns false when the
  // agreement was refused: nothing is written then. Without a host the agreement counts as
  // accepted. The agreement is asked for at most once per Settings.
  bool load(ShellHost* host);

  // Writes the version and the language to the settings file. Returns false, and leaves
  // any file as it was, when they could not be kept.
  bool save();

  // French becomes English and anything else French; the settings are saved. Returns what
  // save() returned.
  bool switch_language();

  // The folder the settings are kept in; nothing when no folder can keep them.
  [[nodiscard]] const std::optional<std::filesystem::path>& folder() const { return m_folder; }
  // False once the settings could not be kept: choices are then remembered only until the
  // program ends.
  [[nodiscard]] bool kept() const { return m_kept; }

  // The level of new puzzles: Easy, Medium or Hard.
  [[nodiscard]] Difficulty level() const { return m_level; }
  // Makes the level (Easy, Medium or Hard; anything else is ignored) that of new puzzles and
  // writes it to the settings file at once, when a folder keeps them; the other keys are left
  // as they are. Without such a folder the level is remembered until the program ends.
  void choose_level(Difficulty level);

  // How numbered puzzles choose their crossing words: as the settings file says, else varied.
  // Nothing in the program writes it.
  [[nodiscard]] WordChoice word_choice() const { return m_word_choice; }

  // The window's look and the Modern look's colours: as the settings file says (in any
  // case), else Modern and the desktop's. Choosing one writes it at once, as choose_level
  // does; without a folder that keeps the settings it is remembered until the program ends.
  [[nodiscard]] Look look() const { return m_look; }
  void choose_look(Look look);
  [[nodiscard]] ColourScheme scheme() const { return m_scheme; }
  void choose_scheme(ColourScheme scheme);

  // The play page whose links Copy result shares: the settings file's "WebPlay" when it is a
  // safe web address (see safe_web_address), else default_play_address(). Nothing in the
  // program writes it.
  [[nodiscard]] const std::string& play_address() const { return m_play_address; }

  [[nodiscard]] const std::string& language_code() const { return m_language; }
  void set_language_code(std::string code) { m_language = std::move(code); }

  // What the settings file remembers of the main window, in the folder that keeps the
  // settings (see window_memory.h); nothing when no folder keeps them.
  [[nodiscard]] RememberedWindow remembered_window() const;
  // Remembers the main window's size there; quietly nothing when no folder keeps them.
  void remember_window(WindowSize size, bool maximised) const;

 private:
  std::vector<std::filesystem::path> m_folders;
  std::optional<std::filesystem::path> m_folder;
  std::string m_language;
  bool m_agreed = false;
  bool m_kept = true;
  Difficulty m_level = kDefaultLevel;
  WordChoice m_word_choice = kDefaultWordChoice;
  Look m_look = kDefaultLook;
  ColourScheme m_scheme = kDefaultScheme;
  std::string m_play_address = default_play_address();
};

}  // namespace gridlark
