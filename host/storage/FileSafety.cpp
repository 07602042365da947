/*
 * Protects save files by copying their content, renaming unusable ones and clearing what
 * interrupted writes left behind. KeepLastGood and Quarantine each handle one path through
 * AtomicFile and return its result. RemoveStaleTemporaries scans a whole folder, picks files with
 * IsTemporaryName, and is the one operation here that demands a held InstanceLock.
 */
#include "host/storage/FileSafety.h"

#include <cctype>
#include <filesystem>

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/storage/InstanceLock.h"
#include "host/storage/UtcClock.h"

namespace Host {

// The content is not judged here, so call this only once the file has loaded well. A missing or
// failed read returns before the write, which leaves the earlier copy alone.
StorageResult FileSafety::KeepLastGood(const std::string& path) {
  const ReadResult current = AtomicFile::Read(path);
  if (current.status == ReadResult::Status::Missing) return StorageResult::Fail(Format("{0} does not exist", path));
  if (current.status == ReadResult::Status::Failed) return StorageResult::Fail(current.error);
  return AtomicFile::Write(LastGoodPath(path), current.bytes);
}

StorageResult FileSafety::Quarantine(const std::string& path, std::string* movedTo) {
  const std::string base = path + ".corrupt-" + UtcClock::FileStamp(UtcClock::NowTicks());
  std::string target = base;
  // The stamp counts whole seconds, so a second quarantine of one path within the same second
  // finds the name taken and gets "-2".
  for (int n = 2; AtomicFile::Exists(target); ++n) target = base + "-" + std::to_string(n);
  StorageResult moved = AtomicFile::Move(path, target);
  if (!moved) {
    Log::ErrorFormat("Could not move the unreadable file {0} aside: {1}", path, moved.error);
    return moved;
  }
  Log::ErrorFormat("The file {0} could not be used and was moved aside to {1}", path, target);
  if (movedTo) *movedTo = target;
  return moved;
}

bool FileSafety::IsTemporaryName(std::string_view name) {
  // AtomicFile names its temporaries with mkstemp's six letters or digits.
  constexpr std::string_view marker = ".tmp-";
  constexpr std::size_t suffix = 6;
  // Demands one character before the marker: 1 + 5 + 6 makes 12 the shortest length, as in
  // "a.tmp-Ab12Cd". It also keeps the subtraction below from wrapping around.
  if (name.size() < 1 + marker.size() + suffix) return false;
  const auto at = name.size() - suffix - marker.size();
  if (name.substr(at, marker.size()) != marker) return false;
  for (const char c : name.substr(name.size() - suffix))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

std::size_t FileSafety::RemoveStaleTemporaries(const InstanceLock& lock, const std::string& folder) {
  if (!lock.IsHeld()) {
    Log::ErrorFormat("Stale temporary files in {0} are only removed while the instance lock is held", folder);
    return 0;
  }
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return 0;  // no folder yet: nothing was ever written there
  std::size_t removed = 0;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    // symlink_status: a link is never followed, let alone its target removed.
    if (!IsTemporaryName(name) || !fs::is_regular_file(entry.symlink_status(error))) continue;
    // A failed removal is logged and the scan goes on.
    if (StorageResult gone = AtomicFile::Remove(entry.path().string()); gone) {
      ++removed;
    } else {
      Log::WarningFormat("Could not remove the stale temporary file: {0}", gone.error);
    }
  }
  if (removed > 0) Log::InfoFormat("Removed {0} unfinished temporary file(s) from {1}", removed, folder);
  return removed;
}

}  // namespace Host
