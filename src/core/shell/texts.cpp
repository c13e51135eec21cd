/*
 * Hands out the program's fixed texts. text() picks the English or French table by the language
 * code, reads the entry at the position of the Text value and passes the UTF-8 literal through
 * cp1252_text, so callers get Windows-1252 bytes. Both tables are indexed by the same enum, so
 * each must keep its entries in the enum's order, one for one. cp1252_text is also offered for
 * texts built elsewhere from UTF-8 source literals.
 */
#include "core/shell/texts.h"

#include <array>
#include <cstddef>

#include "core/files/cp1252.h"

namespace gridlark {
namespace {

using Table = std::array<std::string_view, static_cast<std::size_t>(Text::kCount)>;

// In the order of Text.
constexpr Table kEnglish{
    "Gridlark ",
    "Quit",
    "Erase",
    "Generate",
    "Français",
    "Web Page",
    "Update",
    "Word list missing or empty: ",
    "Word list too large: ",
    "Your settings cannot be saved here: your choices will not be remembered.",
    "The puzzle could not be saved to ",
    "Use a different cell",
    "The word does not fit",
    "Program Update",
    "Can't contact server, please try again later.",
    "There is a newer version of this program available. Would you like to download it?",
    "There is no newer version of this program available. ",
    "The address is not valid: ",
    "No web browser could be started.",
    "New puzzle",
    "Open puzzle number…",
    "Print…",
    "Export PDF…",
    "Export ipuz…",
    "Open puzzle number",
    "Puzzle number (1 to 999999999):",
    "PDF files (*.pdf)",
    "ipuz files (*.ipuz)",
    "There is no finished puzzle yet: wait until the board is full.",
    " is a folder. Choose a file name.",
    "The file could not be written: ",
    "\nCheck that its folder exists and that you may write in it.",
    " letters",
    "Solution",
    "Well done! Puzzle solved in ",
    ". Hints used: ",
    "The board is full, but some letters are wrong.",
    "This word is already in place.",
    "Undo",
    "Redo",
    "Check",
    "Reveal word",
    "Easy",
    "Medium",
    "Hard",
    "Level: ",
    " is a device or a socket, not a file: it was left as it is. Choose a file name.",
    " is a link to a file that does not exist: nothing was written. Choose another name.",
    " is a pipe that no program reads from: nothing was written.",
    "Your progress on this puzzle cannot be saved: it will not be there next time.",
};

// Holds the same positions as kEnglish. An entry added, removed or moved in one table and not in
// the other puts a French text under the wrong Text value.
constexpr Table kFrench{
    "Grillemots ",
    "Quitter",
    "Effacer",
    "Générer",
    "English",
    "Page Web",
    "Mise à jour",
    "Liste de mots absente ou vide : ",
    "Liste de mots trop grande : ",
    "Vos réglages ne peuvent pas être enregistrés : vos choix ne seront pas retenus.",
    "La grille n'a pas pu être enregistrée dans ",
    "changez de cellule",
    "Le mot n'est pas correct",
    "Mise à jour",
    "Impossible de contacter le serveur.",
    "Une nouvelle version du programme est disponible. Voulez-vous la télécharger?",
    "Il n'y a pas de nouvelle version du programme disponible. ",
    "L'adresse n'est pas valide : ",
    "Aucun navigateur web n'a pu être lancé.",
    "Nouvelle grille",
    "Ouvrir la grille numéro…",
    "Imprimer…",
    "Exporter en PDF…",
    "Exporter en ipuz…",
    "Ouvrir une grille par son numéro",
    "Numéro de la grille (1 à 999999999) :",
    "Fichiers PDF (*.pdf)",
    "Fichiers ipuz (*.ipuz)",
    "Il n'y a pas encore de grille terminée : attendez que la grille soit pleine.",
    " est un dossier. Choisissez un nom de fichier.",
    "Le fichier n'a pas pu être écrit : ",
    "\nVérifiez que son dossier existe et que vous pouvez y écrire.",
    " lettres",
    "Solution",
    "Bravo ! Grille résolue en ",
    ". Indices utilisés : ",
    "La grille est pleine, mais certaines lettres sont fausses.",
    "Ce mot est déjà en place.",
    "Annuler",
    "Rétablir",
    "Vérifier",
    "Révéler le mot",
    "Facile",
    "Moyen",
    "Difficile",
    "Niveau : ",
    " est un périphérique ou une socket, pas un fichier : il a été laissé tel quel. Choisissez un nom de fichier.",
    " est un lien vers un fichier qui n'existe pas : rien n'a été écrit. Choisissez un autre nom.",
    " est un tube qu'aucun programme ne lit : rien n'a été écrit.",
    "Votre progression sur cette grille ne peut pas être enregistrée : elle ne sera pas là la prochaine fois.",
};

}  // namespace

std::string text(std::string_view language_code, Text which) {
  // Any code that is_french rejects gets the English table.
  const Table& table = is_french(language_code) ? kFrench : kEnglish;
  // The enum value's number is the index, so `which` must be a real Text value below kCount, since
  // operator[] does not check it.
  return cp1252_text(table[static_cast<std::size_t>(which)]);
}

// Converts a UTF-8 literal for the window system.
std::string cp1252_text(std::string_view utf8) {
  // When utf8_to_cp1252 gives no result, the UTF-8 bytes are returned unchanged rather than an
  // empty text.
  return utf8_to_cp1252(utf8).value_or(std::string(utf8));
}

}  // namespace gridlark
