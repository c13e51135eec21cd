// Durability of the atomic saves, seen from the system calls they make. This program is
// linked with the linker's --wrap for write, fsync, linkat and rename: each call is recorded
// (while a test listens) and passed on to the C library, or failed on demand. The order the
// calls come in is what a crash would meet: the bytes must be on the disk (fsync of the
// descriptor they were written to, after the last write) before any name reaches the file,
// or a crash just after the rename can leave an empty or partial file under the name.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include "core/files/file_io.h"
#include "tests/support/temp_folder.h"

extern "C" {
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_fsync(int fd);
int __real_linkat(int from_dir, const char* from, int to_dir, const char* to, int flags);
int __real_rename(const char* from, const char* to);
}

namespace {

struct Call {
  enum Kind { Write, Fsync, Name } kind;
  int fd;  // the descriptor written or synced; -1 for a name given
};

bool g_listening = false;
bool g_fail_naming = false;
std::vector<Call> g_calls;

void note(Call::Kind kind, int fd) {
  if (g_listening) g_calls.push_back({kind, fd});
}

}  // namespace

extern "C" {
ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
  note(Call::Write, fd);
  return __real_write(fd, bytes, count);
}
int __wrap_fsync(int fd) {
  note(Call::Fsync, fd);
  return __real_fsync(fd);
}
int __wrap_linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  note(Call::Name, -1);
  if (g_listening && g_fail_naming) {
    errno = EIO;
    return -1;
  }
  return __real_linkat(from_dir, from, to_dir, to, flags);
}
int __wrap_rename(const char* from, const char* to) {
  note(Call::Name, -1);
  if (g_listening && g_fail_naming) {
    errno = EIO;
    return -1;
  }
  return __real_rename(from, to);
}
}

namespace gridlark {
namespace {

class Listening {
 public:
  explicit Listening(bool fail_naming = false) {
    g_calls.clear();
    g_fail_naming = fail_naming;
    g_listening = true;
  }
  ~Listening() {
    g_listening = false;
    g_fail_naming = false;
  }
};

// Checks that the bytes were synced to the disk before the first name reached them: some
// descriptor was written, every write to it came before an fsync of it, and that fsync
// came before the first link or rename.
void expect_synced_before_named(const std::vector<Call>& calls) {
  std::size_t first_name = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == Call::Name) {
      first_name = i;
      break;
    }
  }
  ASSERT_LT(first_name, calls.size()) << "no name was given to the file";
  int written = -1;
  std::size_t last_write = 0;
  for (std::size_t i = 0; i < first_name; ++i) {
    if (calls[i].kind == Call::Write) {
      written = calls[i].fd;
      last_write = i;
    }
  }
  ASSERT_GE(written, 0) << "nothing was written before the name was given";
  bool synced = false;
  for (std::size_t i = last_write + 1; i < first_name; ++i) {
    synced = synced || (calls[i].kind == Call::Fsync && calls[i].fd == written);
  }
  EXPECT_TRUE(synced) << "the written file was not synced before it took its name";
}

std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(DurableSave, TheBytesReachTheDiskBeforeTheNameReachesThem) {
  TempFolder folder;
  const auto path = folder.path() / "gridlark-record.txt";
  for (const char* what : {"a new file", "a file replaced"}) {
    SCOPED_TRACE(what);
    {
      Listening listening;
      ASSERT_TRUE(write_file_atomically(path, std::string(5000, 'x')));
    }
    expect_synced_before_named(g_calls);
    EXPECT_EQ(read_file(path), std::string(5000, 'x'));
  }
}

TEST(DurableSave, AFileTheUserNamedIsSyncedBeforeItTakesItsName) {
  TempFolder folder;
  const auto path = folder.path() / "puzzle.ipuz";
  for (const char* what : {"a new file", "a file replaced"}) {
    SCOPED_TRACE(what);
    {
      Listening listening;
      ASSERT_EQ(save_chosen_file(path, std::string(100'000, 'y')), SaveOutcome::Written);
    }
    expect_synced_before_named(g_calls);
    EXPECT_EQ(read_file(path), std::string(100'000, 'y'));
  }
}

// The machine stops before the name is given: the old file reads back whole and nothing
// else is left in the folder.
TEST(DurableSave, WhenTheNameIsNeverGivenTheOldFileStaysWhole) {
  TempFolder folder;
  const auto path = folder.path() / "entre.txt";
  ASSERT_TRUE(write_file_atomically(path, "old bytes"));
  {
    Listening listening(/*fail_naming=*/true);
    EXPECT_FALSE(write_file_atomically(path, std::string(3000, 'n')));
    EXPECT_EQ(save_chosen_file(path, std::string(3000, 'n')), SaveOutcome::CannotWrite);
  }
  EXPECT_EQ(read_file(path), "old bytes");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"entre.txt"});
}

}  // namespace
}  // namespace gridlark
