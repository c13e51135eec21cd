#include "core/shell/ini_access.h"

#include <cstddef>

#include "core/files/ini_file.h"

namespace gridlark {

namespace {

constexpr std::size_t kBufferSize = 100;
constexpr std::string_view kMissing = "Failed";

bool is_word(std::string_view text, std::string_view upper_word) {
  if (text.size() != upper_word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper != upper_word[i]) return false;
  }
  return true;
}

// The value as the game takes it out of its 100-blank buffer: the read leaves the value, a
// NUL and the remaining blanks; a buffer starting with the default text means no value;
// otherwise the trailing blanks go and then the last character, the NUL.
std::string value_from_buffer(const std::string& value) {
  std::string buffer(kBufferSize, ' ');
  buffer.replace(0, value.size() + 1, value + '\0');
  if (buffer.compare(0, kMissing.size(), kMissing) == 0) return {};
  buffer.erase(buffer.find_last_not_of(' ') + 1);
  buffer.pop_back();
  return buffer;
}

// Values go in and come out without blanks at their ends, so a value read is written back
// as the same value and reads the same at the next start.
std::string_view without_edge_blanks(std::string_view value) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!value.empty() && blank(value.front())) value.remove_prefix(1);
  while (!value.empty() && blank(value.back())) value.remove_suffix(1);
  return value;
}

}  // namespace

std::string access_ini_key(const std::filesystem::path& files_folder, std::string_view ini_name,
                           std::optional<std::string_view> mode,
                           std::optional<std::string_view> section,
                           std::optional<std::string_view> key,
                           std::optional<std::string_view> value) {
  if (!mode || mode->empty()) return "ERROR MODE";
  if (!section || section->empty()) return "ERROR Secname";
  if (!key || key->empty()) return "ERROR Keyname";

  const IniFile file(files_folder / std::filesystem::path(ini_name));
  if (is_word(*mode, "WRITE")) {
    const std::string_view trimmed = value ? without_edge_blanks(*value) : std::string_view();
    if (trimmed.empty()) return "ERROR KeyValue";
    // A value that stands in quotes of its own gets a pair more, which the read takes away.
    const bool quoted = trimmed.size() >= 2 &&
                        (trimmed.front() == '"' || trimmed.front() == '\'') &&
                        trimmed.back() == trimmed.front();
    file.write(*section, *key,
               quoted ? "\"" + std::string(trimmed) + "\"" : std::string(trimmed));
    return {};
  }
  if (is_word(*mode, "GET")) {
    return std::string(without_edge_blanks(
        value_from_buffer(file.read(*section, *key, kMissing, kBufferSize - 1))));
  }
  return {};
}

}  // namespace gridlark
