#pragma once
// The main window's size between runs, kept in the game's settings file under a section
// of its own ("[Window]", keys "Width", "Height" and "Maximized"), beside and apart from
// the game's language and version keys, which it never touches.

#include <QSize>

#include <filesystem>

namespace gridlark::ui {

class WindowSizeMemory {
 public:
  explicit WindowSizeMemory(std::filesystem::path settings_file);

  // The size last remembered, in logical pixels; `fallback` when none was, or when what
  // the file holds is not a plain size of 1 to 20000 pixels a side.
  [[nodiscard]] QSize size(QSize fallback) const;
  // True when the window was last left maximised.
  [[nodiscard]] bool maximised() const;

  // Remembers the window's size (its normal size, while maximised) and whether it is
  // maximised. Writes only what changed; a file that cannot be written is left as it was,
  // quietly: the window then opens at its default size next time.
  void remember(QSize size, bool maximised) const;

 private:
  std::filesystem::path m_file;
};

}  // namespace gridlark::ui
