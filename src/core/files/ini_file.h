#pragma once
// The settings file: a Windows private-profile INI file, read and written one key at a time
// with the rules of the Windows profile services.
//
// - A line "[name]" opens a section; a line "key=value" inside a section holds a key; a line
//   starting with ';' is a comment. Any other line is kept but holds nothing.
// - Section and key names match without regard to ASCII case. Blanks around names and values
//   do not count, and a value enclosed in a pair of matching quotes (' or ") reads without
//   them. When a section or a key appears twice, the first one counts.
// - Lines may end with CR LF, LF or a lone CR; the lines the writer adds end with CR LF.
// - Bytes are kept as they are: Windows-1252 text in, the same bytes out.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace gridlark {

class IniFile {
 public:
  // The longest value a read returns: the game reads into a 100-byte buffer.
  static constexpr std::size_t kMaxValueLength = 99;
  // A settings file larger than this is damaged: it is not read, and reads as missing.
  static constexpr std::size_t kLargestFile = 1024 * 1024;

  explicit IniFile(std::filesystem::path path);

  [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

  // The value of the key in the section, cut to max_length characters. When the file, the
  // section or the key is missing, when the file cannot be read or a name is empty, the
  // default value instead, without its trailing blanks and cut the same way.
  [[nodiscard]] std::string read(std::string_view section, std::string_view key,
                                 std::string_view default_value,
                                 std::size_t max_length = kMaxValueLength) const;

  // Gives the key the value, creating the file, the section (at the end of the file) and the
  // key (after the last line of its section) as needed; an existing key is replaced in its
  // line as "key=value", the line keeping the key's spelling and its own line end. Every
  // other byte of the file stays as it was. The file is replaced whole and atomically.
  // Returns false and leaves the file as it was when a name is empty, when the file exists
  // but cannot be read or is larger than kLargestFile, or when the new file cannot be
  // written (missing or read-only folder, full disk).
  bool write(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::filesystem::path m_path;
};

}  // namespace gridlark
