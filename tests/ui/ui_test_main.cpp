// Runs the window-layer tests inside one QApplication, without a display.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/accessibility.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  gridlark::ui::install_accessibility();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
