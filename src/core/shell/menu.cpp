#include "core/shell/menu.h"

#include <utility>

#include "core/shell/texts.h"

namespace gridlark {

std::string level_name(std::string_view language_code, Difficulty level) {
  switch (level) {
    case Difficulty::Easy:
      return text(language_code, Text::EasyLevel);
    case Difficulty::Medium:
      return text(language_code, Text::MediumLevel);
    case Difficulty::Hard:
      return text(language_code, Text::HardLevel);
    case Difficulty::Any:
      break;
  }
  return {};
}

std::vector<MenuEntry> menu_entries(std::string_view language, Difficulty chosen) {
  std::vector<MenuEntry> entries = {
      {MenuCommand::NewPuzzle, text(language, Text::NewPuzzleCommand), "Ctrl+N"},
      {MenuCommand::Undo, text(language, Text::UndoCommand), "Ctrl+Z"},
      {MenuCommand::Redo, text(language, Text::RedoCommand), "Ctrl+Shift+Z; Ctrl+Y"},
      {MenuCommand::Check, text(language, Text::CheckCommand), "Ctrl+K"},
      {MenuCommand::RevealWord, text(language, Text::RevealWordCommand), "Ctrl+R"},
      {MenuCommand::OpenNumber, text(language, Text::OpenNumberCommand), "Ctrl+O"},
      {MenuCommand::Print, text(language, Text::PrintCommand), "Ctrl+P"},
      {MenuCommand::ExportPdf, text(language, Text::ExportPdfCommand), "Ctrl+E"},
      {MenuCommand::ExportIpuz, text(language, Text::ExportIpuzCommand), ""}};
  const std::pair<MenuCommand, Difficulty> levels[] = {{MenuCommand::EasyLevel, Difficulty::Easy},
                                                       {MenuCommand::MediumLevel, Difficulty::Medium},
                                                       {MenuCommand::HardLevel, Difficulty::Hard}};
  for (const auto& [command, level] : levels)
    entries.push_back({command, level_name(language, level), "", true, chosen == level});
  return entries;
}

}  // namespace gridlark
