#pragma once
// The program's own texts, one table per language, handed out in Windows-1252.

#include <string>
#include <string_view>

#include "core/language.h"

namespace gridlark {

inline constexpr std::string_view kAppTitle = "Gridlark";

enum class Text {
  WindowTitle,      // followed by the version
  QuitButton,
  EraseButton,
  GenerateButton,
  SwitchLanguageButton,
  WebPageButton,
  UpdateButton,
  WordListMissing,  // followed by the file name
  WordListTooLarge, // followed by the file name
  SettingsNotKept,
  PuzzleNotSaved,   // followed by the path
  UseDifferentCell,
  WordDoesNotFit,
  UpdateTitle,
  ServerUnreachable,
  NewerVersion,
  NoNewerVersion,
  AddressNotValid,  // followed by the address
  NoBrowser,
  NewPuzzleCommand,
  OpenNumberCommand,
  PrintCommand,
  ExportPdfCommand,
  ExportIpuzCommand,
  OpenNumberTitle,
  OpenNumberPrompt,
  PdfFiles,         // the file dialog's filter
  IpuzFiles,
  NoPuzzleYet,
  IsAFolder,        // after the path
  CannotWriteFile,  // followed by the path
  CheckTheFolder,   // after the path, on the next line
  LettersHeading,   // after the length, on paper
  SolutionHeading,
  PuzzleSolved,      // followed by the time taken
  HintsUsed,         // between the time and the number of hints
  BoardFullButWrong,
  WordAlreadyInPlace,
  UndoCommand,
  RedoCommand,
  CheckCommand,
  RevealWordCommand,
  EasyLevel,
  MediumLevel,
  HardLevel,
  LevelCaption,      // followed by the level's name
  IsASpecialFile,    // after the path
  IsALinkToNothing,  // after the path
  NobodyReads,       // after the path
  GameMenu,          // menu titles, '&' before the letter that opens them with Alt
  EditMenu,
  HintsMenu,
  LevelMenu,
  LanguageMenu,
  HelpMenu,
  HowToPlayCommand,
  KeyboardShortcutsCommand,
  CheckForUpdatesCommand,
  HomePageCommand,
  AboutCommand,
  DailyCommand,
  DailyCaption,      // followed by the day
  StatisticsCommand,
  CopyResultCommand,
  HintSingular,      // after a count of hints: 1 in English, 0 or 1 in French
  HintPlural,
  StatisticsTitle,
  StartedHeading,
  SolvedHeading,
  WithoutHintsHeading,
  BestTimeHeading,
  MedianTimeHeading,
  DailyRow,
  CurrentStreak,     // followed by a count of days
  LongestStreak,     // followed by a count of days
  FiguresName,       // the table's name for screen readers
  ChartTitle,
  ChartSolvesAxis,
  ChartMinutesAxis,
  EmptyRecord,
  NoSolveTimes,
  CloseButton,
  NoResultYet,
  ProgressNotKept,
  // What a screen reader reads and is told.
  BoardName,
  WordListName,
  EmptyCell,
  BlockCell,
  WrongLetter,
  RowNumber,         // followed by the row's number
  ColumnNumber,      // followed by the column's number
  AcrossRun,         // followed by the length of the run across the selected cell
  DownRun,           // followed by the length of the run down the selected cell
  WordPlacedState,   // after a word of the list
  WordsToPlace,      // after the heading's count of words left
  WordPlaced,        // after the word
  WordChosen,        // after the word
  LetterErased,
  MoveUndone,
  MoveRedone,
  LettersChecked,    // followed by the number of wrong letters
  WordRevealed,
  HintsSoFar,        // followed by the number of hints used
  PuzzleSolvedShort,
  PuzzleReady,       // followed by the number of words
  // The window's looks.
  ViewMenu,
  ColoursMenu,
  ModernLook,
  ClassicLook,
  SystemScheme,
  LightScheme,
  DarkScheme,
  AcrossCaption,     // the run across the selected cell, in the words of the trade
  DownCaption,
  HeadingSeparator,  // between a heading's length and its count of words left
  AllPlaced,         // after a heading's length and separator: none of its words left
  HintsCaption,      // followed by the number of hints used
  // Pausing, news in the window, the solved panel, full screen.
  PauseCommand,
  ResumeCommand,
  PausedCaption,     // over the hidden board
  FullScreenCommand,
  CopiedNews,
  ReplaceBoardQuestion,
  SolvedTitle,
  TimeCaption,       // followed by the time taken
  // What a screen reader is told of keys that change nothing.
  NoWordStartsWith,  // followed by the letters typed, then HereEnd
  HereEnd,
  NoWordFitsHere,
  NothingToPlace,
  // A run in a cell's name: "across 5 letters, 2nd, pattern A blank blank L E".
  RunLetters,        // after the run's length
  RunPattern,        // followed by the run's letters and blanks
  BlankInPattern,
  // The status command, and what confirms a choice to a screen reader.
  StatusCommand,
  WordsLeftCaption,  // followed by the number of words not placed yet
  NoPuzzleInPlay,
  NothingToUndo,
  NothingToRedo,
  LookCaption,       // followed by the look's name
  LanguageNow,
  // Undo, redo and reveal name the word they moved: "Undone: CAT removed.", "CAT revealed.".
  UndoneWord,        // followed by the word, then WordPlaced or WordRemoved
  RedoneWord,
  WordRemoved,       // after the word
  WordRevealedNamed, // after the word
  WordToPlaceState,  // after a word of the list and its length
  StatisticsNotOpened,  // followed by why
  kCount
};

// The text in the language of the code, in Windows-1252.
std::string text(std::string_view language_code, Text which);

// The Windows-1252 form of a text written in this program's (UTF-8) source.
std::string cp1252_text(std::string_view utf8);

}  // namespace gridlark
