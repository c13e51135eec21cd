#include "core/shell/texts.h"

#include "core/files/cp1252.h"

namespace gridlark {

std::string cp1252_text(std::string_view utf8) {
  return utf8_to_cp1252(utf8).value_or(std::string(utf8));
}

std::string sharing_text(std::string_view langue, SharingText which) {
  switch (which) {
    case SharingText::OpenNumberCommand:
      return say(langue, "Open puzzle number…", "Ouvrir la grille numéro…");
    case SharingText::PrintCommand:
      return say(langue, "Print…", "Imprimer…");
    case SharingText::ExportPdfCommand:
      return say(langue, "Export PDF…", "Exporter en PDF…");
    case SharingText::ExportIpuzCommand:
      return say(langue, "Export ipuz…", "Exporter en ipuz…");
    case SharingText::OpenNumberTitle:
      return say(langue, "Open puzzle number", "Ouvrir une grille par son numéro");
    case SharingText::OpenNumberPrompt:
      return say(langue, "Puzzle number (1 to 999999999):", "Numéro de la grille (1 à 999999999) :");
    case SharingText::PdfFiles:
      return say(langue, "PDF files (*.pdf)", "Fichiers PDF (*.pdf)");
    case SharingText::IpuzFiles:
      return say(langue, "ipuz files (*.ipuz)", "Fichiers ipuz (*.ipuz)");
    case SharingText::NoPuzzleYet:
      return say(langue, "There is no finished puzzle yet: wait until the board is full.",
                 "Il n'y a pas encore de grille terminée : attendez que la grille soit pleine.");
  }
  return {};
}

std::string save_failure_text(std::string_view langue, bool is_a_folder, std::string_view path) {
  if (is_a_folder) {
    return std::string(path) + say(langue, " is a folder. Choose a file name.",
                                   " est un dossier. Choisissez un nom de fichier.");
  }
  return say(langue, "The file could not be written: ", "Le fichier n'a pas pu être écrit : ") +
         std::string(path) +
         say(langue, "\nCheck that its folder exists and that you may write in it.",
             "\nVérifiez que son dossier existe et que vous pouvez y écrire.");
}

std::string length_heading_text(std::string_view langue, int length) {
  return std::to_string(length) + say(langue, length == 1 ? " letter" : " letters", length == 1 ? " lettre" : " lettres");
}

std::string solution_text(std::string_view langue) { return say(langue, "Solution", "Solution"); }

}  // namespace gridlark
