#pragma once
// The bridge between the core's Windows-1252 texts and Qt's strings.

#include <QString>

#include <string>
#include <string_view>

namespace gridlark::ui {

QString to_qstring(std::string_view cp1252);
std::string to_cp1252(const QString& text);

}  // namespace gridlark::ui
