/*
 * Helpers for tests that render puzzles to PDF and check the result. golden_puzzles cuts a
 * generator fixture file into numbered puzzles ready for the page layout. run starts an external
 * program, waits for it and returns its standard output. pdf_text, pdf_info and pdf_pages build on
 * run to call poppler's pdftotext and pdfinfo. tokens splits the extracted text into words for
 * membership checks.
 */
#pragma once
// Real puzzles to put on paper, and poppler's tools to read PDF files back as a reader would.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "ui/puzzle_pages.h"

namespace gridlark::ui {

// The first `count` puzzles of a golden file: real puzzles of the generator.
inline std::vector<NumberedPuzzle> golden_puzzles(const char* name, std::string_view language, int count) {
  // An unreadable fixture gives an empty string, so the loop never runs and the result is empty; a
  // file with fewer records than `count` gives fewer puzzles.
  const auto bytes = read_file(std::filesystem::path(GRIDLARK_FIXTURES) / "golden" / name).value_or("");
  std::vector<NumberedPuzzle> puzzles;
  std::size_t at = 0;
  for (int i = 0; i < count && at < bytes.size(); ++i) {
    // Records are separated by one blank line in CRLF form.
    const auto end = bytes.find("\r\n\r\n", at);
    // The length end - at + 2 keeps the record's own final CRLF: with at = 0 and end = 10, bytes 0
    // to 11 are read, which excludes the second CRLF.
    const auto content = read_puzzle(std::string_view(bytes).substr(at, end == std::string::npos ? std::string::npos : end - at + 2));
    // A record without words gets an empty list, and the puzzles are numbered 100, 101 and so on
    // in file order.
    puzzles.push_back({grid_from_rows(content.rows), content.words.value_or(std::vector<std::string>{}),
                       PuzzleNumber(static_cast<std::uint32_t>(100 + i), language)});
    // Steps past the four separator bytes; without a separator the end of the file is reached and
    // the loop stops.
    at = end == std::string::npos ? bytes.size() : end + 4;
  }
  return puzzles;
}

inline QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A timeout of 30 seconds, a failure to start, or a nonzero exit is recorded as a non-fatal test
  // failure with the tool's stderr, and the caller gets an empty string.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdf_text(const std::filesystem::path& pdf, int first_page, int last_page) {
  // The page range is inclusive, and "-" sends the text to standard output, where run collects it.
  return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(first_page), QStringLiteral("-l"),
                                           QString::number(last_page), QString::fromStdString(pdf.string()),
                                           QStringLiteral("-")});
}

inline QString pdf_info(const std::filesystem::path& pdf) {
  return run(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
}

inline QStringList tokens(const QString& text) {
  // SkipEmptyParts drops the empty token that leading or trailing whitespace would otherwise
  // produce.
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The page count pdfinfo reports; 0 when it cannot read the file.
inline int pdf_pages(const std::filesystem::path& pdf) {
  // An empty pdfinfo output, for example after a failed run, has no match and so gives 0.
  const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(pdf_info(pdf));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace gridlark::ui
