#include "core/files/file_io.h"
#include "core/files/program_folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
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
