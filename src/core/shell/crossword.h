#pragma once
// The game: the main window's whole state and its event handlers.
//
// Every handler runs to its end and leaves the state as the window must show it; the
// window layer only draws this state and forwards events. Texts are Windows-1252.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/program_folders.h"
#include "core/files/word_lists.h"
#include "core/platform/platform.h"
#include "core/play/painted_board.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/generator.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/hasard.h"
#include "core/update/web_commands.h"

namespace gridlark {

// Colours are 0x00BBGGRR values.
using Colour = std::uint32_t;
inline constexpr Colour rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
inline constexpr Colour kLightYellow = rgb(255, 255, 128);
inline constexpr Colour kHighlight = 51;  // red 51, green 0, blue 0

inline constexpr int kLabelCount = 101;
inline constexpr int kTurnLimit = 1000;  // a generation needs at most 400 turns

inline constexpr const char* kAppVersion = "1.00.18b";
inline constexpr const char* kIniName = "grilmo.ini";

// What start-up and quit need from the platform.
class ShellHost {
 public:
  virtual ~ShellHost() = default;
  // Shows the licence agreement and returns once the user has chosen: true when it was
  // accepted. The dialog sets the language through set_langue each time it switches, and
  // the program's other events go on while it waits.
  virtual bool show_licence_agreement(const std::function<void(const std::string&)>& set_langue) = 0;
  // Hides the main window with a fade of one second; returns when the fade is over.
  virtual void fade_out() = 0;
  // Ends the program at once, without any further close handling.
  virtual void end_program() = 0;
};

struct WordLabel {
  std::string caption;
  bool border = true;
  Colour colour = 0;
};

struct LabelButton {
  std::string caption;
  Colour colour = kLightYellow;
};

// Everything the main window shows.
struct WindowView {
  std::string caption = "Grillemots";
  LabelButton Effacer{"Effacer"};
  LabelButton generate{"G\xE9n\xE9rer"};
  LabelButton Quit_Button{"Quitter"};
  LabelButton switchlangue{"Language"};
  LabelButton Homepage{"Page Web"};
  LabelButton webupdate{"Mise \xE0 jour"};
  std::string Horlenth;
  std::string Verlenth;
  Colour copyright_colour = kLightYellow;
  std::array<WordLabel, kLabelCount> Label1{};
  int Shape1_left = 5760;
  int Shape1_top = 2760;
  bool Timer1_enabled = false;
  bool starter_enabled = true;
  bool close_command = true;  // the window offers a Close command (title-bar close box)
  PaintedBoard board;
};

class Crossword : private GenerationHost {
 public:
  Crossword(ProgramFolders folders, MessageBoxService& messages, std::uint32_t seed);

  [[nodiscard]] const WindowView& view() const { return m_view; }

  // Called while a handler is still running, after a change the window must show at once
  // (a highlight while a handler waits on the network, for instance).
  void set_repaint_callback(std::function<void()> repaint) { m_repaint = std::move(repaint); }

  // The platform services of start-up, quit and the web commands. Until they are given,
  // the licence agreement counts as accepted, Quit only saves, and the web commands do
  // nothing.
  void set_shell(ShellHost& shell) { m_shell = &shell; }
  void set_web_services(UrlFetcher& fetcher, BrowserLauncher& launcher);

  // --- Start-up, language and quit ---------------------------------------------------
  // The load sequence of the main window, before it is shown: labels prepared, normal
  // colour recorded, Close removed, version set, settings read (on a first run, through
  // the licence agreement, whose refusal ends the program), texts set for the language.
  void Form_Load();
  void LoadSettings();
  void SaveSettings();
  void MakeIniFile();
  void SetWordText();
  void switchlangue_Click();
  // Saves the settings, fades the window out and ends the program.
  void Quit_Button_Click();
  // A request to close the window: returns true to refuse it, which is always the answer
  // except while Quit is ending the program.
  [[nodiscard]] bool Form_QueryUnload() const { return !m_can_close; }
  // True once the program has been told to end.
  [[nodiscard]] bool ended() const { return m_ended; }

  // --- The maker's web server ---------------------------------------------------------
  void webupdate_Click();
  void Homepage_Click();

  // --- Generation and puzzle files -------------------------------------------------
  // Starts a new puzzle: draws the seed length, word and place, writes the seed, starts
  // croise.txt and runs the first turn. When the list of the drawn length is missing or
  // empty, nothing starts: the user is told which file, and the last puzzle stays.
  void generate_Click();
  // One tick of the turn timer.
  void Timer1_Timer();
  // The start-up tick: restores the last puzzle (or starts one) once.
  void starter_Timer();
  // Saves the finished grid and its words to entre.txt; false (after telling the user)
  // when the file cannot be written, in which case the old file is left as it was.
  bool savefile();
  // Restores entre.txt and sets it out for play; with no file, starts a new puzzle. A
  // damaged file stops the restore quietly where the damage is.
  void loadfile();
  // The choice of the seed draw: with the filter on (the default) a start keeps a draw whose
  // puzzle is consistent with exactly one solution; with it off, the first draw.
  void set_draw_filter(bool on) { m_draw_filter = on; }
  // The time a start may spend looking for a good draw (the draw count bounds it too). A
  // search that ends on its draw bound, not on the clock, keeps the same draw for the same
  // seed on every machine: tests and the headless generator give it all the time it needs.
  void set_draw_time_limit(std::chrono::milliseconds limit) { m_draw_time_limit = limit; }
  [[nodiscard]] bool draw_filter() const { return m_draw_filter; }
  // What the last start learnt about the draw it kept (all zero before the first start).
  [[nodiscard]] const DrawStats& last_draw_stats() const { return m_draw_stats; }

  // --- Play ---------------------------------------------------------------------------
  // A press on the window at (x, y) twips with the given button (1 = left).
  void Form_MouseDown(int button, double x_twips, double y_twips);
  void Label1_Click(int index);
  void Label1_DblClick(int index);
  void Effacer_Click();

  // --- State --------------------------------------------------------------------------
  [[nodiscard]] const Grid& Grille() const { return m_grille; }
  [[nodiscard]] const Grid& GrilleJoueur() const { return m_joueur; }
  [[nodiscard]] const std::vector<std::string>& ListeMots() const { return m_liste_mots; }
  [[nodiscard]] const std::vector<std::string>& used_words() const { return m_generator.used_words(); }
  [[nodiscard]] const std::string& Entremot() const { return m_entremot; }
  [[nodiscard]] int CaseX() const { return m_case_x; }
  [[nodiscard]] int CaseY() const { return m_case_y; }
  [[nodiscard]] int GenFini() const { return m_gen_fini; }
  [[nodiscard]] int turns() const { return m_turns; }
  [[nodiscard]] Colour CouleurMarque() const { return m_couleur_marque; }
  [[nodiscard]] const ProgramFolders& folders() const { return m_folders; }
  [[nodiscard]] const Generator& generator() const { return m_generator; }

  std::string Langue;
  std::string AppVersion;
  Colour CouleurTexte = 0;

 protected:
  WindowView m_view;
  MessageBoxService& m_messages;
  void repaint() const {
    if (m_repaint) m_repaint();
  }

 private:
  // GenerationHost
  const WordList* MakeMotList(int length) override;
  void FillGrill() override;
  void used_words_started(const std::string& seed) override;
  void used_word_added(const std::string& word) override;

  void nivdeux();
  void PourTour();
  void Fillplay();
  void FillWords();
  void set_out_for_play(std::string_view puzzle_bytes);
  void fill_word_list();
  void clear_selection();
  void write_used_words_file();
  [[nodiscard]] int run_length(int x, int y, bool across) const;

  ProgramFolders m_folders;
  WordListStore m_word_lists;
  Hasard m_hasard;
  Grid m_grille;
  Grid m_joueur;
  Generator m_generator;
  std::vector<std::string> m_liste_mots;
  std::string m_entremot;
  int m_case_x = 0;
  int m_case_y = 0;
  int m_gen_fini = 0;
  int m_turns = 0;
  Colour m_couleur_marque = 0;
  bool m_draw_filter = true;
  std::chrono::milliseconds m_draw_time_limit{300};
  DrawStats m_draw_stats;
  std::function<void()> m_repaint;
  ShellHost* m_shell = nullptr;
  std::optional<WebCommands> m_web;
  bool m_can_close = false;
  bool m_ended = false;

  [[nodiscard]] WebContext web_context();
  void end_program();
};

}  // namespace gridlark
