#pragma once
// The player's settings: the language, kept with the program's version in grilmo.ini
// (section "Settings", keys "Version" and "Text language"), and the first-run licence
// agreement, which the absence of that file calls for.

#include <filesystem>
#include <string>

#include "core/platform/platform.h"

namespace gridlark {

inline constexpr const char* kSettingsFileName = "grilmo.ini";

class Settings {
 public:
  explicit Settings(std::filesystem::path files_folder) : m_files(std::move(files_folder)) {}

  // Reads the language. When the settings file does not exist yet, the licence agreement is
  // shown through the host (which may set the language) and, once accepted, the settings are
  // written. Returns false when the agreement was refused: nothing is written then. Without
  // a host the agreement counts as accepted.
  bool load(ShellHost* host);

  // Writes the version and the language to the settings file; a file that cannot be written
  // is left as it was.
  void save() const;

  // French becomes English and anything else French; the settings are saved.
  void switch_language();

  [[nodiscard]] const std::string& language_code() const { return m_language; }
  void set_language_code(std::string code) { m_language = std::move(code); }

 private:
  std::filesystem::path m_files;
  std::string m_language;
};

}  // namespace gridlark
