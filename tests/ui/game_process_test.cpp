// The game as a process: first run, refusal, the refused close request and Quit, each
// played by gridlark_game_driver in a folder of its own.

#include <QProcess>

#include <gtest/gtest.h>

#include "core/files/file_io.h"
#include "tests/support/temp_folder.h"

namespace gridlark {
namespace {

struct DriverRun {
  int exit_code = -1;
  bool finished = false;
};

DriverRun run_driver(const TempFolder& folder, const char* script) {
  QProcess process;
  process.setProgram(QStringLiteral(GRIDLARK_DRIVER));
  process.setArguments({QString::fromStdString(folder.path().string()), QString::fromLatin1(script)});
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start();
  DriverRun run;
  run.finished = process.waitForFinished(60000);
  if (!run.finished) process.kill();
  if (!run.finished || process.exitCode() != 0) {
    ADD_FAILURE() << "driver output:\n" << process.readAll().toStdString();
  }
  run.exit_code = process.exitCode();
  return run;
}

TEST(GameProcess, RefusingTheAgreementEndsTheProgramAndWritesNoSettings) {
  TempFolder folder;
  const DriverRun run = run_driver(folder, "refuse");
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_FALSE(file_exists(folder.path() / "grilmo.ini")) << "the next start asks again";
}

TEST(GameProcess, AcceptingInEnglishSavesTheChoiceAndQuitEndsTheProgram) {
  TempFolder folder;
  const DriverRun run = run_driver(folder, "accept-en");
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(read_file(folder.path() / "grilmo.ini"),
            "[Settings]\r\nVersion=1.00.18b\r\nText language=En\r\n");
}

TEST(GameProcess, OnlyQuitClosesTheWindow) {
  TempFolder folder;
  write_file_atomically(folder.path() / "grilmo.ini", "[Settings]\r\nText language=Fr\r\n");
  const DriverRun run = run_driver(folder, "close-quit");
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(file_exists(folder.path() / "closed-refused.txt"));
  EXPECT_EQ(read_file(folder.path() / "grilmo.ini"),
            "[Settings]\r\nText language=Fr\r\nVersion=1.00.18b\r\n")
      << "Quit rewrites the settings";
}

}  // namespace
}  // namespace gridlark
