#pragma once
// The main window's size between runs, kept in the settings file (grilmo.ini) under a
// section of its own ("[Window]", keys "Width", "Height" and "Maximized") beside and apart
// from the game's keys, which it never touches; and the rule that fits a window to the
// screen it opens on. Sizes are in the window system's logical pixels.

#include <filesystem>
#include <optional>

namespace gridlark {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// A rectangle of the screen, in logical pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A side outside these bounds is no size a window was ever left at: no screen is that
// large, and the window never that small.
inline constexpr int kSmallestRememberedSide = 200;
inline constexpr int kLargestRememberedSide = 16384;

struct RememberedWindow {
  // The size the window was left at (its normal size when it was maximised); nullopt when
  // none was remembered, or when a side is not a plain whole number from
  // kSmallestRememberedSide to kLargestRememberedSide.
  std::optional<WindowSize> size;
  bool maximised = false;
};

// What the settings file in `folder` remembers of the window; nothing when it holds nothing
// or cannot be read.
RememberedWindow read_remembered_window(const std::filesystem::path& folder);

// Remembers the window's size and whether it is maximised in the settings file in `folder`.
// Writes only what changed, and no side outside the bounds above. A file that cannot be
// written is left as it was, quietly: the window then opens at its default size next time.
void write_remembered_window(const std::filesystem::path& folder, WindowSize size, bool maximised);

// Where a window opens on a screen whose available area (without the desktop's panels) is
// `area`: `wanted`, each side raised to `smallest` and then cut to the area, centred on the
// area, so that no part of it is ever larger than the area or off it. An empty area (a
// screen that says nothing) leaves the size as wanted (raised to the smallest) at the
// area's corner.
ScreenRect fit_window(WindowSize wanted, WindowSize smallest, ScreenRect area);

}  // namespace gridlark
