/*
 * Checks that Windows-1252 bytes convert to the matching QString and back, and that an
 * unrepresentable character yields an empty string.
 */
#include "ui/text.h"

#include <gtest/gtest.h>

namespace gridlark::ui {
namespace {

TEST(UiText, CarriesWindows1252TextIntoQtAndBack) {
  EXPECT_EQ(to_qstring("G\xE9n\xE9rer"), QString::fromUtf8("Générer"));
  EXPECT_EQ(to_cp1252(QString::fromUtf8("Fran\u00e7ais \u0152")), "Fran\xE7" "ais \x8C");
  EXPECT_EQ(to_cp1252(QString::fromUtf8("\u65e5")), "") << "no such character";
}

}  // namespace
}  // namespace gridlark::ui
