// Runs the window-layer tests inside one QApplication, without a display.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/accessibility.h"
#include "ui/statistics_module.h"
#include "ui/statistics_window.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  gridlark::ui::install_accessibility();
  // The window as the tests link it, so that they can look inside it; the module that the
  // game loads instead is tested on its own (StatisticsModule).
  gridlark::ui::use_statistics_maker([](const gridlark::RecordSummary& summary, const std::string& language_code,
                                        qreal scale, QWidget* parent) -> QDialog* {
    return new gridlark::ui::StatisticsWindow(summary, language_code, scale, parent);
  });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
