#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/version.h"
#include "ui/game_application.h"

namespace {

// Every line fits in 79 columns. Each option named here is also in gridlark(6), in both
// languages.
constexpr std::string_view kHelp =
    "Usage: gridlark [OPTION]...\n"
    "Gridlark, a criss-cross fill-in puzzle game in French and English.\n"
    "It builds a puzzle before your eyes; fit every word of its list back into the\n"
    "board. The game's own help is in its Help menu; see also gridlark(6) and\n"
    "gridlark-gen(6).\n"
    "\n"
    "  -h, --help, --help-all  show this help\n"
    "  -v, -V, --version       show the version\n"
    "\n"
    "Qt's own options go to Qt, with one dash or two; among them:\n"
    "  -platform NAME          the window system's plugin: xcb, wayland, offscreen\n"
    "  -display NAME           the X display to open (xcb)\n"
    "  -style NAME             the widgets' style, such as Fusion\n"
    "  -qwindowgeometry GEOM   the window's size and place, such as 742x577+0+0\n"
    "  -reverse                lay the window out from right to left\n";

// Qt's own options, which QApplication takes out of the arguments, and whether each takes
// the next argument as its value. Each may be written with one dash or two; -style,
// -stylesheet and -qmljsdebugger may also carry their value after "=".
struct QtOption {
  std::string_view name;
  bool takes_value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"style", true},     {"stylesheet", true},         {"display", true},       {"name", true},
    {"visual", true},    {"geometry", true},           {"icon", true},          {"title", true},
    {"reverse", false},  {"testability", false},       {"widgetcount", false},  {"nograb", false},
    {"dograb", false},   {"sync", false},
};

enum class Answer { Play, Help, Version, Refused };

Answer refuse(const std::string& problem) {
  std::fprintf(stderr, "gridlark: %s (see gridlark --help)\n", problem.c_str());
  return Answer::Refused;
}

// What the command line asks for, read before Qt starts so that it needs no display: the
// game, its help or its version. An option neither the game nor Qt knows, a Qt option
// without its value, or any other argument (the game opens no file) is refused, with a
// message on standard error.
Answer read_command_line(int argc, char** argv) {
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-h" || argument == "--help" || argument == "--help-all") {
      help = true;
      continue;
    }
    if (argument == "-v" || argument == "-V" || argument == "--version") {
      version = true;
      continue;
    }
    if (argument.size() < 2 || argument.front() != '-')
      return refuse("unexpected argument '" + argument + "': the game takes options only");
    const std::string_view name = std::string_view(argument).substr(argument.starts_with("--") ? 2 : 1);
    if (name.starts_with("style=") || name.starts_with("stylesheet=") || name.starts_with("qmljsdebugger=")) continue;
    const auto* qt = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                  [&](const QtOption& option) { return option.name == name; });
    if (qt == std::end(kQtOptions)) return refuse("unknown option '" + argument + "'");
    if (qt->takes_value && ++i >= argc) return refuse("missing value after " + argument);
  }
  if (help) return Answer::Help;
  if (version) return Answer::Version;
  return Answer::Play;
}

}  // namespace

int main(int argc, char* argv[]) {
  switch (read_command_line(argc, argv)) {
    case Answer::Refused:
      return 2;
    case Answer::Help:
      std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
      return 0;
    case Answer::Version:
      std::printf("%s\n", gridlark::version_line("Gridlark").c_str());
      return 0;
    case Answer::Play:
      break;
  }
  QCoreApplication::setApplicationName(QStringLiteral("Gridlark"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(gridlark::kAppVersion));
  const QApplication app(argc, argv);
  return gridlark::ui::run_game(gridlark::ui::desktop_folders());
}
