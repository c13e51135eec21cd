/*
 * Reads and writes the window's width, height and maximised flag in the Window section of the
 * settings file. Each call opens the file anew through IniFile, so only the path is kept.
 */
#include "ui/window_size_memory.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "core/files/ini_file.h"

namespace gridlark::ui {
namespace {

constexpr std::string_view kSection = "Window";
constexpr int kLargest = 20000;

// A whole number of 1 to kLargest written plainly, or 0.
int read_side(const IniFile& file, std::string_view key) {
  const std::string text = file.read(kSection, key, "");
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargest) return 0;
  return value;
}

void write_if_changed(const IniFile& file, std::string_view key, const std::string& value) {
  // Skips writing a key whose text is already the same.
  if (file.read(kSection, key, "") != value) file.write(kSection, key, value);
}

}  // namespace

WindowSizeMemory::WindowSizeMemory(std::filesystem::path settings_file) : m_file(std::move(settings_file)) {}

QSize WindowSizeMemory::size(QSize fallback) const {
  const IniFile file(m_file);
  const int width = read_side(file, "Width");
  const int height = read_side(file, "Height");
  // One unusable side discards both.
  if (width == 0 || height == 0) return fallback;
  return {width, height};
}

bool WindowSizeMemory::maximised() const { return IniFile(m_file).read(kSection, "Maximized", "") == "1"; }

void WindowSizeMemory::remember(QSize size, bool maximised) const {
  const IniFile file(m_file);
  // An out-of-range size leaves the stored width and height alone, while the maximised flag is
  // still written.
  if (size.width() >= 1 && size.width() <= kLargest && size.height() >= 1 && size.height() <= kLargest) {
    write_if_changed(file, "Width", std::to_string(size.width()));
    write_if_changed(file, "Height", std::to_string(size.height()));
  }
  write_if_changed(file, "Maximized", maximised ? "1" : "0");
}

}  // namespace gridlark::ui
