// The paper layout through real PDF files, read back with poppler's tools as a reader would.

#include "ui/puzzle_pages.h"

#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/cp1252.h"
#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/paper_checks.h"

namespace gridlark::ui {
namespace {

// Returns bare file names in the directory iterator's order, which is unspecified, so callers sort
// before comparing.
std::vector<std::string> folder_listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST(PuzzlePages, APdfHoldsTwoPagesAPuzzleWithEveryWordAsTextOnItsFirstPage) {
  TempFolder folder;
  // Two English puzzles and one French one, so both languages' texts appear in one file.
  auto puzzles = golden_puzzles("en-seed42-filter.txt", "En", 2);
  const auto french = golden_puzzles("fr-seed7-filter.txt", "Fr", 1);
  puzzles.insert(puzzles.end(), french.begin(), french.end());
  ASSERT_EQ(puzzles.size(), 3u);
  const auto pdf = folder.path() / "booklet.pdf";

  ASSERT_EQ(PuzzlePages(puzzles).write_pdf(pdf, QPageSize(QPageSize::A4)), SaveOutcome::Written);

  const QString info = pdf_info(pdf);
  // Two pages per puzzle, so three puzzles make six.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
  // pdfimages -list prints a two-line header and then one line per image, so at most two newlines
  // means the file holds no image.
  EXPECT_TRUE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf.string())})
                  .count(QLatin1Char('\n')) <= 2)
      << "no picture: the boards are drawn as lines and fills";

  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const NumberedPuzzle& puzzle = puzzles[i];
    // Puzzle i is on page 2i + 1 and its solution on the next page: for i = 2, pages 5 and 6.
    const int page = 2 * static_cast<int>(i) + 1;
    const QString puzzle_page = pdf_text(pdf, page, page);
    const QStringList words_on_page = tokens(puzzle_page);
    SCOPED_TRACE("puzzle " + std::to_string(i + 1));
    ASSERT_GE(puzzle.words.size(), 40u);
    for (const auto& word : puzzle.words)
      EXPECT_TRUE(words_on_page.contains(QString::fromStdString(cp1252_to_utf8(word)))) << word;
    EXPECT_TRUE(puzzle_page.contains(QString::fromStdString(cp1252_to_utf8(puzzle.number.label()))))
        << puzzle_page.toStdString();
    // The French number selects the French caption.
    EXPECT_TRUE(puzzle_page.contains(puzzle.number.french() ? QStringLiteral("5 lettres") : QStringLiteral("5 letters")));
    const QString solution_page = pdf_text(pdf, page + 1, page + 1);
    EXPECT_TRUE(solution_page.contains(QStringLiteral("Solution"))) << solution_page.toStdString();
    EXPECT_FALSE(solution_page.contains(QString::fromStdString(puzzle.words.back())))
        << "the solution page shows letters in cells, not the list";
  }
}

TEST(PuzzlePages, LetterPaperWhenAsked) {
  TempFolder folder;
  const auto pdf = folder.path() / "letter.pdf";
  ASSERT_EQ(PuzzlePages(golden_puzzles("en-seed7-filter.txt", "En", 1)).write_pdf(pdf, QPageSize(QPageSize::Letter)),
            SaveOutcome::Written);
  const QString info = pdf_info(pdf);
  EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts (letter)"))) << info.toStdString();
}

TEST(PuzzlePages, AListLongerThanAnyPageKeepsWhatFitsAndStillMakesTwoPages) {
  TempFolder folder;
  NumberedPuzzle huge = golden_puzzles("en-seed7-filter.txt", "En", 1).front();
  huge.words.clear();
  // 1500 distinct tokens, WORD100000LONGER to WORD101499LONGER, more than one page can hold.
  for (int i = 0; i < 1500; ++i) huge.words.push_back("WORD" + std::to_string(100000 + i) + "LONGER");
  const auto pdf = folder.path() / "huge.pdf";
  ASSERT_EQ(PuzzlePages({huge}).write_pdf(pdf, QPageSize(QPageSize::A4)), SaveOutcome::Written);
  EXPECT_EQ(pdf_pages(pdf), 2);
  const QStringList words = tokens(pdf_text(pdf, 1, 1));
  EXPECT_TRUE(words.contains(QStringLiteral("WORD100000LONGER")));
  // The first word is kept and the last is cut, yet the file still has exactly two pages.
  EXPECT_FALSE(words.contains(QStringLiteral("WORD101499LONGER"))) << "the page ends the list";
}

TEST(PuzzlePages, ABadPathIsReportedAndLeavesNoFileBehind) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "taken.pdf");
  write_file_atomically(folder.path() / "plain-file", "x");
  const PuzzlePages pages(golden_puzzles("en-seed7-filter.txt", "En", 1));
  struct Case {
    const char* name;
    SaveOutcome outcome;
  };
  // A folder in the way is reported as IsAFolder. A missing parent folder and a parent that is a
  // plain file both give CannotWrite.
  for (const Case& c : {Case{"taken.pdf", SaveOutcome::IsAFolder}, Case{"missing-folder/out.pdf", SaveOutcome::CannotWrite},
                        Case{"plain-file/out.pdf", SaveOutcome::CannotWrite}}) {
    EXPECT_EQ(pages.write_pdf(folder.path() / c.name, QPageSize(QPageSize::A4)), c.outcome) << c.name;
  }
  auto names = folder_listing(folder.path());
  std::sort(names.begin(), names.end());
  // After the failed writes, only the two entries made at the start remain.
  EXPECT_EQ(names, (std::vector<std::string>{"plain-file", "taken.pdf"})) << "no temporary file stays either";
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "taken.pdf"));
  // An empty puzzle list is refused as CannotWrite without creating the file.
  EXPECT_EQ(PuzzlePages({}).write_pdf(folder.path() / "none.pdf", QPageSize(QPageSize::A4)),
            SaveOutcome::CannotWrite);
  EXPECT_FALSE(file_exists(folder.path() / "none.pdf"));
}

}  // namespace
}  // namespace gridlark::ui
