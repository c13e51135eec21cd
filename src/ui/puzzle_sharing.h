#pragma once
// The window's ways of sharing a puzzle: printing it through the desktop's print dialog,
// exporting it as PDF or ipuz to a file the player chooses, and asking for a puzzle number
// to open. Messages go through the game's message boxes, in the window's language.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/platform/platform.h"
#include "ui/puzzle_pages.h"

class QPrinter;
class QWidget;

namespace gridlark::ui {

class PuzzleSharing {
 public:
  // The dialogs open over `parent`; both must outlive this object.
  PuzzleSharing(QWidget& parent, MessageBoxService& messages) : m_parent(parent), m_messages(messages) {}

  // Shows the print dialog on the paper of the locale and prints the puzzle's two pages
  // when the player accepts. Nothing happens when the player cancels.
  void print(const NumberedPuzzle& puzzle, const std::string& language_code);
  // What print does once the dialog is accepted: the two pages onto the printer. False when
  // the printer cannot be painted on (the player is told).
  bool print_to(QPrinter& printer, const NumberedPuzzle& puzzle, const std::string& language_code);

  // Ask for a file name, then save there; nothing happens when the player cancels.
  void export_pdf(const NumberedPuzzle& puzzle, const std::string& language_code);
  void export_ipuz(const NumberedPuzzle& puzzle, const std::string& language_code);
  // What the exports do once a name is chosen: true when the file was written; otherwise the
  // player is told why and no file is left under that name.
  bool export_pdf_to(const std::filesystem::path& path, const NumberedPuzzle& puzzle, const std::string& language_code);
  bool export_ipuz_to(const std::filesystem::path& path, const NumberedPuzzle& puzzle, const std::string& language_code);

  // The name the save dialog offers for the puzzle: "gridlark-48213-en.pdf", or
  // "gridlark-en.ipuz" for a puzzle without a number.
  static std::string suggested_file_name(const NumberedPuzzle& puzzle, bool pdf);

  // Asks for a puzzle number, offering `suggested`; nullopt when the player cancels.
  std::optional<std::uint32_t> ask_number(std::uint32_t suggested, const std::string& language_code);

 private:
  std::optional<std::filesystem::path> choose_file(const NumberedPuzzle& puzzle, const std::string& language_code,
                                                   bool pdf);
  bool report(SaveOutcome outcome, const std::filesystem::path& path, const std::string& language_code);

  QWidget& m_parent;
  MessageBoxService& m_messages;
};

}  // namespace gridlark::ui
