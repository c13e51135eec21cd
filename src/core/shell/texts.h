#pragma once
// The program's own texts in both languages. Exactly "Fr" means French; any other
// language, the empty one included, means English. Texts are Windows-1252.

#include <string>
#include <string_view>

namespace gridlark {

inline bool is_french(std::string_view langue) { return langue == "Fr"; }

// The Windows-1252 form of a text written in this program's (UTF-8) source.
std::string cp1252_text(std::string_view utf8);

// The text for the language: the French one when the language is "Fr".
inline std::string say(std::string_view langue, std::string_view english, std::string_view french) {
  return cp1252_text(is_french(langue) ? french : english);
}

inline constexpr std::string_view kAppTitle = "Gridlark";

// The commands and dialogs that share a puzzle (number, print, PDF, ipuz).
enum class SharingText {
  OpenNumberCommand,
  PrintCommand,
  ExportPdfCommand,
  ExportIpuzCommand,
  OpenNumberTitle,
  OpenNumberPrompt,
  PdfFiles,
  IpuzFiles,
  NoPuzzleYet,
};
std::string sharing_text(std::string_view langue, SharingText which);

// Why a file the user chose was not saved, naming it (`path` in Windows-1252).
std::string save_failure_text(std::string_view langue, bool is_a_folder, std::string_view path);

// The heading above the words of one length on a printed puzzle: "5 letters", "5 lettres".
std::string length_heading_text(std::string_view langue, int length);
// The heading of a printed solution page.
std::string solution_text(std::string_view langue);

}  // namespace gridlark
