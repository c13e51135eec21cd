#include "core/files/file_io.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <cerrno>

#include <signal.h>
#include <unistd.h>

namespace gridlark {

std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > max_bytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           bool durable) {
  std::filesystem::path temp = path;
  temp += ".tmp-" + std::to_string(::getpid());
  {
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool flushed = std::fflush(out) == 0 && (!durable || ::fsync(fileno(out)) == 0);
    const bool closed = std::fclose(out) == 0;
    if (!written || !flushed || !closed) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

SaveOutcome save_chosen_file(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return SaveOutcome::IsAFolder;
  return write_file_atomically(path, bytes) ? SaveOutcome::Written : SaveOutcome::CannotWrite;
}

namespace {

// The process number of a temporary file of one of the names, or nullopt for any other file.
std::optional<pid_t> temporary_file_owner(const std::string& name,
                                          const std::vector<std::string>& file_names) {
  for (const auto& file_name : file_names) {
    const std::string prefix = file_name + ".tmp-";
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(digits));
  }
  return std::nullopt;
}

bool is_running(pid_t pid) {
  if (pid <= 0) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::size_t remove_stale_temporary_files(const std::filesystem::path& folder,
                                         const std::vector<std::string>& file_names) {
  std::error_code ec;
  std::filesystem::directory_iterator entries(folder, ec);
  if (ec) return 0;
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : entries) {
    const auto owner = temporary_file_owner(entry.path().filename().string(), file_names);
    if (!owner || (*owner != ::getpid() && is_running(*owner))) continue;
    std::error_code type_ec;
    if (entry.symlink_status(type_ec).type() == std::filesystem::file_type::directory) continue;
    stale.push_back(entry.path());
  }
  std::size_t removed = 0;
  for (const auto& path : stale) {
    if (std::filesystem::remove(path, ec)) ++removed;
  }
  return removed;
}

bool file_exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace gridlark
