#include "core/shell/settings.h"

#include <system_error>

#include "core/files/file_io.h"
#include "core/files/ini_file.h"
#include "core/files/program_folders.h"
#include "core/language.h"
#include "core/shell/ini_access.h"
#include "core/update/web_commands.h"
#include "core/version.h"

namespace gridlark {
namespace {

// True when settings can be read from and written to the folder's grilmo.ini.
bool can_keep_settings(const std::filesystem::path& folder) {
  const auto path = folder / kSettingsFileName;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::exists(status)) {
    if (!std::filesystem::is_regular_file(status)) return false;
    if (!read_file(path, IniFile::kLargestFile)) return false;
    return folder_is_writable(folder);
  }
  // A dangling link or a path the system cannot look at is no place either.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return false;
  return folder_can_hold_files(folder);
}

constexpr const char* kLevelKey = "Difficulty";
constexpr const char* kWordChoiceKey = "Word choice";
constexpr const char* kLookKey = "Look";
constexpr const char* kSchemeKey = "Scheme";
constexpr const char* kPlayAddressKey = "WebPlay";

bool is_level(Difficulty level) {
  return level == Difficulty::Easy || level == Difficulty::Medium || level == Difficulty::Hard;
}

}  // namespace

bool Settings::load(ShellHost* host) {
  // A folder that already keeps the settings comes first, so that settings moved down the
  // chain once are found there at every start; otherwise the first that can keep them.
  m_folder.reset();
  for (const auto& folder : m_folders) {
    if (!m_folder && can_keep_settings(folder)) m_folder = folder;
    if (file_exists(folder / kSettingsFileName) && can_keep_settings(folder)) {
      m_folder = folder;
      break;
    }
  }
  m_kept = m_folder.has_value();
  if (m_folder) {
    // Without a settings file the language stays the one set before the load (the
    // desktop's), in which the licence agreement opens.
    if (file_exists(*m_folder / kSettingsFileName))
      m_language = access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", "Text language");
    const auto level = difficulty_from_name(access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", kLevelKey));
    m_level = level && is_level(*level) ? *level : kDefaultLevel;
    m_word_choice = word_choice_from_name(
                        access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", kWordChoiceKey))
                        .value_or(kDefaultWordChoice);
    m_look = look_from_name(access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", kLookKey))
                 .value_or(kDefaultLook);
    m_scheme = scheme_from_name(access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", kSchemeKey))
                   .value_or(kDefaultScheme);
    const std::string play_address =
        safe_web_address(access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", kPlayAddressKey));
    m_play_address = play_address.empty() ? default_play_address() : play_address;
    if (file_exists(*m_folder / kSettingsFileName)) return true;
  }
  if (!m_agreed && host != nullptr &&
      !host->show_licence_agreement(m_language, [this](const std::string& code) { m_language = code; })) {
    return false;
  }
  m_agreed = true;
  save();
  return true;
}

bool Settings::save() {
  if (!m_folder) {
    m_kept = false;
    return false;
  }
  access_ini_key(*m_folder, kSettingsFileName, "write", "Settings", "Version", kAppVersion);
  access_ini_key(*m_folder, kSettingsFileName, "write", "Settings", "Text language", m_language);
  // What reads back is what the next start will find.
  const bool kept =
      access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", "Version") == kAppVersion &&
      access_ini_key(*m_folder, kSettingsFileName, "get", "Settings", "Text language") ==
          m_language;
  if (!kept) m_kept = false;
  return kept;
}

void Settings::choose_level(Difficulty level) {
  if (!is_level(level)) return;
  m_level = level;
  if (m_folder) {
    access_ini_key(*m_folder, kSettingsFileName, "write", "Settings", kLevelKey, std::string(difficulty_name(level)));
  }
}

void Settings::choose_look(Look look) {
  m_look = look;
  if (m_folder) access_ini_key(*m_folder, kSettingsFileName, "write", "Settings", kLookKey, std::string(look_name(look)));
}

void Settings::choose_scheme(ColourScheme scheme) {
  m_scheme = scheme;
  if (m_folder) {
    access_ini_key(*m_folder, kSettingsFileName, "write", "Settings", kSchemeKey, std::string(scheme_name(scheme)));
  }
}

RememberedWindow Settings::remembered_window() const {
  return m_folder ? read_remembered_window(*m_folder) : RememberedWindow{};
}

void Settings::remember_window(WindowSize size, bool maximised) const {
  if (m_folder) write_remembered_window(*m_folder, size, maximised);
}

bool Settings::switch_language() {
  m_language = std::string(is_french(m_language) ? kEnglishCode : kFrenchCode);
  return save();
}

}  // namespace gridlark
