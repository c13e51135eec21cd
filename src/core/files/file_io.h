#pragma once
// Whole-file reading and writing for the game's small text files.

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

// Replaces the file with the given bytes, whole or not at all: the bytes go to a
// temporary file in the same folder, which is then renamed over the old one. Returns false
// (and leaves any old file as it was) when the folder cannot be written or the disk is full.
// A durable write also waits until the bytes are on the disk before the rename.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           bool durable = true);

// What became of a file saved under a name the user chose.
enum class SaveOutcome {
  Written,
  IsAFolder,    // the name is an existing folder: nothing was written
  CannotWrite,  // the folder is missing or read-only, or the disk is full: nothing was written
};

// Saves the bytes under a name the user chose, whole or not at all as write_file_atomically
// does; a folder standing under that name is left alone.
SaveOutcome save_chosen_file(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that write_file_atomically left beside the named files of the
// folder when the program was killed before its rename ("entre.txt.tmp-1234" for
// "entre.txt"), except those of a process that is still running, which may be writing
// them. Links are removed, never followed; anything else in the folder is left alone.
// Returns how many were removed; 0 when the folder cannot be read.
std::size_t remove_stale_temporary_files(const std::filesystem::path& folder,
                                         const std::vector<std::string>& file_names);

// True when the file exists as a regular file (or a link to one).
bool file_exists(const std::filesystem::path& path);

}  // namespace gridlark
