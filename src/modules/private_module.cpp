/*
 * Finds a shared object beside the running executable or in a sibling install folder, opens it and
 * looks up one symbol, turning each failure into a readable problem text. The executable's path
 * comes from /proc/self/exe, so the search follows where the binary really lies, not the current
 * folder.
 */
#include "modules/private_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace gridlark {

PrivateModule load_private_module(const std::string& file_name, const std::string& installed_dir, const char* entry) {
  PrivateModule module;
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    module.problem = "this program's own folder cannot be found (" + ec.message() + ")";
    return module;
  }
  const std::filesystem::path folder = program.parent_path();
  const std::filesystem::path installed = folder.parent_path() / installed_dir;
  // The build folder is tried first; a file found there wins even when it then fails to load,
  // because both failure branches return without trying the installed copy.
  for (const std::filesystem::path& candidate : {folder / file_name, installed / file_name}) {
    if (!std::filesystem::exists(candidate, ec)) continue;
    void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = ::dlerror();
      module.problem = candidate.string() + " cannot be loaded: " + (why != nullptr ? why : "unknown");
      return module;
    }
    module.entry = ::dlsym(handle, entry);
    if (module.entry == nullptr) module.problem = candidate.string() + " is not this program's module";
    return module;
  }
  module.problem = file_name + " is missing (looked beside " + program.string() + " and in " + installed.string() + ")";
  return module;
}

}  // namespace gridlark
