// Printing and exporting from the window's side: the files written, and the messages and
// the absence of files when the chosen name cannot be used.

#include "ui/puzzle_sharing.h"

#include <QPrinter>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "core/files/ipuz_format.h"
#include "tests/core/fakes.h"
#include "tests/core/temp_folder.h"
#include "tests/ui/paper_checks.h"

namespace gridlark::ui {
namespace {

class PuzzleSharingTest : public ::testing::Test {
 protected:
  QWidget window;
  RecordingMessages messages;
  PuzzleSharing sharing{window, messages};
  TempFolder folder;
  NumberedPuzzle puzzle = golden_puzzles("fr-seed42-filter.txt", "Fr", 1).front();
};

TEST_F(PuzzleSharingTest, PrintingToAPdfPrinterGivesThePuzzleAndItsSolution) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto pdf = folder.path() / "printed.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));

  ASSERT_TRUE(sharing.print_to(printer, puzzle, "En"));

  EXPECT_EQ(pdf_pages(pdf), 2);
  const QStringList words = tokens(pdf_text(pdf, 1, 1));
  for (const auto& word : puzzle.words) EXPECT_TRUE(words.contains(QString::fromStdString(word))) << word;
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PuzzleSharingTest, ExportsWriteTheChosenFiles) {
  ASSERT_TRUE(sharing.export_pdf_to(folder.path() / "p.pdf", puzzle, "En"));
  EXPECT_EQ(pdf_pages(folder.path() / "p.pdf"), 2);

  ASSERT_TRUE(sharing.export_ipuz_to(folder.path() / "p.ipuz", puzzle, "En"));
  const auto ipuz = nlohmann::json::parse(read_file(folder.path() / "p.ipuz").value_or(""));
  EXPECT_EQ(ipuz.at(std::string(kIpuzNumberField)), puzzle.number.value());
  EXPECT_EQ(ipuz.at(std::string(kIpuzWordsField)).size(), puzzle.words.size());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PuzzleSharingTest, ABadNameIsExplainedInTheWindowsLanguageAndLeavesNoFile) {
  std::filesystem::create_directory(folder.path() / "folder.pdf");
  std::filesystem::create_directory(folder.path() / "folder.ipuz");
  struct Case {
    const char* name;
    bool pdf;
    const char* langue;
    const char* says;
  };
  const Case cases[] = {
      {"folder.pdf", true, "En", "is a folder"},
      {"folder.ipuz", false, "Fr", "est un dossier"},
      {"missing/p.pdf", true, "Fr", "n'a pas pu être écrit"},
      {"missing/p.ipuz", false, "En", "could not be written"},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    const auto path = folder.path() / c.name;
    const bool written = c.pdf ? sharing.export_pdf_to(path, puzzle, c.langue)
                               : sharing.export_ipuz_to(path, puzzle, c.langue);
    EXPECT_FALSE(written) << c.name;
    ASSERT_EQ(messages.shown.size(), 1u) << c.name;
    EXPECT_NE(messages.shown[0].text.find(c.says), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find(path.string()), std::string::npos) << "the message names the file";
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 2u) << "only the two folders: no file, no temporary file";
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "folder.pdf"));
}

}  // namespace
}  // namespace gridlark::ui
