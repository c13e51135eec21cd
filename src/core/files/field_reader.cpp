/*
 * FieldReader walks a view of the text with one position, m_pos. Each call to next advances it
 * past one entry and exactly one delimiter: a comma, CR LF, a lone CR or a lone LF. next_int16 and
 * read_fields build on next. The print functions write lines ending in CR LF, and crlf_lines
 * splits such lines.
 */
#include "core/files/field_reader.h"

#include <charconv>

namespace gridlark {
namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::string> FieldReader::next() {
  // The line break after the last entry is consumed along with that entry, so the position is
  // already at the end and no extra empty entry follows.
  if (at_end()) return std::nullopt;
  const std::size_t size = m_text.size();
  while (m_pos < size && is_blank(m_text[m_pos])) ++m_pos;

  std::string entry;
  if (m_pos < size && m_text[m_pos] == '"') {
    const std::size_t close = m_text.find('"', m_pos + 1);
    // An unclosed quote makes the rest of the text the entry.
    const std::size_t stop = close == std::string_view::npos ? size : close;
    entry.assign(m_text.substr(m_pos + 1, stop - m_pos - 1));
    // Moves past the closing quote. For "a,b"x, the entry is a,b and the x is skipped below.
    m_pos = stop == size ? size : stop + 1;
    // Whatever stands between the closing quote and the delimiter is not part of it.
    while (m_pos < size && m_text[m_pos] != ',' && !is_line_end(m_text[m_pos])) ++m_pos;
  } else {
    const std::size_t start = m_pos;
    while (m_pos < size && m_text[m_pos] != ',' && !is_line_end(m_text[m_pos])) ++m_pos;
    entry.assign(m_text.substr(start, m_pos - start));
  }

  if (m_pos < size) {
    if (m_text[m_pos] == ',') {
      ++m_pos;
    } else if (m_text[m_pos] == '\r') {
      ++m_pos;
      // CR LF counts as one line end, so a CR LF b gives two entries, not an empty one between.
      if (m_pos < size && m_text[m_pos] == '\n') ++m_pos;
    } else {
      ++m_pos;  // a lone LF
    }
  }
  return entry;
}

std::optional<std::int16_t> FieldReader::next_int16() {
  const auto entry = next();
  if (!entry) return std::nullopt;
  std::string_view digits(*entry);
  while (!digits.empty() && is_blank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && is_blank(digits.back())) digits.remove_suffix(1);
  // from_chars takes no leading plus, so one is dropped first; a minus stays and is parsed.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Refuses an empty entry, trailing text such as 12x, and values outside -32768 to 32767.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::string> read_fields(std::string_view text) {
  std::vector<std::string> entries;
  FieldReader reader(text);
  while (auto entry = reader.next()) entries.push_back(std::move(*entry));
  return entries;
}

void print_line(std::string& out, std::string_view text) {
  out.append(text);
  out.append("\r\n");
}

void print_number_line(std::string& out, int value) {
  // 5 is written as " 5 " and -5 as "-5 ", each followed by CR LF.
  if (value >= 0) out.push_back(' ');
  out.append(std::to_string(value));
  out.append(" \r\n");
}

std::optional<std::vector<std::string_view>> crlf_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find("\r\n");
    // A last line without CR LF gives nothing rather than a shorter list; an empty text gives an
    // empty list.
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

}  // namespace gridlark
