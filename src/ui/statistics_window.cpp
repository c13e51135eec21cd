/*
 * Builds the statistics dialog from a record summary: a table of figures per row with the streaks,
 * a line chart of solve times per level, or a centred message when there is nothing of that to
 * show. The constructor places these in a scroll area above a Close button and ends with
 * set_scale, which sets fonts, pen widths and minimum sizes from the scale and then sizes the
 * dialog to fit its screen. show_chart_colours recolours the chart from the palette and runs again
 * on every palette change; it finds each series' level by its translated name, so m_language must
 * stay what build_chart used.
 */
#include "ui/statistics_window.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/play/play_clock.h"
#include "core/shell/texts.h"
#include "ui/application_language.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// One chart line per level: the level, its legend name, and its colour on a light and on a dark
// palette.
struct LevelLine {
  Difficulty level;
  Text name;
  QColor colour;       // Okabe and Ito's colours, told apart with any colour vision
  QColor dark_colour;  // the same hue from their set, lighter, for a dark background
};
// The table's rows in order; this order must match the vertical header labels set in
// build_figures.
constexpr std::array<RecordRow, kRecordRows> kRows = {RecordRow::Easy, RecordRow::Medium, RecordRow::Hard,
                                                      RecordRow::Daily};
// Only these three levels get chart lines; the daily row appears in the table alone.
const std::array<LevelLine, 3> kLevelLines = {{
    {Difficulty::Easy, Text::EasyLevel, QColor(0x00, 0x9E, 0x73), QColor(0x00, 0x9E, 0x73)},
    {Difficulty::Medium, Text::MediumLevel, QColor(0x00, 0x72, 0xB2), QColor(0x56, 0xB4, 0xE9)},
    {Difficulty::Hard, Text::HardLevel, QColor(0xD5, 0x5E, 0x00), QColor(0xE6, 0x9F, 0x00)},
}};

QString shown_time(const std::optional<std::int64_t>& seconds) {
  // An en dash fills the cell when no time is recorded.
  return seconds ? QString::fromStdString(PlayClock::format(*seconds)) : QStringLiteral("\u2013");
}

// The step between the solve numbers written under the chart: 1, 2, 5, 10, 20, 50... the
// smallest that writes at most eight of them for `count` solves.
int solve_step(std::size_t count) {
  // Tries 1, 2, 5, then 10, 20, 50 and so on: for 30 solves, 1 × 8 and 2 × 8 fall short, and 5 × 8
  // = 40 covers 30, so the step is 5. A count of 8 or less gives 1.
  for (int step = 1;; step *= 10) {
    for (const int multiple : {1, 2, 5}) {
      if (static_cast<std::size_t>(step * multiple) * 8 >= count) return step * multiple;
    }
  }
}

// Dark when the window colour's lightness is under one half.
bool is_dark(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

// The chart's smallest size at scale 1.
constexpr int kChartWidth = 420;
constexpr int kChartHeight = 260;

}  // namespace

StatisticsWindow::StatisticsWindow(const RecordSummary& summary, const std::string& language_code, qreal scale,
                                   QWidget* parent)
    : QDialog(parent), m_language(language_code) {
  // The main window's palette (the Modern look's light or dark one) reaches this window.
  setAttribute(Qt::WA_WindowPropagation);
  // The palette is copied before the chart is built, because build_chart already colours the chart
  // from this dialog's palette.
  if (parent != nullptr) setPalette(parent->palette());
  // Set before build_chart, which copies the dialog's locale into the chart so that its numbers
  // follow the game's language.
  setLocale(locale_of(m_language));
  const auto say = [&](Text which) { return to_qstring(text(m_language, which)); };
  setWindowTitle(say(Text::StatisticsTitle));
  setAccessibleName(say(Text::StatisticsTitle));
  auto* layout = new QVBoxLayout(this);

  // What a screen too small for the scale cannot hold scrolls; the Close button stays.
  m_scroll = new QScrollArea(this);
  // The content widget stretches to the scroll area's viewport whenever that is larger than the
  // content needs.
  m_scroll->setWidgetResizable(true);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  m_content = new QWidget(m_scroll);
  auto* content = new QVBoxLayout(m_content);
  content->setContentsMargins(0, 0, 0, 0);
  // Three states: no record shows only a message; a record without solve times shows the table,
  // the streaks and a message; otherwise the table, the streaks and the chart.
  if (summary.empty()) {
    m_empty_state = new QLabel(say(Text::EmptyRecord), m_content);
  } else {
    build_figures(summary);
    content->addWidget(m_figures);
    content->addWidget(m_streak);
    if (summary.has_solve_times()) {
      build_chart(summary);
      content->addWidget(m_chart_view, 1);
    } else {
      m_empty_state = new QLabel(say(Text::NoSolveTimes), m_content);
    }
  }
  // Either message gets the same wrapping, centring and stretch, and its own text as its
  // accessible name.
  if (m_empty_state != nullptr) {
    m_empty_state->setWordWrap(true);
    m_empty_state->setAlignment(Qt::AlignCenter);
    m_empty_state->setAccessibleName(m_empty_state->text());
    content->addWidget(m_empty_state, 1);
  }
  m_scroll->setWidget(m_content);
  layout->addWidget(m_scroll, 1);

  m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* close = m_buttons->button(QDialogButtonBox::Close);
  close->setText(say(Text::CloseButton));
  close->setAccessibleName(say(Text::CloseButton));
  // Close is the default button, so Enter closes the dialog; the box's rejected signal leads to
  // reject, as Escape does on a dialog.
  close->setDefault(true);
  connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(m_buttons);
  // Tab order is set only when the table exists: the table, then the chart when there is one, then
  // Close.
  if (m_figures != nullptr) {
    setTabOrder(m_figures, m_chart_view != nullptr ? static_cast<QWidget*>(m_chart_view) : close);
    if (m_chart_view != nullptr) setTabOrder(m_chart_view, close);
  }
  close->setFocus();

  // Runs last because it sizes the widgets made above and then the dialog from their size hints.
  set_scale(scale);
}

void StatisticsWindow::build_figures(const RecordSummary& summary) {
  const auto say = [&](Text which) { return to_qstring(text(m_language, which)); };
  // Five columns, matching the five headings and the five cells built for each row.
  m_figures = new QTableWidget(static_cast<int>(kRows.size()), 5, m_content);
  m_figures->setAccessibleName(say(Text::FiguresName));
  m_figures->setHorizontalHeaderLabels({say(Text::StartedHeading), say(Text::SolvedHeading),
                                        say(Text::WithoutHintsHeading), say(Text::BestTimeHeading),
                                        say(Text::MedianTimeHeading)});
  m_figures->setVerticalHeaderLabels(
      {say(Text::EasyLevel), say(Text::MediumLevel), say(Text::HardLevel), say(Text::DailyRow)});
  m_figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_figures->setSelectionMode(QAbstractItemView::SingleSelection);
  m_figures->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move inside it
  m_figures->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
    // Each table row takes its figures from the summary row of the same place in kRows.
    const RowFigures& figures = summary.row(kRows[static_cast<std::size_t>(row)]);
    const std::array<QString, 5> cells = {QString::number(figures.started), QString::number(figures.solved),
                                          QString::number(figures.solved_without_hints),
                                          shown_time(figures.best_seconds), shown_time(figures.median_seconds)};
    for (int column = 0; column < 5; ++column) {
      auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(column)]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      m_figures->setItem(row, column, item);
    }
  }

  // No separator is added between a heading and its number, so any separator must be part of the
  // text itself.
  m_streak = new QLabel(say(Text::CurrentStreak) + QString::number(summary.current_streak) + "\n" +
                            say(Text::LongestStreak) + QString::number(summary.longest_streak),
                        m_content);
  m_streak->setAccessibleName(m_streak->text());
}

void StatisticsWindow::build_chart(const RecordSummary& summary) {
  const auto say = [&](Text which) { return to_qstring(text(m_language, which)); };
  // The chart is made without a parent; the chart view made at the end of this method takes
  // ownership of it.
  m_chart = new QChart();
  m_chart->setTitle(say(Text::ChartTitle));
  m_chart->legend()->setAlignment(Qt::AlignBottom);
  // The axes write their numbers as the game's language does ("2,5" in French).
  m_chart->setLocale(locale());
  m_chart->setLocalizeNumbers(true);
  auto* solves_axis = new QValueAxis(m_chart);
  auto* minutes_axis = new QValueAxis(m_chart);
  solves_axis->setTitleText(say(Text::ChartSolvesAxis));
  minutes_axis->setTitleText(say(Text::ChartMinutesAxis));
  m_chart->addAxis(solves_axis, Qt::AlignBottom);
  m_chart->addAxis(minutes_axis, Qt::AlignLeft);

  // What the chart shows, in words, for screen readers: each level's times, oldest first.
  QStringList description;
  // most starts at 1 so that the solves axis always spans at least one solve.
  std::size_t most = 1;
  double longest = 0;
  for (const LevelLine& line : kLevelLines) {
    const auto& times = summary.solves_of(line.level);
    // A level with no solves gets no series, no legend entry and no line in the description.
    if (times.empty()) continue;
    auto* series = new QLineSeries(m_chart);
    series->setName(say(line.name));
    series->setPointsVisible(true);
    QStringList shown;
    for (std::size_t i = 0; i < times.size(); ++i) {
      // x is the solve's place from 1, y its time in minutes: 150 seconds as the third solve is
      // the point (3, 2.5).
      series->append(static_cast<qreal>(i + 1), static_cast<qreal>(times[i]) / 60.0);
      shown << QString::fromStdString(PlayClock::format(times[i]));
      longest = std::max(longest, static_cast<double>(times[i]) / 60.0);
    }
    most = std::max(most, times.size());
    m_chart->addSeries(series);
    series->attachAxis(solves_axis);
    series->attachAxis(minutes_axis);
    description << say(line.name) + ": " + shown.join(", ");
  }
  // Solve numbers are whole: half a solve of room on either side keeps the first and the
  // last points off the edges, and the numbers written are whole steps (1, 2, 5, 10...)
  // from 1, or from 0 for a longer step, whatever the count.
  const int step = solve_step(most);
  // For 30 solves the step is 5, the range 0.5 to 30.5 and the ticks, anchored at 0, read 5, 10,
  // ... 30; for 6 solves the step is 1, anchored at 1, so the ticks read 1 to 6.
  solves_axis->setRange(0.5, static_cast<qreal>(most) + 0.5);
  solves_axis->setTickType(QValueAxis::TicksDynamic);
  solves_axis->setTickAnchor(step == 1 ? 1 : 0);
  solves_axis->setTickInterval(step);
  solves_axis->setLabelFormat(QStringLiteral("%.0f"));
  solves_axis->setMinorTickCount(0);
  // Minutes from 0 to a round figure above the longest time, so that its point stands
  // below the top; tenths are written only while the scale is short.
  minutes_axis->setRange(0, std::max(1.0, std::ceil(longest * 1.15)));
  minutes_axis->applyNiceNumbers();
  // When the rounding of applyNiceNumbers leaves the top at or below the longest time, a quarter
  // of the top is added so the highest point stays under it.
  if (minutes_axis->max() <= longest) minutes_axis->setMax(minutes_axis->max() + minutes_axis->max() / 4);
  // A top of 5 or more writes whole minutes; below that, one decimal, so a 0 to 1 axis writes 0.2,
  // 0.4 and so on, not repeated zeros.
  minutes_axis->setLabelFormat(minutes_axis->max() >= 5 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));

  m_chart_view = new QChartView(m_chart, m_content);
  m_chart_view->setRenderHint(QPainter::Antialiasing);
  // Strong focus lets keyboard users reach the chart, where a screen reader can read its
  // description.
  m_chart_view->setFocusPolicy(Qt::StrongFocus);
  m_chart_view->setAccessibleName(say(Text::ChartTitle));
  m_chart_view->setAccessibleDescription(description.join("\n"));
  show_chart_colours();
}

void StatisticsWindow::show_chart_colours() {
  // Returns when no chart was built, as changeEvent calls this whatever the dialog shows.
  if (m_chart == nullptr) return;
  const QPalette& colours = palette();
  const bool dark = is_dark(colours);
  const QColor ink = colours.color(QPalette::WindowText);
  QColor grid = ink;
  // The grid lines are the text colour at 18 % opacity, faint on either palette.
  grid.setAlphaF(0.18f);
  m_chart->setBackgroundBrush(colours.color(QPalette::Window));
  m_chart->setBackgroundPen(Qt::NoPen);
  // With the plot area's own background off, the chart's background, the window colour, shows
  // behind the lines.
  m_chart->setPlotAreaBackgroundVisible(false);
  m_chart->setTitleBrush(ink);
  m_chart->legend()->setLabelColor(ink);
  m_chart_view->setBackgroundBrush(colours.color(QPalette::Window));
  for (QAbstractAxis* axis : m_chart->axes()) {
    axis->setLabelsColor(ink);
    axis->setTitleBrush(ink);
    axis->setLinePenColor(ink);
    axis->setGridLineColor(grid);
  }
  const auto series = m_chart->series();
  for (QAbstractSeries* shown : series) {
    // The cast holds because build_chart adds only QLineSeries to the chart.
    auto* line = static_cast<QLineSeries*>(shown);
    for (const LevelLine& level : kLevelLines) {
      // A series is matched to its level by its legend name in m_language, the name build_chart
      // gave it.
      if (line->name() == to_qstring(text(m_language, level.name))) line->setColor(dark ? level.dark_colour : level.colour);
    }
  }
}

void StatisticsWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The base class handles the event first; a palette change then recolours the chart to match.
  if (event->type() == QEvent::PaletteChange) show_chart_colours();
}

void StatisticsWindow::set_scale(qreal scale) {
  // A scale of zero or below falls back to 1.
  m_scale = scale > 0 ? scale : 1;
  QFont body = QGuiApplication::font();
  body.setPointSizeF(kDesignPoints * m_scale);
  setFont(body);
  if (m_figures != nullptr) {
    m_figures->horizontalHeader()->setFont(body);
    m_figures->verticalHeader()->setFont(body);
    // Columns and rows are fitted to their contents first, so the widest column below reflects the
    // new font.
    m_figures->resizeColumnsToContents();
    m_figures->resizeRowsToContents();
    // Every column as wide as the widest, so that the figures line up, and the whole table
    // shown without scrolling.
    int widest = 0;
    for (int column = 0; column < m_figures->columnCount(); ++column) widest = std::max(widest, m_figures->columnWidth(column));
    for (int column = 0; column < m_figures->columnCount(); ++column) m_figures->setColumnWidth(column, widest);
    // Two frame widths, the header's height and every row's height, so the table needs no vertical
    // scrolling.
    int height = 2 * m_figures->frameWidth() + m_figures->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < m_figures->rowCount(); ++row) height += m_figures->rowHeight(row);
    // The width follows the same sum: with a widest column of 80 pixels, the five columns take 400
    // plus the row headers and two frame widths.
    m_figures->setFixedSize(2 * m_figures->frameWidth() + m_figures->verticalHeader()->sizeHint().width() +
                                widest * m_figures->columnCount(),
                            height);
  }
  if (m_chart != nullptr) {
    QFont title = body;
    title.setBold(true);
    m_chart->setTitleFont(title);
    m_chart->legend()->setFont(body);
    for (QAbstractAxis* axis : m_chart->axes()) {
      axis->setLabelsFont(body);
      axis->setTitleFont(body);
    }
    for (QAbstractSeries* series : m_chart->series()) {
      auto* line = static_cast<QLineSeries*>(series);
      QPen pen = line->pen();
      // At scale 1.5 the lines are 3 pixels wide and the markers 7.5.
      pen.setWidthF(2 * m_scale);
      line->setPen(pen);
      line->setMarkerSize(5 * m_scale);
    }
    // At scale 1.5 the chart is at least 630 by 390.
    m_chart_view->setMinimumSize(qRound(kChartWidth * m_scale), qRound(kChartHeight * m_scale));
  }
  if (m_empty_state != nullptr) {
    // A message is as wide as the chart but half its height: 420 by 130 at scale 1.
    m_empty_state->setMinimumSize(qRound(kChartWidth * m_scale), qRound(kChartHeight * m_scale / 2));
  }

  // The size that shows everything, within the screen it opens on.
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  // Without any screen the room is 16384 pixels each way, which is enough that the wanted size is
  // not cut.
  const QSize room = screen != nullptr ? screen->availableGeometry().size() : QSize(1 << 14, 1 << 14);
  // Activating the layout now makes the content's size hint reflect the fonts and sizes just set.
  m_content->layout()->activate();
  const QMargins margins = layout()->contentsMargins();
  // The content's size hint plus the outer margins, the spacing and the button row; cut to the
  // screen's room, and anything that does not fit scrolls.
  const QSize wanted = m_content->sizeHint() +
                       QSize(margins.left() + margins.right(), margins.top() + margins.bottom() +
                                                                   layout()->spacing() + m_buttons->sizeHint().height());
  resize(wanted.boundedTo(room));
}

}  // namespace gridlark::ui
