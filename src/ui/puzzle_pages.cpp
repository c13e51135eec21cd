#include "ui/puzzle_pages.h"

#include <langinfo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "core/files/cp1252.h"
#include "core/files/puzzle_file.h"
#include "core/shell/texts.h"

namespace gridlark::ui {

namespace {

// The face of the paper: plain and clear, unlike the window's.
constexpr const char* kPaperFont = "DejaVu Sans";
constexpr double kMarginMm = 12.0;

QString qtext(std::string_view cp1252) {
  const std::string utf8 = cp1252_to_utf8(cp1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont paper_font(double points, bool bold = false) {
  QFont font(QString::fromLatin1(kPaperFont));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Device pixels in one millimetre of the painter's device.
double pixels_per_mm(const QPainter& painter) {
  return painter.device()->logicalDpiX() / 25.4;
}

// The board at `origin` with the given side: blocks black, other cells white with thin
// lines, and the letters of the solution when `letters` is set.
void paint_board(QPainter& painter, QPointF origin, double side, const Grid& grid, bool letters) {
  const double mm = pixels_per_mm(painter);
  const double cell = side / kGridSize;
  painter.save();
  painter.fillRect(QRectF(origin, QSizeF(side, side)), Qt::white);
  for_each_cell([&](int x, int y) {
    if (is_blocked(grid.at(x, y)))
      painter.fillRect(QRectF(origin.x() + (x - 1) * cell, origin.y() + (y - 1) * cell, cell, cell), Qt::black);
  });

  painter.setPen(QPen(Qt::black, 0.2 * mm));
  for (int i = 1; i < kGridSize; ++i) {
    painter.drawLine(QLineF(origin.x() + i * cell, origin.y(), origin.x() + i * cell, origin.y() + side));
    painter.drawLine(QLineF(origin.x(), origin.y() + i * cell, origin.x() + side, origin.y() + i * cell));
  }
  painter.setPen(QPen(Qt::black, 0.5 * mm));
  painter.drawRect(QRectF(origin, QSizeF(side, side)));

  if (letters) {
    // Sized so that a capital fills about 60 % of its cell.
    QFont font = paper_font(1.0);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * 0.62))));
    painter.setFont(font);
    painter.setPen(Qt::black);
    for_each_cell([&](int x, int y) {
      const char c = grid.at(x, y);
      if (!is_lettered(c)) return;
      painter.drawText(QRectF(origin.x() + (x - 1) * cell, origin.y() + (y - 1) * cell, cell, cell),
                       Qt::AlignCenter, qtext(std::string_view(&c, 1)));
    });
  }
  painter.restore();
}

void paint_title(QPainter& painter, const QRectF& area, const QString& title, double height) {
  painter.setFont(paper_font(16, true));
  painter.setPen(Qt::black);
  painter.drawText(QRectF(area.left(), area.top(), area.width(), height), Qt::AlignHCenter | Qt::AlignTop, title);
}

// One line of the word list: a length heading or a word.
struct ListLine {
  QString text;
  bool heading = false;
};

std::vector<ListLine> word_list_lines(const NumberedPuzzle& puzzle) {
  std::vector<ListLine> lines;
  std::size_t length = 0;
  for (const auto& word : sorted_puzzle_words(puzzle.words)) {
    if (word.size() != length || lines.empty()) {
      length = word.size();
      lines.push_back({qtext(std::to_string(length) + text(puzzle.number.language_code(), Text::LettersHeading)), true});
    }
    lines.push_back({qtext(word), false});
  }
  return lines;
}

struct PlacedLine {
  std::size_t line;
  QPointF baseline;
};

// Where each line goes when the list is set in columns at `points` inside `area`; nullopt
// when it does not fit, unless `keep_what_fits` asks for the lines that do. A heading never
// ends a column, and has half a line of space above it unless it opens one.
std::optional<std::vector<PlacedLine>> set_in_columns(const std::vector<ListLine>& lines, const QRectF& area,
                                                      double points, const QPaintDevice& device, double gap,
                                                      bool keep_what_fits = false) {
  const QFontMetricsF word_metrics(paper_font(points), &device);
  const QFontMetricsF heading_metrics(paper_font(points, true), &device);
  double widest = 0;
  for (const auto& line : lines)
    widest = std::max(widest, (line.heading ? heading_metrics : word_metrics).horizontalAdvance(line.text));
  const double step = std::max(word_metrics.lineSpacing(), heading_metrics.lineSpacing()) * 1.05;
  const double column_width = widest + gap;
  const int columns = static_cast<int>((area.width() + gap) / column_width);
  if (columns < 1 || step * 2 > area.height()) {
    if (keep_what_fits) return std::vector<PlacedLine>{};
    return std::nullopt;
  }

  std::vector<PlacedLine> placed;
  int column = 0;
  double y = 0;  // top of the next line within the column
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool heading = lines[i].heading;
    double top = (heading && y > 0) ? y + step / 2 : y;
    // A heading needs room for itself and its first word.
    const double needed = heading ? 2 * step : step;
    if (top + needed > area.height()) {
      ++column;
      top = 0;
      if (column >= columns) {
        if (keep_what_fits) return placed;
        return std::nullopt;
      }
    }
    placed.push_back({i, QPointF(area.left() + column * column_width, area.top() + top + word_metrics.ascent())});
    y = top + step;
  }
  return placed;
}

}  // namespace

void PuzzlePages::paint_puzzle_page(QPainter& painter, const QRectF& area, const NumberedPuzzle& puzzle) {
  const double mm = pixels_per_mm(painter);
  const double title_height = 14 * mm;
  paint_title(painter, area, qtext(std::string(game_name(puzzle.number.language_code())) + " \x97 " + puzzle.number.label()), title_height);

  const auto lines = word_list_lines(puzzle);
  // The board takes what the words leave: the largest board whose list still fits at a
  // readable size, shrinking the type before the board. Even the smallest board and type
  // hold several hundred lines, far more than a puzzle has words; past that the list stops
  // where the page ends.
  const double full_side = std::min(area.width() * 0.78, (area.height() - title_height) * 0.52);
  double side = full_side;
  double points = 5;
  std::vector<PlacedLine> placed;
  [&] {
    for (const double share : {1.0, 0.9, 0.8, 0.7, 0.6, 0.5}) {
      side = full_side * share;
      const double list_top = area.top() + title_height + side + 8 * mm;
      const QRectF list_area(area.left(), list_top, area.width(), area.bottom() - list_top);
      for (points = 11; points >= 5; points -= 0.5) {
        if (auto fits = set_in_columns(lines, list_area, points, *painter.device(), 5 * mm)) {
          placed = std::move(*fits);
          return;
        }
      }
    }
    points = 5;
    const double list_top = area.top() + title_height + side + 8 * mm;
    const QRectF list_area(area.left(), list_top, area.width(), area.bottom() - list_top);
    placed = set_in_columns(lines, list_area, points, *painter.device(), 5 * mm, true).value_or(placed);
  }();

  paint_board(painter, QPointF(area.center().x() - side / 2, area.top() + title_height), side, puzzle.solution,
              false);
  painter.setPen(Qt::black);
  for (const auto& at : placed) {
    const ListLine& line = lines[at.line];
    painter.setFont(paper_font(points, line.heading));
    painter.drawText(at.baseline, line.text);
  }
}

void PuzzlePages::paint_solution_page(QPainter& painter, const QRectF& area, const NumberedPuzzle& puzzle) {
  const double mm = pixels_per_mm(painter);
  const double title_height = 14 * mm;
  paint_title(painter, area,
              qtext(text(puzzle.number.language_code(), Text::SolutionHeading) + " \x97 " + puzzle.number.label()), title_height);
  const double side = std::min(area.width(), area.height() - title_height) * 0.6;
  paint_board(painter, QPointF(area.center().x() - side / 2, area.top() + title_height), side, puzzle.solution,
              true);
}

bool PuzzlePages::paint_puzzle(QPainter& painter, QPagedPaintDevice& device, const NumberedPuzzle& puzzle,
                               bool first) {
  const QRectF area(0, 0, device.width(), device.height());
  if (!first && !device.newPage()) return false;
  paint_puzzle_page(painter, area, puzzle);
  if (!device.newPage()) return false;
  paint_solution_page(painter, area, puzzle);
  return true;
}

bool PuzzlePages::paint_on(QPagedPaintDevice& device) const {
  if (m_puzzles.empty()) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  bool first = true;
  for (const auto& puzzle : m_puzzles) {
    if (!paint_puzzle(painter, device, puzzle, first)) return false;
    first = false;
  }
  return painter.end();
}

SaveOutcome PuzzlePages::write_pdf(const std::filesystem::path& path, const QPageSize& page_size) const {
  if (m_puzzles.empty()) return SaveOutcome::CannotWrite;
  ChosenFile file(path);
  if (file.state() != SaveOutcome::Written) return file.state();
  {
    PdfDocument document(file, page_size,
                         m_puzzles.size() == 1 ? qtext(std::string(game_name(m_puzzles.front().number.language_code())) +
                                                                       " " + m_puzzles.front().number.label())
                                               : qtext(std::string(game_name(m_puzzles.front().number.language_code()))));
    for (const auto& puzzle : m_puzzles) document.add(puzzle);
    if (!document.finish()) return SaveOutcome::CannotWrite;
  }
  return file.commit();
}

namespace {

// The chosen file as Qt's PDF writer sees it: a device that takes bytes in order.
class ChosenFileDevice : public QIODevice {
 public:
  explicit ChosenFileDevice(ChosenFile& file) : m_file(file) { open(QIODevice::WriteOnly); }
  [[nodiscard]] bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return m_file.write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
  }

 private:
  ChosenFile& m_file;
};

}  // namespace

struct PdfDocument::Parts {
  explicit Parts(ChosenFile& file) : device(file), writer(&device) {}
  ChosenFileDevice device;
  QPdfWriter writer;
  QPainter painter;
};

PdfDocument::PdfDocument(ChosenFile& file, const QPageSize& page_size, const QString& title)
    : m_parts(std::make_unique<Parts>(file)) {
  QPdfWriter& writer = m_parts->writer;
  writer.setPageSize(page_size);
  writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
  writer.setCreator(QStringLiteral("Gridlark"));
  writer.setTitle(title);
}

PdfDocument::~PdfDocument() {
  if (m_parts->painter.isActive()) m_parts->painter.end();
}

bool PdfDocument::add(const NumberedPuzzle& puzzle) {
  if (!m_good) return false;
  if (m_first && !m_parts->painter.begin(&m_parts->writer)) m_good = false;
  m_good = m_good && PuzzlePages::paint_puzzle(m_parts->painter, m_parts->writer, puzzle, m_first);
  m_first = false;
  return m_good;
}

bool PdfDocument::finish() {
  if (m_first || !m_good) return false;
  m_good = m_parts->painter.end();
  return m_good;
}

QPageSize PuzzlePages::default_page_size() {
  // glibc gives the height of the locale's paper, in millimetres, for LC_PAPER.
  const auto height_mm = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  return QPageSize(height_mm == 279 ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace gridlark::ui
