// Printing and exporting from the window's side: the files written, and the messages and
// the absence of files when the chosen name cannot be used.

#include "ui/puzzle_sharing.h"

#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

#include "core/files/ipuz_format.h"
#include "core/game.h"
#include "ui/main_window.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/paper_checks.h"

namespace gridlark::ui {
namespace {

// Members are built in declaration order, so window and messages exist before sharing takes
// references to them. The puzzle is the first French golden puzzle.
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

  // Printed with English texts although the puzzle's number is French.
  ASSERT_TRUE(sharing.print_to(printer, puzzle, "En"));

  EXPECT_EQ(pdf_pages(pdf), 2);
  const QStringList words = tokens(pdf_text(pdf, 1, 1));
  for (const auto& word : puzzle.words) EXPECT_TRUE(words.contains(QString::fromStdString(word))) << word;
  // A successful print shows no message.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PuzzleSharingTest, ExportsWriteTheChosenFiles) {
  ASSERT_TRUE(sharing.export_pdf_to(folder.path() / "p.pdf", puzzle, "En"));
  EXPECT_EQ(pdf_pages(folder.path() / "p.pdf"), 2);

  ASSERT_TRUE(sharing.export_ipuz_to(folder.path() / "p.ipuz", puzzle, "En"));
  const auto ipuz = nlohmann::json::parse(read_file(folder.path() / "p.ipuz").value_or(""));
  // The ipuz JSON carries the puzzle's number and one entry per word under the format's field
  // names.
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
    const char* language;
    const char* says;
  };
  // The cases cover both formats, both languages, and both failures: a folder at the name, and a
  // missing parent folder.
  const Case cases[] = {
      {"folder.pdf", true, "En", "is a folder"},
      {"folder.ipuz", false, "Fr", "est un dossier"},
      {"missing/p.pdf", true, "Fr", "n'a pas pu être écrit"},
      {"missing/p.ipuz", false, "En", "could not be written"},
  };
  for (const Case& c : cases) {
    // Cleared per case, so each case must show exactly one message of its own.
    messages.shown.clear();
    const auto path = folder.path() / c.name;
    const bool written = c.pdf ? sharing.export_pdf_to(path, puzzle, c.language)
                               : sharing.export_ipuz_to(path, puzzle, c.language);
    EXPECT_FALSE(written) << c.name;
    ASSERT_EQ(messages.shown.size(), 1u) << c.name;
    // The message is in the language passed to the export, not the puzzle's, and it contains the
    // full path.
    EXPECT_NE(messages.shown[0].text.find(c.says), std::string::npos) << messages.shown[0].text;
    EXPECT_NE(messages.shown[0].text.find(path.string()), std::string::npos) << "the message names the file";
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
  // Counts every entry in the folder, so any file left by a failed write would raise the count
  // above two.
  EXPECT_EQ(entries, 2u) << "only the two folders: no file, no temporary file";
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "folder.pdf"));
}

unsigned mode_of(const std::filesystem::path& path) {
  // The stat result is not checked; on failure the zero-initialised struct gives mode 0.
  struct stat status {};
  ::stat(path.c_str(), &status);
  // Only the permission bits are kept, for example 0600.
  return status.st_mode & 0777u;
}

// Both exports follow the one rule of chosen files: a link leads to the file it names, which
// is replaced keeping its permissions; a device takes the bytes; a link to nothing and a
// pipe nobody reads are refused with the cause named.
TEST_F(PuzzleSharingTest, PdfAndIpuzTreatLinksPermissionsAndSpecialFilesAlike) {
  // Each format gets its own folder, so the links, the fifo and the private file are made fresh
  // for each pass.
  for (const bool pdf : {true, false}) {
    SCOPED_TRACE(pdf ? "pdf" : "ipuz");
    TempFolder here;
    const auto at = [&](const char* name) { return here.path() / name; };
    const auto export_to = [&](const std::filesystem::path& path, const char* language) {
      return pdf ? sharing.export_pdf_to(path, puzzle, language) : sharing.export_ipuz_to(path, puzzle, language);
    };
    // The private file is made owner-only (0600) to check that it keeps its mode after the export
    // replaces it.
    ASSERT_TRUE(write_file_atomically(at("private"), "old"));
    ::chmod(at("private").c_str(), 0600);
    std::filesystem::create_symlink(at("private"), at("link"));
    std::filesystem::create_symlink(at("missing"), at("dangling"));
    std::filesystem::create_symlink("/dev/null", at("null"));
    ::mkfifo(at("fifo").c_str(), 0600);
    messages.shown.clear();

    // Writing through the link leaves the link itself in place and changes the content of the file
    // it points to.
    EXPECT_TRUE(export_to(at("link"), "En"));
    EXPECT_TRUE(std::filesystem::is_symlink(at("link")));
    EXPECT_NE(read_file(at("private")), "old");
    EXPECT_EQ(mode_of(at("private")), 0600u) << "a private file stays private";
    // Writing to the link to /dev/null succeeds, and /dev/null stays a character device rather
    // than being replaced by a regular file.
    EXPECT_TRUE(export_to(at("null"), "En"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(messages.shown.empty());

    // These two exports are refused, each with one message, in English for the dangling link and
    // in French for the fifo.
    EXPECT_FALSE(export_to(at("dangling"), "En"));
    EXPECT_FALSE(export_to(at("fifo"), "Fr"));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              at("dangling").string() + " is a link to a file that does not exist: nothing was written. Choose another name.");
    EXPECT_EQ(messages.shown[1].text, at("fifo").string() + " est un tube qu'aucun programme ne lit : rien n'a été écrit.");
    // Refusing the dangling link does not create its target, and the fifo is not replaced.
    EXPECT_FALSE(std::filesystem::exists(at("missing")));
    EXPECT_TRUE(std::filesystem::is_fifo(at("fifo")));
  }
}

TEST(PuzzleSharing, TheSuggestedNameHoldsTheNumberOnlyWhenThereIsOne) {
  NumberedPuzzle numbered;
  numbered.number = PuzzleNumber(48213, "Fr");
  NumberedPuzzle unnumbered;
  unnumbered.number = PuzzleNumber::unnumbered("En");
  // The language code appears in lowercase. The number is included only for a numbered puzzle, and
  // the bool chooses between .pdf and .ipuz.
  EXPECT_EQ(PuzzleSharing::suggested_file_name(numbered, true), "gridlark-48213-fr.pdf");
  EXPECT_EQ(PuzzleSharing::suggested_file_name(unnumbered, false), "gridlark-en.ipuz");
}

// The game's window over the real word lists, with its files in a fresh folder.
class WindowSharingTest : public ::testing::Test {
 protected:
  // This runs after all members exist, so the window is built before these settings; sync in build
  // and in the tests brings it up to date.
  WindowSharingTest() {
    game.settings().set_language_code("En");
    game.run_menu_command(MenuCommand::ClassicLook);
  }

  // Ticks until the turn timer stops, at most 2000 times, so a build that never ends cannot hang
  // the test.
  void build(std::uint32_t number) {
    game.open_puzzle_number(number);
    for (int limit = 2000; game.view().turn_timer_running && limit > 0; --limit) game.tick();
    window.sync();
  }
  // Reads the window's label whose object name is puzzle_number.
  QString corner() const { return window.findChild<QLabel*>(QStringLiteral("puzzle_number"))->text(); }

  TempFolder files;
  RecordingMessages messages;
  // Declared after files and messages, which it uses, and before window, which is built over it.
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  MainWindow window{game};
};

TEST_F(WindowSharingTest, PrintingFromTheWindowToAPdfPrinterGivesTheFinishedPuzzle) {
  build(48213);
  // U+00B7 is the middle dot between the number and the language code.
  EXPECT_EQ(corner(), QStringLiteral("No 48213 \u00B7 EN"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto pdf = files.path() / "window.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));

  ASSERT_TRUE(window.print_to(printer));

  EXPECT_EQ(pdf_pages(pdf), 2);
  const QString page = pdf_text(pdf, 1, 1);
  EXPECT_TRUE(page.contains(QStringLiteral("No 48213"))) << page.toStdString();
  const QStringList words = tokens(page);
  ASSERT_FALSE(game.play().words().empty());
  // Every word the game placed must appear as a token on the first page.
  for (const auto& word : game.play().words()) EXPECT_TRUE(words.contains(QString::fromStdString(word))) << word;
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(WindowSharingTest, NothingIsPrintedWhileAPuzzleIsBeingBuilt) {
  // No ticks follow, so the board is left unfinished.
  game.open_puzzle_number(12);
  window.sync();
  EXPECT_EQ(corner(), QStringLiteral("No 12 \u00B7 EN")) << "the number shows from the first turn";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto pdf = files.path() / "early.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  // The print is refused with one message, and no PDF is created.
  EXPECT_FALSE(window.print_to(printer));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "There is no finished puzzle yet: wait until the board is full.");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(WindowSharingTest, TheSharingCommandsHaveTheirShortcutsInTheWindow) {
  game.switch_language();  // the menu follows the window's texts: to French and back
  game.switch_language();
  window.sync();
  std::map<QString, QString> shortcuts;
  // The map is keyed by caption and holds each action's primary shortcut as text; a caption not
  // found reads back as an empty string.
  for (const QAction* action : window.actions()) shortcuts[action->text()] = action->shortcut().toString();
  // U+2026 is the single ellipsis character that ends these captions.
  EXPECT_EQ(shortcuts[QStringLiteral("Open puzzle number\u2026")], QStringLiteral("Ctrl+O"));
  EXPECT_EQ(shortcuts[QStringLiteral("Print\u2026")], QStringLiteral("Ctrl+P"));
  EXPECT_EQ(shortcuts[QStringLiteral("Export PDF\u2026")], QStringLiteral("Ctrl+E"));
  // For ipuz, only the action's presence is checked.
  EXPECT_TRUE(shortcuts.count(QStringLiteral("Export ipuz\u2026")));
}

}  // namespace
}  // namespace gridlark::ui
