#include "core/shell/settings.h"

#include "core/files/file_io.h"
#include "core/language.h"
#include "core/shell/ini_access.h"
#include "core/version.h"

namespace gridlark {

bool Settings::load(ShellHost* host) {
  m_language = access_ini_key(m_files, kSettingsFileName, "get", "Settings", "Text language");
  if (file_exists(m_files / kSettingsFileName)) return true;
  if (host != nullptr &&
      !host->show_licence_agreement([this](const std::string& code) { m_language = code; })) {
    return false;
  }
  save();
  return true;
}

void Settings::save() const {
  access_ini_key(m_files, kSettingsFileName, "write", "Settings", "Version", kAppVersion);
  access_ini_key(m_files, kSettingsFileName, "write", "Settings", "Text language", m_language);
}

void Settings::switch_language() {
  m_language = std::string(is_french(m_language) ? kEnglishCode : kFrenchCode);
  save();
}

}  // namespace gridlark
