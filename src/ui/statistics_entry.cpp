// The entry point of gridlark-statistics.so (see statistics_module.h).

#include "ui/statistics_module.h"
#include "ui/statistics_window.h"

extern "C" __attribute__((visibility("default"))) QDialog* gridlark_make_statistics_window(
    const gridlark::RecordSummary& summary, const std::string& language_code, qreal scale, QWidget* parent) {
  return new gridlark::ui::StatisticsWindow(summary, language_code, scale, parent);
}

// The entry point has the maker's type.
static_assert(std::is_same_v<decltype(gridlark_make_statistics_window), gridlark::ui::MakeStatisticsWindow>);
