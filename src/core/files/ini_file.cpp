/*
 * Finds and rewrites one key of an INI file by walking the file's bytes in place. locate steps
 * through the lines with LineCursor and finds the first section whose name matches without ASCII
 * case. It records that section's header, its last non-blank line and the first line holding the
 * key. read takes the value from that key line. write copies every line back unchanged except the
 * key line, inserts the key after the section's last filled line, or adds a new section at the
 * end, then replaces the file with write_file_atomically.
 */
#include "core/files/ini_file.h"

#include <optional>
#include <system_error>
#include <utility>

#include "core/files/file_io.h"

namespace gridlark {

namespace {

// The end for every line the writer adds, whatever ends the file's own lines use.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Blanks as the profile services count them: space, tab, the line-break controls and ^Z.
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; }

// An all-blank text comes back empty, which callers take as a missing name or a blank line.
std::string_view trim(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// Only ASCII A to Z fold, so Windows-1252 letters above 0x7F must match byte for byte.
char fold_case(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold_case(a[i]) != fold_case(b[i])) return false;
  }
  return true;
}

struct Line {
  std::string_view text;  // without its line end
  std::string_view end;   // "\r\n", "\n", "\r", or empty for a last line without one
};

// Walks the lines of a file one at a time, without copying them.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : m_bytes(bytes) {}

  // The next line, or nullopt after the last one.
  std::optional<Line> next() {
    // m_start moves past each line end, so a file ending in a line end yields no empty last line:
    // "a\n" gives one line, "a\nb" two.
    if (m_start >= m_bytes.size()) return std::nullopt;
    const std::size_t stop = m_bytes.find_first_of("\r\n", m_start);
    if (stop == std::string_view::npos) {
      const Line line{m_bytes.substr(m_start), {}};
      m_start = m_bytes.size();
      return line;
    }
    // CR then LF is one line end, so "a\r\nb" gives "a" and "b", while "a\r\rb" gives "a", "" and
    // "b".
    const bool crlf =
        m_bytes[stop] == '\r' && stop + 1 < m_bytes.size() && m_bytes[stop + 1] == '\n';
    const std::size_t end_size = crlf ? 2 : 1;
    const Line line{m_bytes.substr(m_start, stop - m_start), m_bytes.substr(stop, end_size)};
    m_start = stop + end_size;
    return line;
  }

 private:
  std::string_view m_bytes;
  std::size_t m_start = 0;
};

// The name of the section the line opens, or nullopt when it opens none.
std::optional<std::string_view> section_name(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.front() != '[') return std::nullopt;
  // rfind takes the last ']', so "[a]b]" names "a]b", while text after the last ']' is ignored;
  // "[abc" with no ']' opens nothing.
  const std::size_t close = text.rfind(']');
  if (close == 0 || close == std::string_view::npos) return std::nullopt;
  return trim(text.substr(1, close - 1));
}

struct Entry {
  std::string_view name;
  std::string_view value;
};

// The key the line holds, or nullopt for a comment or a line without '='.
std::optional<Entry> key_entry(std::string_view text) {
  text = trim(text);
  // Only ';' marks a comment. "=x" yields an empty name, which never matches because read and
  // write refuse empty keys.
  if (text.empty() || text.front() == ';') return std::nullopt;
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // Only the first '=' splits, so "a=b=c" has the value "b=c".
  return Entry{trim(text.substr(0, equals)), trim(text.substr(equals + 1))};
}

std::string_view without_quotes(std::string_view value) {
  // Quotes go only as a matching pair at both ends: "'x'" reads x, while "\"x'" and a lone quote
  // stay as they are.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Where a section and one of its keys stand among the lines of a file.
struct Place {
  std::optional<std::size_t> header;  // the line that opens the section
  std::size_t last_filled = 0;        // the section's last line that is not blank
  std::optional<std::size_t> key;     // the line that holds the key
  std::string_view key_line;          // and its text
};

Place locate(std::string_view bytes, std::string_view section, std::string_view key) {
  Place place;
  LineCursor cursor(bytes);
  for (std::size_t i = 0; const auto line = cursor.next(); ++i) {
    std::string_view text = line->text;
    // The byte order mark is skipped only on the first line, so a file starting with it still
    // finds a section there.
    if (i == 0 && text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    if (const auto name = section_name(text)) {
      // The first header after the wanted section ends the search, so only the first section of a
      // name is ever searched.
      if (place.header) break;
      if (same_name(*name, section)) {
        place.header = i;
        place.last_filled = i;
      }
      continue;
    }
    if (!place.header) continue;
    if (!trim(text).empty()) place.last_filled = i;
    if (!place.key) {
      const auto entry = key_entry(text);
      if (entry && same_name(entry->name, key)) {
        place.key = i;
        place.key_line = line->text;
      }
    }
  }
  return place;
}

// substr clamps, so a max_length past the text's end keeps it whole.
std::string cut(std::string_view text, std::size_t max_length) {
  return std::string(text.substr(0, max_length));
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : m_path(std::move(path)) {}

std::string IniFile::read(std::string_view section, std::string_view key,
                          std::string_view default_value, std::size_t max_length) const {
  while (!default_value.empty() && default_value.back() == ' ') default_value.remove_suffix(1);
  section = trim(section);
  key = trim(key);
  if (section.empty() || key.empty()) return cut(default_value, max_length);
  const auto bytes = read_file(m_path, kLargestFile);
  if (!bytes) return cut(default_value, max_length);

  const Place place = locate(*bytes, section, key);
  if (!place.key) return cut(default_value, max_length);
  // key_entry cannot fail here because locate already found an entry on this line.
  return cut(without_quotes(key_entry(place.key_line)->value), max_length);
}

bool IniFile::write(std::string_view section, std::string_view key,
                    std::string_view value) const {
  section = trim(section);
  key = trim(key);
  if (section.empty() || key.empty()) return false;

  std::string old_bytes;
  std::error_code ec;
  // A missing file reads as empty and is created, while an existing one that cannot be read stops
  // the write.
  const bool exists = std::filesystem::exists(m_path, ec);
  if (ec) return false;
  if (exists) {
    auto bytes = read_file(m_path, kLargestFile);
    if (!bytes) return false;
    old_bytes = std::move(*bytes);
  }

  // On empty bytes no header is found, so a new file holds "[section]\r\nkey=value\r\n".
  const Place place = locate(old_bytes, section, key);
  const auto key_line = [&](std::string_view name) {
    std::string line(name);
    line += '=';
    line += value;
    return line;
  };

  std::string new_bytes;
  new_bytes.reserve(old_bytes.size() + section.size() + key.size() + value.size() + 8);
  if (!place.header) {
    new_bytes = old_bytes;
    // A last line without a line end gets CR LF first, so the new header starts its own line.
    if (!old_bytes.empty() && old_bytes.back() != '\n' && old_bytes.back() != '\r') {
      new_bytes += kLineEnd;
    }
    new_bytes += '[';
    new_bytes += section;
    new_bytes += ']';
    new_bytes += kLineEnd;
    new_bytes += key_line(key);
    new_bytes += kLineEnd;
  } else {
    LineCursor cursor(old_bytes);
    for (std::size_t i = 0; const auto line = cursor.next(); ++i) {
      if (place.key && i == *place.key) {
        // The name is taken from the file to keep its spelling; blanks around it and the old value
        // are dropped.
        new_bytes += key_line(key_entry(line->text)->name);
        new_bytes += line->end;
        continue;
      }
      new_bytes += line->text;
      new_bytes += line->end;
      // In a section with no filled line, last_filled is the header, so the key goes straight
      // after it.
      if (!place.key && i == place.last_filled) {
        if (line->end.empty()) new_bytes += kLineEnd;
        new_bytes += key_line(key);
        new_bytes += kLineEnd;
      }
    }
  }

  // An existing file left byte for byte the same is not rewritten; a missing file is always
  // created.
  if (exists && new_bytes == old_bytes) return true;
  return write_file_atomically(m_path, new_bytes);
}

}  // namespace gridlark
