// The field reader over any bytes: it ends, every call moves on, an entry read without
// quotes holds no delimiter, and what the printer writes reads back as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/field_reader.h"
#include "fuzz/fuzz_support.h"

using namespace gridlark;

namespace {

bool prints_plainly(const std::string& entry) {
  if (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t' || entry.front() == '"'))
    return false;
  return entry.find_first_of(",\r\n") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::vector<std::string> entries = read_fields(text);
  FUZZ_CHECK(entries.size() <= size);

  std::string printed;
  std::vector<std::string> plain;
  for (const auto& entry : entries) {
    if (!prints_plainly(entry)) continue;
    print_line(printed, entry);
    plain.push_back(entry);
  }
  FUZZ_CHECK(read_fields(printed) == plain);

  // Numbers and words in turn, as the puzzle file's count line is read among words.
  FieldReader reader(text);
  std::size_t calls = 0;
  while (!reader.at_end()) {
    FUZZ_CHECK(++calls <= size);
    if (calls % 2 == 0) {
      (void)reader.next();
      continue;
    }
    const auto number = reader.next_int16();
    if (!number) continue;
    std::string line;
    print_number_line(line, *number);
    FieldReader again(line);
    FUZZ_CHECK(again.next_int16() == number);
    FUZZ_CHECK(again.at_end());
  }
  FUZZ_CHECK(!reader.next().has_value());
  return 0;
}
