/*
 * Reads, writes and deletes one save file through the storage library, with a last good copy
 * beside it as fallback. DataBlob carries the bytes both ways: Save writes it out, and the loading
 * methods replace it only after a successful read. Recovery works on the full path, which is empty
 * when the library gives none for the name.
 */
#include "services/GameSaveFile.h"

#include "host/core/Log.h"
#include "host/storage/FileSafety.h"

namespace Velmora {

GameSaveFile::GameSaveFile(Host::SaveFileLibrary library, std::string path)
    : TaggedFileModel(std::move(library), path, false) {}

std::string GameSaveFile::FullPath() const { return settings.PathOf(Name()).value_or(std::string()); }

TaggedFileError GameSaveFile::DeleteFile() {
  if (!FileExists()) return TaggedFileError::FileNotFound;
  // Mended: the last-good copy used to go even when the file itself stayed, leaving a save with no
  // fallback and the caller told it was erased. It goes only once the file is gone.
  if (auto removed = settings.Delete(Name()); !removed) {
    Host::Log::ErrorFormat("Could not delete the save file {0}: {1}", Name(), removed.error);
    return TaggedFileError::DeleteFailed;
  }
  if (auto removed = settings.Delete(Name() + ".last-good"); !removed) {
    Host::Log::ErrorFormat("The save file {0} was deleted but its last good copy was not: {1}", Name(), removed.error);
    return TaggedFileError::DeleteFailed;
  }
  return TaggedFileError::None;
}

// A null DataBlob goes out as empty text, because AsText maps null to an empty view.
Host::StorageResult GameSaveFile::Save() { return settings.WriteAll(Name(), AsText(DataBlob)); }

bool GameSaveFile::Load() {
  const Host::ReadResult read = settings.ReadAll(Name());
  // Set on every call, so that after a false result the caller can tell a failed read from a
  // missing file.
  lastReadFailed_ = read.status == Host::ReadResult::Status::Failed;
  if (lastReadFailed_) Host::Log::Error(read.error);
  if (read.status != Host::ReadResult::Status::Ok) return false;
  DataBlob = MakeBytes(read.bytes);
  return true;
}

Host::StorageResult GameSaveFile::KeepLastGood() {
  const std::string path = FullPath();
  if (path.empty()) return Host::StorageResult::Fail("unsafe save file name");
  return Host::FileSafety::KeepLastGood(path);
}

bool GameSaveFile::SetAsideAndLoadLastGood() {
  const std::string path = FullPath();
  if (path.empty()) return false;
  // A missing file goes straight on to the last good copy. One that cannot be set aside stops the
  // recovery, since it would still occupy the slot's path.
  if (Host::AtomicFile::Exists(path) && !Host::FileSafety::Quarantine(path)) return false;
  const Host::ReadResult lastGood = Host::AtomicFile::Read(Host::FileSafety::LastGoodPath(path));
  if (lastGood.status != Host::ReadResult::Status::Ok) {
    if (lastGood.status == Host::ReadResult::Status::Failed) Host::Log::Error(lastGood.error);
    return false;
  }
  Host::Log::WarningFormat("Loading the last good copy of {0} instead.", Name());
  DataBlob = MakeBytes(lastGood.bytes);
  return true;
}

}  // namespace Velmora
