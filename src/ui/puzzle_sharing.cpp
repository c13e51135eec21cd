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

void PuzzleSharing::print(const NumberedPuzzle& puzzle, const std::string& langue) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(PuzzlePages::default_page_size());
  printer.setDocName(to_qstring("Gridlark " + puzzle.number.label()));
  QPrintDialog dialog(&printer, &m_parent);
  dialog.setWindowTitle(to_qstring(sharing_text(langue, SharingText::PrintCommand)));
  if (dialog.exec() != QDialog::Accepted) return;
  print_to(printer, puzzle, langue);
}

bool PuzzleSharing::print_to(QPrinter& printer, const NumberedPuzzle& puzzle, const std::string& langue) {
  if (PuzzlePages({puzzle}).paint_on(printer)) return true;
  m_messages.show(save_failure_text(langue, false, to_cp1252(printer.outputFileName().isEmpty()
                                                                 ? printer.printerName()
                                                                 : printer.outputFileName())),
                  "", MessageButtons::Ok);
  return false;
}

void PuzzleSharing::export_pdf(const NumberedPuzzle& puzzle, const std::string& langue) {
  if (const auto path = choose_file(puzzle, langue, true)) export_pdf_to(*path, puzzle, langue);
}

void PuzzleSharing::export_ipuz(const NumberedPuzzle& puzzle, const std::string& langue) {
  if (const auto path = choose_file(puzzle, langue, false)) export_ipuz_to(*path, puzzle, langue);
}

bool PuzzleSharing::export_pdf_to(const std::filesystem::path& path, const NumberedPuzzle& puzzle,
                                  const std::string& langue) {
  return report(PuzzlePages({puzzle}).write_pdf(path, PuzzlePages::default_page_size()), path, langue);
}

bool PuzzleSharing::export_ipuz_to(const std::filesystem::path& path, const NumberedPuzzle& puzzle,
                                   const std::string& langue) {
  return report(save_chosen_file(path, format_ipuz(puzzle.solution, puzzle.words, puzzle.number)), path, langue);
}

std::optional<std::uint32_t> PuzzleSharing::ask_number(std::uint32_t suggested, const std::string& langue) {
  bool accepted = false;
  const int value = QInputDialog::getInt(
      &m_parent, to_qstring(sharing_text(langue, SharingText::OpenNumberTitle)),
      to_qstring(sharing_text(langue, SharingText::OpenNumberPrompt)), static_cast<int>(suggested),
      static_cast<int>(PuzzleNumber::kSmallest), static_cast<int>(PuzzleNumber::kLargest), 1, &accepted);
  if (!accepted) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::optional<std::filesystem::path> PuzzleSharing::choose_file(const NumberedPuzzle& puzzle,
                                                                const std::string& langue, bool pdf) {
  const QString suggested = QDir::home().filePath(
      QStringLiteral("gridlark-%1-%2.%3")
          .arg(puzzle.number.value())
          .arg(QString::fromStdString(puzzle.number.language_tag()), pdf ? QStringLiteral("pdf") : QStringLiteral("ipuz")));
  const QString chosen = QFileDialog::getSaveFileName(
      &m_parent, to_qstring(sharing_text(langue, pdf ? SharingText::ExportPdfCommand : SharingText::ExportIpuzCommand)),
      suggested, to_qstring(sharing_text(langue, pdf ? SharingText::PdfFiles : SharingText::IpuzFiles)));
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

bool PuzzleSharing::report(SaveOutcome outcome, const std::filesystem::path& path, const std::string& langue) {
  if (outcome == SaveOutcome::Written) return true;
  m_messages.show(save_failure_text(langue, outcome == SaveOutcome::IsAFolder,
                                    to_cp1252(QFile::decodeName(path.c_str()))),
                  "", MessageButtons::Ok);
  return false;
}

}  // namespace gridlark::ui
