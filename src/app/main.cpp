#include <QApplication>

#include "ui/game_application.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return gridlark::ui::run_game(gridlark::ui::desktop_folders());
}
