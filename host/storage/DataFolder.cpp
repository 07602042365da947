/*
 * Chooses the folder for the player's data, creates it, and remembers an override path and a
 * read-only reason for the whole process. Current returns the override when it is not empty and
 * otherwise runs Resolve again, so it follows the environment on each call. Both remembered
 * strings are function statics, each with a StaticReset that clears it.
 */
#include "host/storage/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"

namespace Host {

namespace {
std::string& CurrentOverride() {
  static std::string path;
  static StaticReset reset([] { path.clear(); });
  return path;
}

std::string& ReadOnly() {
  static std::string reason;
  static StaticReset reset([] { reason.clear(); });
  return reason;
}

std::string Env(const char* name) {
  // getenv gives null for an unset variable; it becomes an empty string, so Resolve treats unset
  // and empty alike.
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}
}  // namespace

std::string DataFolder::Resolve(const std::string& explicitPath) {
  if (!explicitPath.empty()) return explicitPath;
  if (auto path = Env(EnvironmentOverride); !path.empty()) return path;
  if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/velmora";
  if (auto home = Env("HOME"); !home.empty()) return home + "/.local/share/velmora";
  Log::Warning("Neither HOME nor XDG_DATA_HOME is set; keeping the player's data in ./velmora-data");
  return "velmora-data";
}

bool DataFolder::Ensure(const std::string& path, std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why)
      *why = std::move(reason);
    else
      Log::Error(reason);
    return false;
  };
  if (path.empty()) return false;
  // Walk the components so that every folder we make ourselves gets 0700, not only the last.
  for (std::size_t at = 1; at <= path.size(); ++at) {
    // Acts only at a slash or at the end: "/a/b" is handled as "/a" at 2 and "/a/b" at 4.
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    struct stat info {};
    if (::stat(part.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) {
        fail(Format("Cannot use the data folder {0}: {1} is not a folder", path, part));
        // Set after fail, because formatting and logging may change errno.
        errno = ENOTDIR;
        return false;
      }
      continue;
    }
    // EEXIST is accepted, as another process may create the folder between the stat and this call.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      const int cause = errno;
      fail(Format("Cannot create the data folder {0}: {1}", part, std::strerror(cause)));
      errno = cause;
      return false;
    }
  }
  return true;
}

std::string DataFolder::Current() {
  const auto& chosen = CurrentOverride();
  return chosen.empty() ? Resolve() : chosen;
}

void DataFolder::Use(const std::string& path) { CurrentOverride() = path; }

void DataFolder::MarkReadOnly(std::string reason) { ReadOnly() = std::move(reason); }

const std::string& DataFolder::ReadOnlyReason() { return ReadOnly(); }

}  // namespace Host
