/*
 * Creates, deletes and looks up one file through the save-file library, turning storage failures
 * into a logged TaggedFileError.
 */
#include "services/TaggedFileModel.h"

#include "host/core/Log.h"
#include "host/storage/DataFolder.h"

namespace Velmora {

TaggedFileModel::TaggedFileModel(const std::string& path, bool useTags)
    : TaggedFileModel(Host::SaveFileLibrary(Host::DataFolder::Current()), path, useTags) {}

// A path of "0" becomes "saves/0.txt"; callers pass neither folder nor extension.
TaggedFileModel::TaggedFileModel(Host::SaveFileLibrary library, const std::string& path, bool useTags)
    : TaggedModel(std::string(Folder) + path + Extension, std::move(library)), useTags(useTags) {}

TaggedFileError TaggedFileModel::CreateFile() {
  if (FileExists()) return TaggedFileError::FileAlreadyExists;
  // The writer only gathers content; nothing counts as created until Save succeeds, so a
  // subclass's starting tags must be added before it.
  Host::TagWriter writer = OpenWriter();
  CreateTags(writer);
  if (auto saved = writer.Save(useTags); !saved) {
    Host::Log::ErrorFormat("Could not create {0}: {1}", filePath, saved.error);
    return TaggedFileError::WriteFailed;
  }
  return TaggedFileError::None;
}

TaggedFileError TaggedFileModel::DeleteFile() {
  if (!FileExists()) return TaggedFileError::FileNotFound;
  if (auto removed = settings.Delete(FileName()); !removed) {
    Host::Log::ErrorFormat("Could not delete {0}: {1}", filePath, removed.error);
    return TaggedFileError::DeleteFailed;
  }
  return TaggedFileError::None;
}

// Asks by FileName(), so the answer stays right after PermanentlyAppendTag has changed filePath.
bool TaggedFileModel::FileExists() const { return settings.Exists(FileName()); }

}  // namespace Velmora
