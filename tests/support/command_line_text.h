#pragma once
// What the programs' --help and their manual pages say, read as a reader reads them: the
// options a help text names, and a manual page's text without roff's markup.

#include <cctype>
#include <cstddef>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace gridlark {

inline bool option_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// Every option a help text names: "-h", "--count", "-platform"; a word that starts with a
// dash after a blank, a comma, a bracket or a bar, and carries a letter after its dashes
// (so "N+K-1" and "gridlark-gen" are no options).
inline std::set<std::string> options_named(std::string_view help) {
  std::set<std::string> options;
  for (std::size_t i = 0; i < help.size(); ++i) {
    if (help[i] != '-' || (i > 0 && std::string_view(" \n,[|(").find(help[i - 1]) == std::string_view::npos)) continue;
    std::size_t end = i;
    while (end < help.size() && option_character(help[end])) ++end;
    const std::string_view word = help.substr(i, end - i);
    const std::size_t dashes = word.starts_with("--") ? 2 : 1;
    if (word.size() > dashes && std::isalpha(static_cast<unsigned char>(word[dashes]))) options.emplace(word);
    i = end;
  }
  return options;
}

// The text of a manual page: roff's escaped dashes become dashes, font changes (\fB, \fR…)
// go, every run of blanks and line ends becomes one space. Empty when the file cannot be
// read.
inline std::string manual_page_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  const std::string source = bytes.str();
  std::string text;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "\\-") == 0) {
      text += '-';
      ++i;
    } else if (source.compare(i, 2, "\\f") == 0 && i + 2 < source.size()) {
      i += 2;
    } else if (std::isspace(static_cast<unsigned char>(source[i]))) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += source[i];
    }
  }
  return text;
}

// True when `text` holds `option` as a word of its own: "--count" is not found in
// "--counts" nor "-style" in "--stylesheet".
inline bool names_option(std::string_view text, std::string_view option) {
  for (std::size_t at = text.find(option); at != std::string_view::npos; at = text.find(option, at + 1)) {
    const bool starts = at == 0 || !option_character(text[at - 1]);
    const std::size_t end = at + option.size();
    if (starts && (end == text.size() || !option_character(text[end]))) return true;
  }
  return false;
}

}  // namespace gridlark
