#include "core/files/file_io.h"

#include <fstream>
#include <random>
#include <system_error>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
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

namespace {

// Tries for a free temporary name before giving up.
constexpr int kNameAttempts = 64;
// ChosenFile hands its bytes to the system in pieces of this size.
constexpr std::size_t kWriteBuffer = 64 * 1024;

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The longest file name the file systems take, and the longest part a temporary name adds
// after the file's name: ".tmp-", a process number, "-" and a random number.
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kLongestTemporarySuffix = 5 + 10 + 1 + 9;

// The start of a temporary name of `name`: the name, cut where a longer one would leave no
// room for the rest of the temporary name, then ".tmp-".
std::string temporary_prefix(const std::string& name) {
  return name.substr(0, kLongestFileName - kLongestTemporarySuffix) + ".tmp-";
}

// "<name>.tmp-<process>", then, when that is taken, "<name>.tmp-<process>-<random number>";
// a name too long for that is cut (see temporary_prefix).
std::filesystem::path temporary_name(const std::filesystem::path& folder, const std::string& name, int attempt) {
  std::string temporary = temporary_prefix(name) + std::to_string(::getpid());
  if (attempt > 0) {
    std::random_device random;
    temporary += "-" + std::to_string(random() % 1'000'000'000u);
  }
  return folder / temporary;
}

bool proc_descriptors_reachable() {
  static const bool reachable = ::access("/proc/self/fd", X_OK) == 0;
  return reachable;
}

// A new file in the folder for the bytes of `name`'s replacement, opened for writing: an
// unnamed file where the file system and /proc allow one, otherwise a new named one that
// O_EXCL and O_NOFOLLOW keep from being anything that stood there (its name is then set in
// `named`). -1 when the folder cannot take a file.
int open_replacement(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& named) {
  named.clear();
  if (proc_descriptors_reachable()) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // Only a file system without unnamed files goes on to a named one.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const auto candidate = temporary_name(folder, name, attempt);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      named = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives the written file `name` in the folder, replacing whatever stands there. An unnamed
// file takes the name directly where nothing stands under it, otherwise through a temporary
// name and a rename. False when it could not; a temporary name made is then left in `named`
// for the caller to remove.
bool install_replacement(int fd, const std::filesystem::path& folder, const std::string& name,
                         std::filesystem::path& named) {
  const auto target = folder / name;
  if (named.empty()) {
    const std::string descriptor = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
    for (int attempt = 0; attempt < kNameAttempts && named.empty(); ++attempt) {
      const auto candidate = temporary_name(folder, name, attempt);
      if (::linkat(AT_FDCWD, descriptor.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        named = candidate;
      } else if (errno != EEXIST) {
        return false;
      }
    }
    if (named.empty()) return false;
  }
  if (::rename(named.c_str(), target.c_str()) != 0) return false;
  named.clear();
  return true;
}

void remove_named(std::filesystem::path& named) {
  if (!named.empty()) ::unlink(named.c_str());
  named.clear();
}

// Writes all the bytes, through interruptions. A reader that went away makes it fail rather
// than end the program: SIGPIPE is held back for this thread while it writes, and one it
// raised is taken off again.
bool write_all(int fd, std::string_view bytes) {
  sigset_t pipe_signal;
  sigset_t previous;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
  sigset_t pending;
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
  bool written = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0 && errno == EPIPE && !was_pending) {
        const timespec now{};
        sigtimedwait(&pipe_signal, nullptr, &now);
      }
      written = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return written;
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           bool durable) {
  const auto folder = folder_of(path);
  const std::string name = path.filename().string();
  if (name.empty()) return false;
  struct stat old {};
  const bool replaces_file = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

  std::filesystem::path named;
  const int fd = open_replacement(folder, name, named);
  if (fd < 0) return false;
  bool done = write_all(fd, bytes) && (!replaces_file || ::fchmod(fd, old.st_mode & 0777) == 0) &&
              (!durable || ::fsync(fd) == 0);
  done = done && install_replacement(fd, folder, name, named);
  ::close(fd);
  remove_named(named);
  return done;
}

ChosenFile::ChosenFile(std::filesystem::path path) : m_path(std::move(path)) {
  if (m_path.empty()) return;
  struct stat led_to {};
  const bool found = ::stat(m_path.c_str(), &led_to) == 0;
  const int not_found = errno;
  if (found) {
    if (S_ISDIR(led_to.st_mode)) {
      m_state = SaveOutcome::IsAFolder;
      return;
    }
    if (S_ISCHR(led_to.st_mode) || S_ISFIFO(led_to.st_mode)) {
      m_fd = ::open(m_path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (m_fd < 0) {
        m_state = errno == ENXIO ? SaveOutcome::NoReader : SaveOutcome::CannotWrite;
        return;
      }
      // Opened without waiting for a reader; written with waiting for it.
      const int flags = ::fcntl(m_fd, F_GETFL);
      ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
      m_stream = true;
      m_state = SaveOutcome::Written;
      return;
    }
    if (!S_ISREG(led_to.st_mode)) {
      m_state = SaveOutcome::IsSpecialFile;
      return;
    }
    m_replaced = Owner{led_to.st_mode & 0777u, led_to.st_uid, led_to.st_gid};
  } else {
    if (not_found == ELOOP) {
      m_link_loop = true;
      m_state = SaveOutcome::LinkToNothing;
      return;
    }
    if (not_found != ENOENT) return;
    struct stat itself {};
    if (::lstat(m_path.c_str(), &itself) == 0 && S_ISLNK(itself.st_mode)) {
      m_state = SaveOutcome::LinkToNothing;
      return;
    }
  }

  // The file the name leads to: the link's target when it is a link.
  std::filesystem::path target = m_path;
  std::error_code ec;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(m_path, ec))) {
    target = std::filesystem::canonical(m_path, ec);
    if (ec) return;
  }
  m_folder = folder_of(target);
  m_name = target.filename().string();
  if (m_name.empty() || !std::filesystem::is_directory(m_folder, ec)) return;
  remove_stale_temporary_files(m_folder, {m_name});
  m_fd = open_replacement(m_folder, m_name, m_named_temporary);
  if (m_fd >= 0) m_state = SaveOutcome::Written;
}

ChosenFile::~ChosenFile() { abandon(); }

void ChosenFile::abandon() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  remove_named(m_named_temporary);
  m_buffer.clear();
}

bool ChosenFile::flush() {
  if (m_state != SaveOutcome::Written) return false;
  if (!m_buffer.empty() && !write_all(m_fd, m_buffer)) {
    m_state = SaveOutcome::CannotWrite;
    abandon();
    return false;
  }
  m_buffer.clear();
  return true;
}

bool ChosenFile::write(std::string_view bytes) {
  if (m_state != SaveOutcome::Written || m_committed) return false;
  if (m_buffer.size() + bytes.size() > kWriteBuffer) {
    if (!flush()) return false;
    if (bytes.size() > kWriteBuffer) {
      if (write_all(m_fd, bytes)) return true;
      m_state = SaveOutcome::CannotWrite;
      abandon();
      return false;
    }
  }
  m_buffer.append(bytes);
  return true;
}

SaveOutcome ChosenFile::commit() {
  if (m_committed || m_state != SaveOutcome::Written) return m_state;
  m_committed = true;
  bool done = flush();
  if (done && m_stream) {
    // Linux frees the descriptor even when close is interrupted.
    done = ::close(m_fd) == 0 || errno == EINTR;
    m_fd = -1;
  } else if (done) {
    if (m_replaced) {
      // An owner the system will not let us give is no reason to fail; the permissions are.
      const bool owner_kept = ::fchown(m_fd, m_replaced->user, m_replaced->group) == 0;
      static_cast<void>(owner_kept);
      done = ::fchmod(m_fd, m_replaced->mode) == 0;
    }
    done = done && ::fsync(m_fd) == 0 && install_replacement(m_fd, m_folder, m_name, m_named_temporary);
  }
  abandon();
  if (!done) m_state = SaveOutcome::CannotWrite;
  return m_state;
}

SaveOutcome save_chosen_file(const std::filesystem::path& path, std::string_view bytes) {
  ChosenFile file(path);
  file.write(bytes);
  return file.commit();
}

namespace {

// The process number of a temporary file of one of the names, or nullopt for any other file.
std::optional<pid_t> temporary_file_owner(const std::string& name,
                                          const std::vector<std::string>& file_names) {
  for (const auto& file_name : file_names) {
    const std::string prefix = temporary_prefix(file_name);
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    const std::string rest = name.substr(prefix.size());
    const std::string digits = rest.substr(0, rest.find('-'));
    const std::string suffix = rest.size() > digits.size() ? rest.substr(digits.size() + 1) : "0";
    const auto all_digits = [](const std::string& text, std::size_t longest) {
      return !text.empty() && text.size() <= longest && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!all_digits(digits, 9) || !all_digits(suffix, 10)) return std::nullopt;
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
