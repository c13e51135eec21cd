#pragma once
// What the fuzz targets share: a scratch folder for the files a target lays down, and a
// check that stops the run (so libFuzzer keeps the input) when a promise is broken.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <stdlib.h>

#include "core/files/file_io.h"
#include "tests/support/temp_folder.h"

namespace gridlark::fuzz {

// One folder for the whole run, removed when the process ends normally. It lies in memory
// (/dev/shm) when the system has it, so that the game's durable writes stay fast.
inline const std::filesystem::path& scratch_folder() {
  static const bool in_memory = [] {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && ::setenv("TMPDIR", "/dev/shm", 1) == 0;
  }();
  static const TempFolder folder;
  (void)in_memory;
  return folder.path();
}

// Lays the bytes down as the named file of the scratch folder.
inline void lay_file(const char* name, std::string_view bytes) {
  if (!write_file_atomically(scratch_folder() / name, bytes, false)) {
    std::fprintf(stderr, "cannot write %s in the scratch folder\n", name);
    std::abort();
  }
}

}  // namespace gridlark::fuzz

#define FUZZ_CHECK(condition)                                                        \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (false)
