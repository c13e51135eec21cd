#include "core/shell/texts.h"

#include "core/files/cp1252.h"

namespace gridlark {

std::string cp1252_text(std::string_view utf8) {
  return utf8_to_cp1252(utf8).value_or(std::string(utf8));
}

std::string length_heading_text(std::string_view langue, int length) {
  return std::to_string(length) + say(langue, length == 1 ? " letter" : " letters", length == 1 ? " lettre" : " lettres");
}

std::string solution_text(std::string_view langue) { return say(langue, "Solution", "Solution"); }

}  // namespace gridlark
