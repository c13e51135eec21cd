#pragma once
// The statistics window: the player's figures per level and for the puzzles of the day, the
// streak, and a chart of the last solve times of each level (Qt Charts). A record with no
// puzzle started shows a friendly word instead of empty figures; one with no solve yet shows
// one instead of an empty chart. Everything is sized from the main window's scale, so it
// reads at every window size; the table, the chart and the Close button are reached with Tab.
// It takes the main window's palette (light or dark in the Modern look), and the chart's
// numbers are written as the language writes them.

#include <QDialog>

#include <string>

#include "core/play/record_book.h"

class QChart;
class QChartView;
class QDialogButtonBox;
class QLabel;
class QScrollArea;
class QTableWidget;

namespace gridlark::ui {

class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // The figures in the language of the code (Windows-1252 texts from the core's tables),
  // with fonts `scale` times their design size (the main window's DesignMapping::scale()).
  StatisticsWindow(const RecordSummary& summary, const std::string& language_code, qreal scale = 1,
                   QWidget* parent = nullptr);

  // Fonts and the chart's smallest size `scale` times their design size; the window takes
  // the size that shows everything, within its screen (what does not fit there scrolls).
  void set_scale(qreal scale);

  // What the window shows, for the tests.
  [[nodiscard]] QTableWidget* figures() const { return m_figures; }
  [[nodiscard]] QChart* chart() const { return m_chart; }
  [[nodiscard]] QChartView* chart_view() const { return m_chart_view; }
  [[nodiscard]] QLabel* streak() const { return m_streak; }
  // The word shown in place of the figures (empty record) or of the chart (no solve yet);
  // null when the chart is there.
  [[nodiscard]] QLabel* empty_state() const { return m_empty_state; }
  [[nodiscard]] QScrollArea* scroll_area() const { return m_scroll; }

  // The body text size at scale 1, in points.
  static constexpr qreal kDesignPoints = 10;

 protected:
  // A new palette (the desktop's scheme changed while the window is open) recolours the chart.
  void changeEvent(QEvent* event) override;

 private:
  void build_figures(const RecordSummary& summary);
  void build_chart(const RecordSummary& summary);
  // The chart in the window's palette: its background, texts and grid, and each level's
  // colour in the shade that reads on that background.
  void show_chart_colours();

  std::string m_language;
  qreal m_scale = 1;
  QScrollArea* m_scroll = nullptr;
  QWidget* m_content = nullptr;
  QDialogButtonBox* m_buttons = nullptr;
  QTableWidget* m_figures = nullptr;
  QLabel* m_streak = nullptr;
  QChart* m_chart = nullptr;
  QChartView* m_chart_view = nullptr;
  QLabel* m_empty_state = nullptr;
};

}  // namespace gridlark::ui
