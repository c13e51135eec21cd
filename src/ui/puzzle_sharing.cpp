/*
 * Links the share commands to Qt's dialogs and to the paper and file writers. print, export_pdf
 * and export_ipuz first ask the user through a print or save dialog, then hand the answer to the
 * matching *_to method, which does the work without any dialog and shows failures as messages in
 * the given language. PDF goes through PuzzlePages and iPuz through format_ipuz and
 * save_chosen_file, and both then pass their SaveOutcome to report. ask_number is a separate
 * prompt for a puzzle number within PuzzleNumber's range.
 */
#include "ui/puzzle_sharing.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "core/files/ipuz_format.h"
#include "core/shell/texts.h"
#include "ui/text.h"

namespace gridlark::ui {

void PuzzleSharing::print(const NumberedPuzzle& puzzle, const std::string& language_code) {
  QPrinter printer(QPrinter::HighResolution);
  // The locale's paper is set before the dialog opens, so the user can still change it there.
  printer.setPageSize(PuzzlePages::default_page_size());
  printer.setDocName(to_qstring(std::string(game_name(puzzle.number.language_code())) + " " + puzzle.number.label()));
  QPrintDialog dialog(&printer, &m_parent);
  dialog.setWindowTitle(to_qstring(text(language_code, Text::PrintCommand)));
  // A cancelled dialog prints nothing and shows no message.
  if (dialog.exec() != QDialog::Accepted) return;
  print_to(printer, puzzle, language_code);
}

bool PuzzleSharing::print_to(QPrinter& printer, const NumberedPuzzle& puzzle, const std::string& language_code) {
  if (PuzzlePages({puzzle}).paint_on(printer)) return true;
  // When printing to a file, the message names the file; otherwise it names the printer.
  const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  m_messages.show(text(language_code, Text::CannotWriteFile) + to_cp1252(where), "", MessageButtons::Ok);
  return false;
}

void PuzzleSharing::export_pdf(const NumberedPuzzle& puzzle, const std::string& language_code) {
  if (const auto path = choose_file(puzzle, language_code, true)) export_pdf_to(*path, puzzle, language_code);
}

void PuzzleSharing::export_ipuz(const NumberedPuzzle& puzzle, const std::string& language_code) {
  if (const auto path = choose_file(puzzle, language_code, false)) export_ipuz_to(*path, puzzle, language_code);
}

bool PuzzleSharing::export_pdf_to(const std::filesystem::path& path, const NumberedPuzzle& puzzle,
                                  const std::string& language_code) {
  // The PDF uses the locale's paper, since no print dialog is involved here.
  return report(PuzzlePages({puzzle}).write_pdf(path, PuzzlePages::default_page_size()), path, language_code);
}

bool PuzzleSharing::export_ipuz_to(const std::filesystem::path& path, const NumberedPuzzle& puzzle,
                                   const std::string& language_code) {
  return report(save_chosen_file(path, format_ipuz(puzzle.solution, puzzle.words, puzzle.number)), path, language_code);
}

std::optional<std::uint32_t> PuzzleSharing::ask_number(std::uint32_t suggested, const std::string& language_code) {
  bool accepted = false;
  // getInt keeps the value between kSmallest and kLargest in steps of 1; a cancelled dialog gives
  // nullopt.
  const int value = QInputDialog::getInt(
      &m_parent, to_qstring(text(language_code, Text::OpenNumberTitle)),
      to_qstring(text(language_code, Text::OpenNumberPrompt)), static_cast<int>(suggested),
      static_cast<int>(PuzzleNumber::kSmallest), static_cast<int>(PuzzleNumber::kLargest), 1, &accepted);
  if (!accepted) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::string PuzzleSharing::suggested_file_name(const NumberedPuzzle& puzzle, bool pdf) {
  // Only a numbered puzzle puts its number in the name: number 42 gives gridlark-42-<tag>.pdf, an
  // unnumbered puzzle gives gridlark-<tag>.ipuz.
  const std::string number = puzzle.number.numbered() ? std::to_string(puzzle.number.value()) + "-" : "";
  return "gridlark-" + number + puzzle.number.language_tag() + (pdf ? ".pdf" : ".ipuz");
}

std::optional<std::filesystem::path> PuzzleSharing::choose_file(const NumberedPuzzle& puzzle,
                                                                const std::string& language_code, bool pdf) {
  // The suggested name is placed in the user's home folder.
  const QString suggested = QDir::home().filePath(QString::fromStdString(suggested_file_name(puzzle, pdf)));
  const QString chosen = QFileDialog::getSaveFileName(
      &m_parent, to_qstring(text(language_code, pdf ? Text::ExportPdfCommand : Text::ExportIpuzCommand)),
      suggested, to_qstring(text(language_code, pdf ? Text::PdfFiles : Text::IpuzFiles)));
  if (chosen.isEmpty()) return std::nullopt;
  // encodeName turns the chosen name into the file system's byte encoding, so the path still
  // points to the chosen file when its name is not ASCII.
  return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

bool PuzzleSharing::report(SaveOutcome outcome, const std::filesystem::path& path, const std::string& language_code) {
  // decodeName reverses encodeName so the message can show the name as the user typed it.
  const std::string name = to_cp1252(QFile::decodeName(path.c_str()));
  std::string message;
  switch (outcome) {
    // Written is the only outcome that counts as success and shows no message.
    case SaveOutcome::Written:
      return true;
    case SaveOutcome::IsAFolder:
      message = name + text(language_code, Text::IsAFolder);
      break;
    case SaveOutcome::IsSpecialFile:
      message = name + text(language_code, Text::IsASpecialFile);
      break;
    case SaveOutcome::LinkToNothing:
      message = name + text(language_code, Text::IsALinkToNothing);
      break;
    case SaveOutcome::NoReader:
      message = name + text(language_code, Text::NobodyReads);
      break;
    case SaveOutcome::CannotWrite:
      // Only here does the name go between two texts; every other message opens with the name.
      message = text(language_code, Text::CannotWriteFile) + name + text(language_code, Text::CheckTheFolder);
      break;
  }
  // Each failure shows one message with only an Ok button, and the caller gets false.
  m_messages.show(message, "", MessageButtons::Ok);
  return false;
}

}  // namespace gridlark::ui
