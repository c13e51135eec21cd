// gridlark and gridlark-gen on the command line: --version and --help answer without a
// display, the game refuses an option it does not know before Qt looks for a display and
// passes Qt's own options on to Qt, and the manual pages cover every option the help names.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include "core/version.h"
#include "tests/support/command_line_text.h"

namespace gridlark {
namespace {

struct Outcome {
  int exit_code = -1;  // -1 when the program did not exit by itself (a crash, an abort)
  QString out;
  QString err;
};

// Runs the program with no display at all unless `platform` names one, in a home of its own.
// A program that aborts leaves no core file behind.
Outcome run(const char* program, const QStringList& arguments, const QString& platform = {}) {
  const QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(home.path());
  process.setChildProcessModifier([] {
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
  });
  process.start(QString::fromLatin1(program), arguments);
  Outcome result;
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

// The program's version, then the package's where it is written otherwise.
QString version_text(const char* program) {
  const QString version = QString::fromLatin1(program) + ' ' + QString::fromLatin1(kAppVersion);
  if (QLatin1String(kPackageVersion) == QLatin1String(kAppVersion)) return version + '\n';
  return version + QStringLiteral(" (package ") + QString::fromLatin1(kPackageVersion) + QStringLiteral(")\n");
}

TEST(CommandLine, BothProgramsTellTheirVersionWithoutADisplay) {
  EXPECT_EQ(version_text("gridlark-gen"), QStringLiteral("gridlark-gen 1.00.18b (package 1.0.18)\n"))
      << "the version this release ships";
  struct Case {
    const char* program;
    QStringList arguments;
    QString expected;
  };
  const Case cases[] = {
      {GRIDLARK_GAME, {QStringLiteral("--version")}, version_text("Gridlark")},
      {GRIDLARK_GAME, {QStringLiteral("-v")}, version_text("Gridlark")},
      {GRIDLARK_GAME, {QStringLiteral("-V")}, version_text("Gridlark")},
      {GRIDLARK_GEN, {QStringLiteral("--version")}, version_text("gridlark-gen")},
      {GRIDLARK_GEN, {QStringLiteral("-V")}, version_text("gridlark-gen")},
  };
  for (const Case& c : cases) {
    const Outcome result = run(c.program, c.arguments);
    EXPECT_EQ(result.exit_code, 0) << c.program << ' ' << result.err.toStdString();
    EXPECT_EQ(result.out, c.expected) << c.program;
  }
}

TEST(CommandLine, TheGameExplainsItsOptionsWithoutADisplay) {
  for (const char* asked : {"--help", "-h", "--help-all"}) {
    const Outcome result = run(GRIDLARK_GAME, {QString::fromLatin1(asked)});
    EXPECT_EQ(result.exit_code, 0) << asked << ' ' << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << asked << ' ' << result.err.toStdString();
    for (const char* expected : {"Usage: ", "gridlark", "--version", "--help", "fill-in puzzle game", "-platform"})
      EXPECT_TRUE(result.out.contains(QString::fromLatin1(expected))) << expected << " in\n" << result.out.toStdString();
    for (const QString& line : result.out.split('\n')) EXPECT_LE(line.size(), 79) << line.toStdString();
  }
}

// An option neither the game nor Qt knows, a Qt option without its value and an argument
// that is no option are refused at once, with exit status 2 and a message that names it and
// points to --help: no display is looked for (before, Qt aborted for want of one).
TEST(CommandLine, TheGameRefusesWhatItDoesNotKnowWithoutADisplay) {
  struct Case {
    QStringList arguments;
    const char* says;
  };
  const Case cases[] = {
      {{QStringLiteral("--bogus")}, "unknown option '--bogus'"},
      {{QStringLiteral("-x")}, "unknown option '-x'"},
      {{QStringLiteral("--version=2")}, "unknown option '--version=2'"},
      {{QStringLiteral("--help"), QStringLiteral("--bogus")}, "unknown option '--bogus'"},
      {{QStringLiteral("-platform")}, "missing value after -platform"},
      {{QStringLiteral("puzzle.txt")}, "unexpected argument 'puzzle.txt'"},
  };
  for (const Case& c : cases) {
    const std::string arguments = c.arguments.join(' ').toStdString();
    const Outcome result = run(GRIDLARK_GAME, c.arguments);
    EXPECT_EQ(result.exit_code, 2) << arguments << "\n" << result.err.toStdString();
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("gridlark: ") + QString::fromLatin1(c.says)))
        << arguments << "\n" << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("--help"))) << arguments;
    EXPECT_TRUE(result.out.isEmpty()) << arguments;
  }
  const Outcome with_display = run(GRIDLARK_GAME, {QStringLiteral("--no-such-option")}, QStringLiteral("offscreen"));
  EXPECT_EQ(with_display.exit_code, 2);
  EXPECT_TRUE(with_display.err.contains(QStringLiteral("no-such-option"))) << with_display.err.toStdString();
}

// Qt's own options, with one dash or two, and their values reach Qt: with a platform that
// does not exist, Qt itself says it cannot load it (and stops), where an option refused by
// the game would have ended with status 2 before Qt started.
TEST(CommandLine, QtsOwnOptionsReachQt) {
  const QStringList missing_platform = {QStringLiteral("-platform"), QStringLiteral("no-such-platform")};
  const QList<QStringList> leading = {
      {},
      {QStringLiteral("-style"), QStringLiteral("Fusion")},
      {QStringLiteral("-style=Fusion")},
      {QStringLiteral("--style"), QStringLiteral("Fusion")},
      {QStringLiteral("-qwindowgeometry"), QStringLiteral("742x577+0+0")},
      {QStringLiteral("-display"), QStringLiteral(":99")},
      {QStringLiteral("-reverse")},
      {QStringLiteral("-qwindowtitle"), QStringLiteral("--bogus")},
  };
  for (const QStringList& first : leading) {
    const QStringList arguments = first + missing_platform;
    const std::string shown = arguments.join(' ').toStdString();
    const Outcome result = run(GRIDLARK_GAME, arguments);
    EXPECT_NE(result.exit_code, 0) << shown;
    EXPECT_NE(result.exit_code, 2) << shown << "\n" << result.err.toStdString();
    EXPECT_FALSE(result.err.contains(QStringLiteral("gridlark: "))) << shown << "\n" << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("no-such-platform"))) << shown << "\n" << result.err.toStdString();
  }
  const Outcome two_dashes = run(GRIDLARK_GAME, {QStringLiteral("--platform"), QStringLiteral("no-such-platform")});
  EXPECT_TRUE(two_dashes.err.contains(QStringLiteral("no-such-platform"))) << two_dashes.err.toStdString();
}

// Every option the game's --help names is in both of its manual pages, English and French.
TEST(CommandLine, EveryOptionOfTheGamesHelpIsInBothManualPages) {
  const Outcome help = run(GRIDLARK_GAME, {QStringLiteral("--help")});
  ASSERT_EQ(help.exit_code, 0);
  const std::set<std::string> options = options_named(help.out.toStdString());
  EXPECT_TRUE(options.count("--version") && options.count("-platform") && options.count("-h")) << help.out.toStdString();
  for (const char* page : {"gridlark.6", "fr/gridlark.6"}) {
    const std::string text = manual_page_text(std::string(GRIDLARK_MAN) + "/" + page);
    ASSERT_FALSE(text.empty()) << page;
    for (const std::string& option : options) EXPECT_TRUE(names_option(text, option)) << option << " in " << page;
  }
}

}  // namespace
}  // namespace gridlark
