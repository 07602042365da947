#include "host/storage/FileSafety.h"

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/storage/UtcClock.h"

namespace Host {

StorageResult FileSafety::KeepLastGood(const std::string& path) {
  const ReadResult current = AtomicFile::Read(path);
  if (current.status == ReadResult::Status::Missing) return StorageResult::Fail(Format("{0} does not exist", path));
  if (current.status == ReadResult::Status::Failed) return StorageResult::Fail(current.error);
  return AtomicFile::Write(LastGoodPath(path), current.bytes);
}

StorageResult FileSafety::Quarantine(const std::string& path, std::string* movedTo) {
  const std::string base = path + ".corrupt-" + UtcClock::FileStamp(UtcClock::NowTicks());
  std::string target = base;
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

}  // namespace Host
