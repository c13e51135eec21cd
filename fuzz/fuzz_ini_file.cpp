// The settings file over any bytes, laid down as grilmo.ini: access_ini_key and IniFile read
// it without crashing, and a write on it keeps its promises: the key written reads back
// as written, the other key of the section reads as before, and writing the same value
// again changes no byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/files/file_io.h"
#include "core/files/ini_file.h"
#include "core/shell/ini_access.h"
#include "fuzz/fuzz_support.h"

using namespace gridlark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto folder = fuzz::scratch_folder();
  fuzz::lay_file("grilmo.ini", bytes);

  const std::string language = access_ini_key(folder, "grilmo.ini", "get", "Settings", "Text language");
  FUZZ_CHECK(language.size() <= IniFile::kMaxValueLength);
  FUZZ_CHECK(!language.starts_with("Failed"));

  const IniFile file(folder / "grilmo.ini");
  const std::string version = file.read("Settings", "Version", "");
  const std::string value = language == "Fr" ? "En" : "Fr";
  FUZZ_CHECK(file.write("Settings", "Text language", value));
  FUZZ_CHECK(file.read("Settings", "Text language", "") == value);
  FUZZ_CHECK(file.read("Settings", "Version", "") == version);
  FUZZ_CHECK(access_ini_key(folder, "grilmo.ini", "GET", "settings", "TEXT LANGUAGE") == value);

  const auto written = read_file(folder / "grilmo.ini");
  FUZZ_CHECK(written.has_value());
  FUZZ_CHECK(file.write("Settings", "Text language", value));
  FUZZ_CHECK(read_file(folder / "grilmo.ini") == written);
  return 0;
}
