#include "core/files/file_io.h"
#include "core/files/program_folders.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

TEST(FileIo, WritesWholeFilesAndReadsThemBack) {
  TempFolder folder;
  const auto path = folder.path() / "entre.txt";
  EXPECT_EQ(read_file(path), std::nullopt);
  EXPECT_FALSE(file_exists(path));
  ASSERT_TRUE(write_file_atomically(path, "first\r\n"));
  ASSERT_TRUE(write_file_atomically(path, "second\r\n"));
  EXPECT_EQ(read_file(path), "second\r\n");
  EXPECT_TRUE(file_exists(path));
  EXPECT_FALSE(file_exists(folder.path())) << "a folder is not a file";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left behind";
}

TEST(FileIo, AFailedWriteKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders: run by scripts/unprivileged_tests.sh";
  TempFolder folder;
  const auto path = folder.path() / "entre.txt";
  ASSERT_TRUE(write_file_atomically(path, "good puzzle"));
  ::chmod(folder.path().c_str(), 0555);
  EXPECT_FALSE(write_file_atomically(path, "new puzzle"));
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(read_file(path), "good puzzle");
}

TEST(FileIo, AWriteIntoAMissingFolderFails) {
  TempFolder folder;
  EXPECT_FALSE(write_file_atomically(folder.path() / "no" / "such.txt", "x"));
}

std::vector<std::string> listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

unsigned mode_of(const std::filesystem::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status.st_mode & 0777u;
}

// Another local user who can write into a shared folder plants links where the temporary
// file would go, for this process and the next: neither the game's own saves nor a chosen
// file ever write through them, and the file saved is a file of its own.
TEST(FileIo, TemporaryFilesNeverFollowLinksOrReuseAFile) {
  for (const bool existing : {false, true}) {
    for (const bool chosen : {false, true}) {
      SCOPED_TRACE(std::string(existing ? "over a file" : "a new file") + (chosen ? ", chosen" : ", the game's own"));
      TempFolder folder;
      const auto victim = folder.path() / "victim.txt";
      ASSERT_TRUE(write_file_atomically(victim, "the victim's own text"));
      const auto out = folder.path() / "out.txt";
      if (existing) {
        ASSERT_TRUE(write_file_atomically(out, "old"));
      }
      const std::string planted = "out.txt.tmp-" + std::to_string(::getpid());
      std::filesystem::create_symlink(victim, folder.path() / planted);
      for (int next = 1; next <= 20; ++next)
        std::filesystem::create_symlink(victim, folder.path() / ("out.txt.tmp-" + std::to_string(::getpid() + next)));
      ::mkfifo((folder.path() / (planted + "-1")).c_str(), 0600);

      if (chosen) {
        ASSERT_EQ(save_chosen_file(out, "the puzzle"), SaveOutcome::Written);
      } else {
        ASSERT_TRUE(write_file_atomically(out, "the puzzle"));
      }
      EXPECT_EQ(read_file(victim), "the victim's own text");
      EXPECT_FALSE(std::filesystem::is_symlink(out));
      EXPECT_EQ(read_file(out), "the puzzle");
      for (const auto& name : listing(folder.path())) {
        if (name == "victim.txt" || name == "out.txt") continue;
        const auto type = std::filesystem::symlink_status(folder.path() / name).type();
        EXPECT_TRUE(type == std::filesystem::file_type::symlink || type == std::filesystem::file_type::fifo)
            << name << ": no temporary file of ours is left";
      }
    }
  }
}

// An existing file keeps its permissions whoever writes it, so a private file never turns
// world-readable; a new one gets the usual permissions (the umask's).
TEST(FileIo, AnExistingFileKeepsItsPermissions) {
  const mode_t old_umask = ::umask(022);
  TempFolder folder;
  // Private, shared with the group, and open to others: every bit of the old mode stays,
  // whatever the umask would give a new file.
  for (const mode_t mode : {0600u, 0640u, 0666u}) {
    for (const bool chosen : {false, true}) {
      const std::string name = (chosen ? "chosen-" : "own-") + std::to_string(mode);
      const auto kept = folder.path() / name;
      ASSERT_TRUE(write_file_atomically(kept, "secret"));
      ::chmod(kept.c_str(), mode);
      const auto fresh = folder.path() / (name + "-new");
      if (chosen) {
        EXPECT_EQ(save_chosen_file(kept, "new secret"), SaveOutcome::Written);
        EXPECT_EQ(save_chosen_file(fresh, "new"), SaveOutcome::Written);
      } else {
        EXPECT_TRUE(write_file_atomically(kept, "new secret"));
        EXPECT_TRUE(write_file_atomically(fresh, "new"));
      }
      EXPECT_EQ(read_file(kept), "new secret");
      EXPECT_EQ(mode_of(kept), mode) << kept;
      EXPECT_EQ(mode_of(fresh), 0644u) << fresh;
    }
  }
  ::umask(old_umask);
}

// What a chosen file's name may lead to, and what becomes of it, the same for every format.
TEST(ChosenFile, OneRuleForLinksDevicesFifosAndOtherSpecialFiles) {
  TempFolder folder;
  const auto at = [&](const char* name) { return folder.path() / name; };
  ASSERT_TRUE(write_file_atomically(at("target.txt"), "old"));
  ::chmod(at("target.txt").c_str(), 0600);
  std::filesystem::create_symlink(at("target.txt"), at("link-to-file"));
  std::filesystem::create_symlink(at("nowhere.txt"), at("link-to-nothing"));
  std::filesystem::create_symlink("/dev/null", at("link-to-null"));
  std::filesystem::create_directory(at("folder"));
  ::mkfifo(at("fifo-unread").c_str(), 0600);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at("socket").c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  struct Case {
    const char* name;
    SaveOutcome outcome;
    bool stream;
  };
  const Case cases[] = {
      {"link-to-file", SaveOutcome::Written, false},   {"link-to-nothing", SaveOutcome::LinkToNothing, false},
      {"link-to-null", SaveOutcome::Written, true},    {"folder", SaveOutcome::IsAFolder, false},
      {"fifo-unread", SaveOutcome::NoReader, false},   {"socket", SaveOutcome::IsSpecialFile, false},
      {"missing/new.txt", SaveOutcome::CannotWrite, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChosenFile file(at(c.name));
    EXPECT_EQ(file.state(), c.outcome);
    EXPECT_EQ(file.is_stream(), c.stream);
    file.write("the puzzle");
    EXPECT_EQ(file.commit(), c.outcome);
  }
  ::close(sock);
  EXPECT_TRUE(std::filesystem::is_symlink(at("link-to-file"))) << "a link stays a link";
  EXPECT_EQ(read_file(at("target.txt")), "the puzzle") << "its file is replaced";
  EXPECT_EQ(mode_of(at("target.txt")), 0600u);
  EXPECT_TRUE(std::filesystem::is_symlink(at("link-to-nothing")));
  EXPECT_FALSE(std::filesystem::exists(at("nowhere.txt"))) << "nothing is created through a link";
  EXPECT_TRUE(std::filesystem::is_symlink(at("link-to-null")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_TRUE(std::filesystem::is_fifo(at("fifo-unread")));
  EXPECT_TRUE(std::filesystem::is_socket(at("socket")));
  EXPECT_TRUE(std::filesystem::is_empty(at("folder")));
  EXPECT_EQ(listing(folder.path()), (std::vector<std::string>{"fifo-unread", "folder", "link-to-file", "link-to-nothing",
                                                               "link-to-null", "socket", "target.txt"}));
}

// A link that leads round a loop of links is refused as a link to nothing, told apart from a
// folder that cannot be written.
TEST(ChosenFile, ALoopOfLinksIsALinkToNoFile) {
  TempFolder folder;
  std::filesystem::create_symlink(folder.path() / "b", folder.path() / "a");
  std::filesystem::create_symlink(folder.path() / "a", folder.path() / "b");
  ChosenFile file(folder.path() / "a");
  EXPECT_EQ(file.state(), SaveOutcome::LinkToNothing);
  EXPECT_TRUE(file.link_loop());
  file.write("the puzzle");
  EXPECT_EQ(file.commit(), SaveOutcome::LinkToNothing);
  EXPECT_EQ(listing(folder.path()), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(ChosenFile(folder.path() / "new").link_loop());
}

// A file whose name is as long as names go (255 bytes) is replaced like any other: the
// temporary name is cut to fit, and a killed writer's temporary file of it is found again.
TEST(FileIo, AFileWithTheLongestNameIsReplaced) {
  TempFolder folder;
  for (const std::size_t length : {std::size_t{230}, std::size_t{250}, std::size_t{255}}) {
    SCOPED_TRACE(length);
    const auto path = folder.path() / std::string(length, 'n');
    ASSERT_TRUE(write_file_atomically(path, "old"));
    EXPECT_TRUE(write_file_atomically(path, "new"));
    EXPECT_EQ(read_file(path), "new");
    EXPECT_EQ(save_chosen_file(path, "chosen"), SaveOutcome::Written);
    EXPECT_EQ(read_file(path), "chosen");
    std::filesystem::remove(path);
  }
  const std::string name(255, 'n');
  const auto stale = folder.path() / (name.substr(0, 230) + ".tmp-999999999");
  ASSERT_TRUE(write_file_atomically(stale, "left by a killed writer"));
  EXPECT_EQ(remove_stale_temporary_files(folder.path(), {name}), 1U);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A FIFO that a program reads takes the bytes as they come.
TEST(ChosenFile, AFifoThatIsReadTakesTheBytesAsTheyCome) {
  TempFolder folder;
  const auto fifo = folder.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ChosenFile file(fifo);
  ASSERT_EQ(file.state(), SaveOutcome::Written);
  EXPECT_TRUE(file.is_stream());
  EXPECT_TRUE(file.write("first "));
  EXPECT_TRUE(file.write("second"));
  EXPECT_EQ(file.commit(), SaveOutcome::Written);
  char buffer[64] = {};
  EXPECT_EQ(::read(reader, buffer, sizeof buffer), 12);
  EXPECT_EQ(std::string(buffer), "first second");
  ::close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  // A reader that went away makes the writing fail instead of ending the program.
  const int gone = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ChosenFile orphan(fifo);
  ::close(gone);
  EXPECT_FALSE(orphan.write(std::string(1 << 20, 'x')));
  EXPECT_EQ(orphan.commit(), SaveOutcome::CannotWrite);
}

// A large file goes to a file no name reaches while it is written; it takes its name whole at
// the commit, and a writer dropped before that leaves no trace.
TEST(ChosenFile, AFileAppearsWholeAtTheCommitAndNotAtAllWithout) {
  TempFolder folder;
  const auto out = folder.path() / "out.txt";
  const std::string piece(4096, 'p');
  {
    ChosenFile dropped(out);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(dropped.write(piece));
    EXPECT_TRUE(listing(folder.path()).empty());
  }
  EXPECT_TRUE(listing(folder.path()).empty());
  ASSERT_TRUE(write_file_atomically(out, "old"));
  ChosenFile file(out);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(file.write(piece));
  EXPECT_EQ(read_file(out), "old");
  EXPECT_EQ(listing(folder.path()), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(file.commit(), SaveOutcome::Written);
  EXPECT_EQ(read_file(out)->size(), 100u * piece.size());
  EXPECT_EQ(listing(folder.path()), std::vector<std::string>{"out.txt"});
}

// A process number that no process has now: one that ran and ended.
pid_t ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A writer killed between its writing and its rename left a named temporary file: the next
// file saved under that name removes it, and those of running processes stay.
TEST(ChosenFile, TheTemporaryFilesOfAKilledWriterGoWithTheNextSave) {
  TempFolder folder;
  const std::string dead = std::to_string(ended_process());
  const std::string running = std::to_string(::getppid());
  for (const std::string& name : {"out.pdf.tmp-" + dead, "out.pdf.tmp-" + dead + "-12345", "out.pdf.tmp-" + running,
                                  "other.pdf.tmp-" + dead})
    ASSERT_TRUE(write_file_atomically(folder.path() / name, "half a file"));
  EXPECT_EQ(save_chosen_file(folder.path() / "out.pdf", "whole"), SaveOutcome::Written);
  EXPECT_EQ(listing(folder.path()),
            (std::vector<std::string>{"other.pdf.tmp-" + dead, "out.pdf", "out.pdf.tmp-" + running}));
}

// The tests' own temporary folder: when none can be made (here the temporary folder's path is
// so long that no name fits under it), it says so instead of leaving an empty path that would
// put the test's files in the current folder.
TEST(TempFolderHelper, FailsLoudlyWhenNoFolderCanBeMade) {
  TempFolder base;
  std::filesystem::path deep = base.path();
  while (deep.string().size() < 4080) {
    const std::size_t room = 4080 - deep.string().size();
    deep /= std::string(std::min<std::size_t>(200, room > 1 ? room - 1 : 1), 'd');
    std::filesystem::create_directory(deep);
  }
  ASSERT_TRUE(std::filesystem::is_directory(deep));
  const char* old = std::getenv("TMPDIR");
  const std::string kept = old != nullptr ? old : "";
  ::setenv("TMPDIR", deep.c_str(), 1);
  EXPECT_THROW({ const TempFolder folder; }, std::runtime_error);
  if (old != nullptr) {
    ::setenv("TMPDIR", kept.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

TEST(ProgramFolders, KeepsFilesBesideTheProgramWhenItCan) {
  TempFolder program;
  TempFolder user;
  const auto folders = resolve_program_folders(program.path(), user.path() / "gridlark");
  EXPECT_EQ(folders.program, program.path());
  EXPECT_EQ(folders.files, program.path());
}

TEST(ProgramFolders, FallsBackToTheUserFolder) {
  TempFolder user;
  const auto missing = user.path() / "not-there";
  const auto folders = resolve_program_folders(missing, user.path() / "gridlark");
  EXPECT_EQ(folders.files, user.path() / "gridlark");
  EXPECT_TRUE(std::filesystem::is_directory(folders.files));
}

TEST(ProgramFolders, FindsTheUserDataFolder) {
  EXPECT_EQ(user_data_folder("/x/data", "/home/a"), std::filesystem::path("/x/data/gridlark"));
  EXPECT_EQ(user_data_folder(nullptr, "/home/a"),
            std::filesystem::path("/home/a/.local/share/gridlark"));
  EXPECT_EQ(user_data_folder("relative", "/home/a"),
            std::filesystem::path("/home/a/.local/share/gridlark"))
      << "a relative XDG_DATA_HOME is ignored";
  EXPECT_EQ(user_data_folder(nullptr, nullptr), std::filesystem::path());
}

}  // namespace
}  // namespace gridlark

namespace gridlark {
namespace {

TEST(ProgramFolders, FindsTheDataBesideTheExecutableOrInstalled) {
  TempFolder root;
  const auto bin = root.path() / "bin";
  const auto share = root.path() / "share" / "gridlark";
  std::filesystem::create_directories(bin);
  EXPECT_EQ(find_program_folder(bin), bin) << "nothing anywhere: the executable's folder";
  std::filesystem::create_directories(share);
  EXPECT_EQ(find_program_folder(bin), share);
  ASSERT_TRUE(write_file_atomically(bin / "words9.txt", "ABANDONED\r\n"));
  EXPECT_EQ(find_program_folder(bin), bin);
}

}  // namespace
}  // namespace gridlark

namespace gridlark {
namespace {

TEST(ProgramFolders, AnInstalledCopyKeepsItsFilesInTheUserFolder) {
  TempFolder root;
  const auto bin = root.path() / "usr" / "bin";
  const auto share = root.path() / "usr" / "share" / "gridlark";
  const auto user = root.path() / "home" / "data" / "gridlark";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(share);

  const auto installed = locate_program_folders(bin, user);
  EXPECT_EQ(installed.program, share);
  EXPECT_EQ(installed.files, user) << "even though the installed data folder is writable here";
  EXPECT_TRUE(std::filesystem::is_directory(user));

  ASSERT_TRUE(write_file_atomically(bin / "words9.txt", "ABANDONED\r\n"));
  const auto unpacked = locate_program_folders(bin, user);
  EXPECT_EQ(unpacked.program, bin);
  EXPECT_EQ(unpacked.files, bin) << "a writable copy with its data beside it keeps its files";
}

}  // namespace
}  // namespace gridlark
