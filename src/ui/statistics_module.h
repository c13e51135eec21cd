#pragma once
// The statistics window lives in a module of its own, gridlark-statistics.so, with the chart
// library it needs (Qt Charts, and OpenGL under it): the game loads it the first time the
// player opens the window, so that it starts without those libraries.

#include <QtGlobal>

#include <string>

class QDialog;
class QWidget;

namespace gridlark {
struct RecordSummary;
}

namespace gridlark::ui {

// Makes the statistics window (see StatisticsWindow) over `parent`.
using MakeStatisticsWindow = QDialog*(const RecordSummary& summary, const std::string& language_code, qreal scale,
                                      QWidget* parent);

inline constexpr const char* kStatisticsModuleName = "gridlark-statistics.so";
inline constexpr const char* kStatisticsModuleEntry = "gridlark_make_statistics_window";

// The statistics window, made by the module (loaded at the first call), or by `maker` once
// one is given (a program that links the window in). nullptr when the module cannot be
// loaded: `problem` then says why.
QDialog* make_statistics_window(const RecordSummary& summary, const std::string& language_code, qreal scale,
                                QWidget* parent, std::string& problem);
void use_statistics_maker(MakeStatisticsWindow* maker);

}  // namespace gridlark::ui
