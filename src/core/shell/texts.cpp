#include "core/shell/texts.h"

#include "core/files/cp1252.h"

namespace gridlark {

std::string cp1252_text(std::string_view utf8) {
  return utf8_to_cp1252(utf8).value_or(std::string(utf8));
}

}  // namespace gridlark
