// The statistics window over an empty, a started and a full record: the figures and the
// chart it shows, in both languages, at several window scales, from the keyboard.
#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/play/record_book.h"
#include "modules/private_module.h"
#include "ui/statistics_module.h"
#include "ui/statistics_window.h"

namespace gridlark::ui {
namespace {

// Tests of the statistics window, which is built from a record summary and a language code, and
// optionally a scale and a parent. Helpers fill a RecordBook with started and solved puzzles and
// take its summary for a fixed day. The tests then read the window's table, streak label, chart
// series, axes and drawn pixels, check its tab order, and load the same window through the private
// module's entry point. drawn_labels finds the axis numbers by where each scene text item lies
// relative to the plot area. Each puzzle number passed here must differ, since it becomes part of
// the record key.
RecordedIdentity puzzle(std::uint32_t number, Difficulty level, std::optional<CalendarDate> day = std::nullopt) {
  return {record_key(PuzzleNumber(number, "En"), "", day), level, day};
}

// 40 Easy solves of 1 to 40 minutes, 10 Medium ones, 3 Hard ones (one with hints), one Hard
// puzzle started only, and two days' puzzles in a row.
RecordSummary full_summary() {
  RecordBook book;
  std::uint32_t number = 1;
  // Easy solves take 60 × i seconds, so their median is the mean of the 20th and 21st, 20:30, and
  // their best is 1:00.
  for (int i = 1; i <= 40; ++i) book.note_solved(puzzle(number++, Difficulty::Easy), 60 * i, 0);
  for (int i = 1; i <= 10; ++i) book.note_solved(puzzle(number++, Difficulty::Medium), 100 + 10 * i, 0);
  // The Hard times are 3601 to 3603 seconds; only the second has hints, so two of three count as
  // without hints.
  for (int i = 1; i <= 3; ++i) book.note_solved(puzzle(number++, Difficulty::Hard), 3600 + i, i == 2 ? 4 : 0);
  // Started but not solved: Hard shows 4 started and 3 solved, and no line point is drawn for it.
  book.note_started(puzzle(number++, Difficulty::Hard));
  // Medium now totals 12. With times 110 to 200, 400 and 500 seconds, the median is the mean of
  // 160 and 170, which is 2:45.
  book.note_solved(puzzle(number++, Difficulty::Medium, CalendarDate{2025, 3, 13}), 400, 0);
  // The second day's puzzle has one hint, so the day row counts 1 without hints. Its median, (400
  // + 500) / 2 = 450 s, shows as 7:30.
  book.note_solved(puzzle(number++, Difficulty::Medium, CalendarDate{2025, 3, 14}), 500, 1);
  // Taken on the later of the two days, so the two dated solves make a streak of 2 that reaches
  // the summary's day.
  return book.summary({2025, 3, 14});
}

// The first push button among the window's children, or nullptr if it has none; the tests count on
// the close button being the only one.
QWidget* close_button(const StatisticsWindow& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) return button;
  return nullptr;
}

TEST(StatisticsWindow, AnEmptyRecordShowsAFriendlyWordInsteadOfFiguresAndChart) {
  for (const char* language : {"En", "Fr"}) {
    // A default RecordSummary has no started or solved puzzle, so the window shows neither the
    // table nor the chart.
    StatisticsWindow window(RecordSummary{}, language);
    EXPECT_EQ(window.figures(), nullptr);
    EXPECT_EQ(window.chart_view(), nullptr);
    ASSERT_NE(window.empty_state(), nullptr);
    EXPECT_TRUE(window.empty_state()->text().startsWith(std::string(language) == "Fr" ? "Aucune grille jouée"
                                                                                       : "No puzzle played yet"))
        << window.empty_state()->text().toStdString();
    EXPECT_EQ(window.windowTitle(), std::string(language) == "Fr" ? "Statistiques" : "Statistics");
    window.show();
    // QApplication::focusWidget reports focus only in the active window, so the window is made
    // active before focus is checked.
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(window.empty_state()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), close_button(window));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the dialog, so no native window system is involved in closing it.
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes it";
  }
}

TEST(StatisticsWindow, ARecordWithoutASolveShowsItsFiguresButNoEmptyChart) {
  RecordBook book;
  book.note_started(puzzle(7, Difficulty::Hard));
  StatisticsWindow window(book.summary({2025, 3, 14}), "En");
  ASSERT_NE(window.figures(), nullptr);
  // Row 2 is Hard and column 0 is the started count.
  EXPECT_EQ(window.figures()->item(2, 0)->text(), "1");
  // The best-time column shows an en dash when there is no solve.
  EXPECT_EQ(window.figures()->item(2, 3)->text(), QStringLiteral("\u2013")) << "no best time yet";
  EXPECT_EQ(window.chart_view(), nullptr);
  ASSERT_NE(window.empty_state(), nullptr);
  EXPECT_EQ(window.empty_state()->text(), "No puzzle solved yet: your solve times will be charted here.");
}

// The game itself does not link the window: it loads it from gridlark-statistics.so, beside
// the programs in a build.
TEST(StatisticsModule, MakesTheWindowWithItsFiguresAndChart) {
  // The folder given does not exist, so finding the module here depends on the loader searching
  // beyond that folder.
  const PrivateModule module = load_private_module(kStatisticsModuleName, "no-such-folder", kStatisticsModuleEntry);
  ASSERT_NE(module.entry, nullptr) << module.problem;
  QWidget parent;
  // The entry is an untyped pointer cast to the factory's function type; the window must come back
  // parented to the widget passed in.
  QDialog* window = reinterpret_cast<MakeStatisticsWindow*>(module.entry)(full_summary(), "Fr", 1, &parent);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parent(), &parent);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Statistiques"));
  EXPECT_NE(window->findChild<QChartView*>(), nullptr) << "the chart";
  EXPECT_NE(window->findChild<QTableWidget*>(), nullptr) << "the figures";

  const PrivateModule missing = load_private_module("gridlark-nothing.so", "no-such-folder", kStatisticsModuleEntry);
  // A missing module yields no entry and a problem text that names the file.
  EXPECT_EQ(missing.entry, nullptr);
  EXPECT_NE(missing.problem.find("gridlark-nothing.so is missing"), std::string::npos) << missing.problem;
}

TEST(StatisticsWindow, AFullRecordShowsEveryFigureAndTheLastThirtySolvesOfEachLevel) {
  StatisticsWindow window(full_summary(), "En");
  const QTableWidget* table = window.figures();
  ASSERT_NE(table, nullptr);
  const auto row_text = [&](int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
    return (table->verticalHeaderItem(row)->text() + ": " + cells.join(" | ")).toStdString();
  };
  // Columns are started | solved | without hints | best | median, each time written as m:ss or
  // h:mm:ss.
  EXPECT_EQ(row_text(0), "Easy: 40 | 40 | 40 | 1:00 | 20:30");
  EXPECT_EQ(row_text(1), "Medium: 12 | 12 | 11 | 1:50 | 2:45");
  EXPECT_EQ(row_text(2), "Hard: 4 | 3 | 2 | 1:00:01 | 1:00:02");
  EXPECT_EQ(row_text(3), "Puzzles of the day: 2 | 2 | 1 | 6:40 | 7:30");
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Without hints");
  // The streak label holds the current run and the longest run on two lines.
  EXPECT_EQ(window.streak()->text(), "Days in a row with the puzzle of the day solved: 2\nLongest run of days: 2");
  EXPECT_EQ(window.empty_state(), nullptr);

  ASSERT_NE(window.chart(), nullptr);
  const auto series = window.chart()->series();
  ASSERT_EQ(series.size(), 3);
  // Series follow level order Easy, Medium, Hard, and each is a line series.
  const auto* easy = static_cast<QLineSeries*>(series[0]);
  EXPECT_EQ(easy->name(), "Easy");
  ASSERT_EQ(easy->count(), 30) << "the last 30 of 40";
  // Points hold minutes. The first charted Easy solve is the 11th, at 11 minutes, because only the
  // last 30 of 40 are kept.
  EXPECT_DOUBLE_EQ(easy->at(0).y(), 11.0);
  EXPECT_DOUBLE_EQ(easy->at(29).y(), 40.0);
  // Medium's 12 solves fit under the 30 limit and include the two dated ones.
  EXPECT_EQ(static_cast<QLineSeries*>(series[1])->count(), 12);
  EXPECT_EQ(static_cast<QLineSeries*>(series[2])->count(), 3);
  // Hard solves take just over 3600 s, about 60 minutes, so the vertical axis must reach at least
  // 60.
  const auto* minutes = static_cast<QValueAxis*>(window.chart()->axes(Qt::Vertical).first());
  EXPECT_GE(minutes->max(), 60.0) << "the hour-long Hard solves fit";
  // The chart's accessible description spells its points out as times, level by level.
  EXPECT_TRUE(window.chart_view()->accessibleDescription().startsWith("Easy: 11:00, 12:00"));

  // The chart is drawn: each level's colour shows in the window's picture.
  window.show();
  const QImage picture = window.chart_view()->grab().toImage();
  // An exact pixel match is needed, so each level's colour has to appear unblended at least once
  // in the grabbed picture.
  for (const QColor colour : {QColor(0x00, 0x9E, 0x73), QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00)}) {
    bool seen = false;
    for (int y = 0; y < picture.height() && !seen; ++y)
      for (int x = 0; x < picture.width() && !seen; ++x) seen = picture.pixelColor(x, y) == colour;
    EXPECT_TRUE(seen) << colour.name().toStdString();
  }
}

TEST(StatisticsWindow, ItSpeaksFrenchToo) {
  StatisticsWindow window(full_summary(), "Fr");
  EXPECT_EQ(window.figures()->horizontalHeaderItem(0)->text(), "Commencées");
  EXPECT_EQ(window.figures()->verticalHeaderItem(3)->text(), "Grilles du jour");
  EXPECT_EQ(window.figures()->accessibleName(), "Vos chiffres par niveau");
  EXPECT_EQ(window.chart()->title(), "Vos 30 derniers temps de résolution par niveau");
  EXPECT_EQ(window.chart()->series()[2]->name(), "Difficile");
  EXPECT_EQ(close_button(window)->accessibleName(), "Fermer");
}

// At every scale the texts grow with the window and still fit their places, the chart keeps
// room for a dozen lines of its text, and the window never outgrows its screen: at the
// design scale everything shows at once, on a screen too small for the scale it scrolls.
TEST(StatisticsWindow, ReadsAtEveryWindowScale) {
  // Holds the previous scale's chart width, so each larger scale must give a strictly wider chart.
  int chart_width = 0;
  for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(scale);
    StatisticsWindow window(full_summary(), "Fr", scale);
    window.show();
    QApplication::processEvents();
    // Every font is expected at the design point size times the scale, for example 1.5 ×
    // kDesignPoints at scale 1.5.
    const qreal points = StatisticsWindow::kDesignPoints * scale;
    const QTableWidget* table = window.figures();
    EXPECT_DOUBLE_EQ(table->font().pointSizeF(), points);
    // The header font's metrics are used both for the header widths and for the minimum row
    // height.
    const QFontMetrics metrics(table->horizontalHeader()->font());
    EXPECT_DOUBLE_EQ(table->horizontalHeader()->font().pointSizeF(), points);
    for (int column = 0; column < table->columnCount(); ++column) {
      EXPECT_LE(metrics.horizontalAdvance(table->horizontalHeaderItem(column)->text()), table->columnWidth(column))
          << table->horizontalHeaderItem(column)->text().toStdString();
    }
    for (int row = 0; row < table->rowCount(); ++row) {
      EXPECT_LE(metrics.horizontalAdvance(table->verticalHeaderItem(row)->text()), table->verticalHeader()->width());
      EXPECT_GE(table->rowHeight(row), metrics.height());
    }
    for (QAbstractAxis* axis : window.chart()->axes()) {
      EXPECT_DOUBLE_EQ(axis->labelsFont().pointSizeF(), points);
      EXPECT_DOUBLE_EQ(axis->titleFont().pointSizeF(), points);
    }
    EXPECT_DOUBLE_EQ(window.chart()->legend()->font().pointSizeF(), points);
    // Room for twelve lines of the header's text.
    EXPECT_GE(window.chart_view()->height(), 12 * metrics.height());
    EXPECT_GT(window.chart_view()->width(), chart_width);
    chart_width = window.chart_view()->width();

    const QRect room = window.screen()->availableGeometry();
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height());
    // Scrolling is allowed above the design scale; it is forbidden only at scale 1.
    const bool scrolls = window.scroll_area()->horizontalScrollBar()->isVisible() ||
                         window.scroll_area()->verticalScrollBar()->isVisible();
    if (scale == 1.0) {
      EXPECT_FALSE(scrolls) << "the design scale fits " << room.width() << " x " << room.height();
    }
  }
}

TEST(StatisticsWindow, TabWalksTheTableTheChartAndCloseEachWithItsName) {
  StatisticsWindow window(full_summary(), "En");
  window.show();
  QApplication::setActiveWindow(&window);
  QWidget* close = close_button(window);
  // Focus starts on close, so Enter closes the window at once.
  ASSERT_EQ(QApplication::focusWidget(), close) << "Enter closes at once";
  std::vector<QWidget*> visited;
  for (int i = 0; i < 3; ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Each Tab goes to whatever holds focus now, which follows the real traversal.
    QApplication::sendEvent(QApplication::focusWidget(), &tab);
    visited.push_back(QApplication::focusWidget());
  }
  // Three Tabs come back to close, so the focus cycle has exactly the table, the chart and close
  // in it.
  EXPECT_EQ(visited, (std::vector<QWidget*>{window.figures(), window.chart_view(), close}));
  // The streak label is not in the tab cycle but still needs a name for assistive tools.
  const std::vector<QWidget*> named = {window.figures(), window.chart_view(), close, window.streak()};
  for (const QWidget* widget : named) {
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->metaObject()->className();
  }
  // The arrows move through the figures.
  QWidget* table = window.figures();
  table->setFocus();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(table, &down);
  EXPECT_EQ(window.figures()->currentRow(), 1);
}

}  // namespace
}  // namespace gridlark::ui

namespace gridlark::ui {
namespace {

// `count` Medium solves, the first of 1:30 and each 7 seconds longer.
RecordSummary medium_solves(int count) {
  RecordBook book;
  for (int i = 0; i < count; ++i)
    book.note_solved(puzzle(static_cast<std::uint32_t>(i + 1), Difficulty::Medium), 90 + 7 * i, 0);
  return book.summary({2025, 3, 14});
}

// The numbers the chart writes along its bottom axis and its left one, as drawn.
struct AxisLabels {
  QStringList solves;
  QStringList minutes;
};

AxisLabels drawn_labels(const StatisticsWindow& window) {
  AxisLabels labels;
  const QRectF plot = window.chart()->plotArea();
  // Digits with dots, commas, no-break spaces or narrow no-break spaces, so numbers written with
  // either language's separators count as numbers.
  static const QRegularExpression number(QStringLiteral("^[0-9.,\u00A0\u202F]+$"));
  for (QGraphicsItem* item : window.chart_view()->scene()->items(Qt::AscendingOrder)) {
    QString shown;
    // The chart may draw labels with either kind of text item, so both are read.
    if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item)) shown = text->toPlainText();
    if (const auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) shown = text->text();
    if (!item->isVisible() || !number.match(shown).hasMatch()) continue;
    const QRectF where = item->sceneBoundingRect();
    // Text starting at or below the plot's bottom edge belongs to the solve axis; text ending at
    // or left of its left edge belongs to the minutes axis. Each test allows one pixel.
    if (where.top() >= plot.bottom() - 1) labels.solves << shown;
    if (where.right() <= plot.left() + 1) labels.minutes << shown;
  }
  const auto by_place = [](QStringList& list) {
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
      // Sorting by length first puts "5" before "10", which matches numeric order for whole
      // numbers without separators.
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
  };
  by_place(labels.solves);
  by_place(labels.minutes);
  return labels;
}

// With one, two or three hundred solves the chart writes whole solve numbers (never "1..2"
// or "1.5" solves), keeps every point inside its plot with room for the point's mark, and
// writes its minutes as the language writes numbers.
TEST(StatisticsChart, ReadsWellWithOneTwoOrThreeHundredSolves) {
  struct Case {
    int solves;
    QStringList solve_numbers;
  };
  for (const char* language : {"En", "Fr"}) {
    for (const Case& c : {Case{1, {"1"}}, Case{2, {"1", "2"}},
                          Case{300, {"5", "10", "15", "20", "25", "30"}}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(c.solves));
      StatisticsWindow window(medium_solves(c.solves), language);
      window.show();
      QApplication::processEvents();
      ASSERT_NE(window.chart(), nullptr);
      const AxisLabels labels = drawn_labels(window);
      EXPECT_EQ(labels.solves, c.solve_numbers);
      ASSERT_FALSE(labels.minutes.isEmpty());
      // The decimal sign of the other language, which must never appear in a label.
      const QChar foreign_point = std::string(language) == "Fr" ? QLatin1Char('.') : QLatin1Char(',');
      for (const QString& minutes : labels.minutes) EXPECT_FALSE(minutes.contains(foreign_point)) << minutes.toStdString();
      // With one or two solves the first time is 90 s, which is 1.5 minutes, and the axis is
      // expected to show that value in the language's own form.
      if (c.solves <= 2) {
        EXPECT_TRUE(labels.minutes.contains(std::string(language) == "Fr" ? "1,5" : "1.5"))
            << labels.minutes.join(' ').toStdString();
      }

      auto* series = static_cast<QLineSeries*>(window.chart()->series().first());
      const QRectF plot = window.chart()->plotArea();
      // Half the marker size, so a point's whole mark stays within the plot.
      const qreal mark = series->markerSize() / 2;
      for (const QPointF& point : series->points()) {
        // mapToPosition gives chart coordinates, the same space as plotArea.
        const QPointF at = window.chart()->mapToPosition(point, series);
        EXPECT_TRUE(plot.adjusted(mark, mark, -mark, -mark).contains(at))
            << point.x() << " " << point.y() << " drawn at " << at.x() << " " << at.y();
      }
    }
  }
}

// Under a dark main window the statistics are dark too, the chart included, with light
// text; under a light one they are light.
TEST(StatisticsChart, TakesTheMainWindowsPalette) {
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    QWidget main_window;
    QPalette colours;
    colours.setColor(QPalette::Window, dark ? QColor(0x20, 0x22, 0x26) : QColor(0xF6, 0xF6, 0xF4));
    colours.setColor(QPalette::WindowText, dark ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x1A, 0x1A, 0x1A));
    colours.setColor(QPalette::Base, dark ? QColor(0x16, 0x18, 0x1C) : Qt::white);
    colours.setColor(QPalette::Text, dark ? QColor(0xEE, 0xEE, 0xEE) : QColor(0x1A, 0x1A, 0x1A));
    main_window.setPalette(colours);
    // With the main window as parent, the statistics window is expected to take that window's
    // palette.
    StatisticsWindow window(medium_solves(12), "En", 1, &main_window);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.palette().color(QPalette::Window), colours.color(QPalette::Window));
    EXPECT_EQ(window.chart()->backgroundBrush().color(), colours.color(QPalette::Window));
    const auto* axis = window.chart()->axes(Qt::Horizontal).first();
    EXPECT_EQ(axis->labelsColor(), colours.color(QPalette::WindowText));
    EXPECT_EQ(window.chart()->titleBrush().color(), colours.color(QPalette::WindowText));
    const QImage picture = window.chart_view()->grab().toImage();
    // A pixel near the chart's corner shows its background, and its lightness tells whether the
    // chart is dark or light.
    const QColor corner = picture.pixelColor(2, 2);
    EXPECT_EQ(corner.lightnessF() < 0.5, dark) << corner.name().toStdString();
  }
}

}  // namespace
}  // namespace gridlark::ui
