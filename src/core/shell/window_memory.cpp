/*
 * Keeps the main window's size in the settings file's Window section and works out where a window
 * opens. Reading checks each side with read_side and keeps a size only when both sides pass.
 * Writing goes through write_if_changed, which reads each key first, so an unchanged value is not
 * written again. fit_window is arithmetic on the sizes it is given and touches no file.
 */
#include "core/shell/window_memory.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "core/files/ini_file.h"
#include "core/shell/settings.h"

namespace gridlark {
namespace {

constexpr std::string_view kSection = "Window";

// A side written plainly within the bounds, or 0.
int read_side(const IniFile& file, std::string_view key) {
  const std::string text = file.read(kSection, key, "");
  int value = 0;
  // from_chars takes only the whole text as a plain decimal: "1280" gives 1280, while " 1280",
  // "+1280", "1280px" or a number too large for an int all read as 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < kSmallestRememberedSide ||
      value > kLargestRememberedSide) {
    return 0;
  }
  return value;
}

bool is_sane(int side) { return side >= kSmallestRememberedSide && side <= kLargestRememberedSide; }

void write_if_changed(const IniFile& file, std::string_view key, const std::string& value) {
  if (file.read(kSection, key, "") != value) file.write(kSection, key, value);
}

}  // namespace

RememberedWindow read_remembered_window(const std::filesystem::path& folder) {
  const IniFile file(folder / kSettingsFileName);
  RememberedWindow remembered;
  const int width = read_side(file, "Width");
  const int height = read_side(file, "Height");
  // A size needs both sides: a width of 1280 with a height of 100 keeps no size at all.
  if (width != 0 && height != 0) remembered.size = WindowSize{width, height};
  // Only exactly "1" counts as maximised.
  remembered.maximised = file.read(kSection, "Maximized", "") == "1";
  return remembered;
}

void write_remembered_window(const std::filesystem::path& folder, WindowSize size, bool maximised) {
  const IniFile file(folder / kSettingsFileName);
  // A side out of bounds skips both sides, while the maximised flag is still written.
  if (is_sane(size.width) && is_sane(size.height)) {
    write_if_changed(file, "Width", std::to_string(size.width));
    write_if_changed(file, "Height", std::to_string(size.height));
  }
  write_if_changed(file, "Maximized", maximised ? "1" : "0");
}

ScreenRect fit_window(WindowSize wanted, WindowSize smallest, ScreenRect area) {
  int width = std::max(wanted.width, smallest.width);
  int height = std::max(wanted.height, smallest.height);
  if (area.width <= 0 || area.height <= 0) return {area.left, area.top, width, height};
  width = std::min(width, area.width);
  height = std::min(height, area.height);
  // Centres the window within the area. Wanted 800×600 on an area at (0, 40) of 1920×1000 gives
  // left 560 and top 240. A wanted width of 2000 is cut to 1920 and sits at left 0.
  return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width, height};
}

}  // namespace gridlark
