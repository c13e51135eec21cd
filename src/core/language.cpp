#include "core/language.h"

namespace gridlark {

std::string_view language_from_locale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* locale : {lc_all, lc_messages, lang}) {
    if (locale == nullptr || *locale == '\0') continue;
    const std::string_view name(locale);
    // The language is the name's first part, before any territory, code set or modifier.
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    return language == "fr" ? kFrenchCode : kEnglishCode;
  }
  return kEnglishCode;
}

}  // namespace gridlark
