// gridlark and gridlark-gen on the command line: --version and --help answer without a
// display, and the game refuses an option it does not know.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/version.h"

namespace gridlark {
namespace {

// exit_code stays -1 when the program times out or ends abnormally, so a crash never reads as exit
// code 0.
struct Outcome {
  int exit_code = -1;
  QString out;
  QString err;
};

// Runs the program with no display at all unless `platform` names one, in a home of its own.
Outcome run(const char* program, const QStringList& arguments, const QString& platform = {}) {
  // The temporary home is removed when run returns, after the process has ended, so nothing the
  // program writes there outlives the call.
  const QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
  // Removing every display variable means a program that tried to open a window could not, which
  // is what the --version and --help tests rely on.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromLatin1(program), arguments);
  Outcome result;
  // Waits up to 30 seconds; a program still running after that is killed and reported as a failure
  // with exit code -1.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    ADD_FAILURE() << program << " did not end";
    return result;
  }
  result.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}

TEST(CommandLine, BothProgramsTellTheirVersionWithoutADisplay) {
  const QString version = QString::fromLatin1(kAppVersion);
  struct Case {
    const char* program;
    QStringList arguments;
    QString expected;
  };
  // The game is checked with both --version and its short form -v, and gridlark-gen must print the
  // same line that version_line builds for its name.
  const Case cases[] = {
      {GRIDLARK_GAME, {QStringLiteral("--version")}, QStringLiteral("Gridlark ") + version + '\n'},
      {GRIDLARK_GAME, {QStringLiteral("-v")}, QStringLiteral("Gridlark ") + version + '\n'},
      {GRIDLARK_GEN, {QStringLiteral("--version")}, QString::fromStdString(version_line("gridlark-gen")) + '\n'},
  };
  for (const Case& c : cases) {
    const Outcome result = run(c.program, c.arguments);
    EXPECT_EQ(result.exit_code, 0) << c.program << ' ' << result.err.toStdString();
    EXPECT_EQ(result.out, c.expected) << c.program;
  }
}

TEST(CommandLine, TheGameExplainsItsOptionsWithoutADisplay) {
  const Outcome result = run(GRIDLARK_GAME, {QStringLiteral("--help")});
  EXPECT_EQ(result.exit_code, 0) << result.err.toStdString();
  for (const char* expected : {"Usage: ", "gridlark", "--version", "--help", "fill-in puzzle game"})
    EXPECT_TRUE(result.out.contains(QString::fromLatin1(expected))) << expected << " in\n" << result.out.toStdString();
}

TEST(CommandLine, TheGameRefusesAnOptionItDoesNotKnow) {
  // The offscreen platform is given here so that the failure comes from the unknown option and not
  // from having no display.
  const Outcome result = run(GRIDLARK_GAME, {QStringLiteral("--no-such-option")}, QStringLiteral("offscreen"));
  EXPECT_NE(result.exit_code, 0);
  EXPECT_TRUE(result.err.contains(QStringLiteral("no-such-option"))) << result.err.toStdString();
}

}  // namespace
}  // namespace gridlark
