#pragma once
// Whole-file reading and writing for the game's small text files, and the one rule by which
// every file a user names (an export, gridlark-gen's --output) is written.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridlark {

// The bytes of a file; nullopt when it does not exist or cannot be read (a folder, no
// permission). Files larger than max_bytes are not read either.
std::optional<std::string> read_file(const std::filesystem::path& path,
                                     std::size_t max_bytes = 16 * 1024 * 1024);

// Replaces the file with the given bytes, whole or not at all. The bytes go to a new file in
// the same folder that no name reaches while it is written (an unnamed file; where the file
// system has none, a "<name>.tmp-<process>" file created where nothing stood, so never an
// existing file or a link), and that file then takes the name. A link standing under the
// name is replaced, never followed; an existing file's permissions are kept. Returns false
// (and leaves any old file as it was) when the folder cannot be written or the disk is full.
// A durable write also waits until the bytes are on the disk before the file takes its name.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           bool durable = true);

// What became of a file saved under a name the user chose.
enum class SaveOutcome {
  Written,
  IsAFolder,      // the name is an existing folder: nothing was written
  CannotWrite,    // the folder is missing or read-only, or the disk is full: nothing was written
  IsSpecialFile,  // a block device, a socket or the like: left alone, nothing was written
  LinkToNothing,  // a link to a file that does not exist, or a loop of links: nothing was created through it
  NoReader,       // a FIFO that no program reads from: nothing was written
};

// A file a user named, written as its bytes come, by one rule whatever the format:
// - The name is followed through links as the system follows them (its protections
//   against links planted in shared folders included).
// - Where it leads to a regular file, or to nothing, that file is replaced whole: the bytes
//   go to a new file that no name reaches (see write_file_atomically) in the folder of the
//   file the name leads to, which takes that file's name at commit(), with the permissions
//   (and, where the system allows it, the owner) of the file it replaces. Until then, and
//   for good when the writer is dropped or fails, the old file stays as it was and no new
//   name is left behind. The link, if any, stays as it was.
// - Where it leads to a character device or a FIFO (a terminal, /dev/null, /dev/stdout, a
//   pipe), the bytes are written into it as they come; a FIFO that no program reads from is
//   refused at once rather than waited on.
// - A folder, any other special file (a block device, a socket), a link to nothing and a
//   link that leads round a loop of links are refused: nothing is written, replaced or
//   created.
class ChosenFile {
 public:
  explicit ChosenFile(std::filesystem::path path);
  ~ChosenFile();
  ChosenFile(const ChosenFile&) = delete;
  ChosenFile& operator=(const ChosenFile&) = delete;

  // Written while the file can take bytes; otherwise why not. Once it is not Written, no
  // write has any effect and commit() answers the same.
  [[nodiscard]] SaveOutcome state() const { return m_state; }
  // True when the name leads to a device or a FIFO, written as the bytes come.
  [[nodiscard]] bool is_stream() const { return m_stream; }
  // True when the name is a link that leads round a loop of links (its state LinkToNothing).
  [[nodiscard]] bool link_loop() const { return m_link_loop; }
  // The path given.
  [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

  // Adds the bytes. False when they could not be written (a full disk, a pipe whose reader
  // went away): the state is then CannotWrite.
  bool write(std::string_view bytes);

  // Ends the file: a replaced file takes its name now. Returns the final state; after a
  // failure, nothing is left under any name and an old file is as it was.
  SaveOutcome commit();

 private:
  bool flush();
  void abandon();

  std::filesystem::path m_path;
  SaveOutcome m_state = SaveOutcome::CannotWrite;
  bool m_stream = false;
  bool m_link_loop = false;
  bool m_committed = false;
  int m_fd = -1;
  std::filesystem::path m_folder;  // where the replaced file is, and its name there
  std::string m_name;
  struct Owner {
    unsigned mode;
    unsigned user;
    unsigned group;
  };
  std::optional<Owner> m_replaced;  // the permissions of the regular file being replaced
  std::filesystem::path m_named_temporary;  // a temporary file's name, where it has one
  std::string m_buffer;
};

// Saves the bytes under a name the user chose, by ChosenFile's rule.
SaveOutcome save_chosen_file(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that the writers above left beside the named files of the
// folder when the program was killed before the rename ("entre.txt.tmp-1234" or
// "entre.txt.tmp-1234-56789" for "entre.txt"), except those of a process that is still
// running, which may be writing them. Links are removed, never followed; anything else in
// the folder is left alone. Returns how many were removed; 0 when the folder cannot be read.
std::size_t remove_stale_temporary_files(const std::filesystem::path& folder,
                                         const std::vector<std::string>& file_names);

// True when the file exists as a regular file (or a link to one).
bool file_exists(const std::filesystem::path& path);

}  // namespace gridlark
