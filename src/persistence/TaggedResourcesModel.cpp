/*
 * Opens a tagged file from the resources library and looks for it once at construction, through
 * FileExists.
 */
#include "persistence/TaggedResourcesModel.h"

#include "host/core/Log.h"

namespace Velmora {

TaggedResourcesModel::TaggedResourcesModel(const std::string& path)
    : TaggedModel(std::string(Folder) + path + Extension, Host::SaveFileLibrary::Resources()) {
  if (!FileExists()) Host::Log::Error("The Resource file you were looking for does not exist: " + filePath);
}

// The flag is ignored; delegating keeps the path building and the existence check in one place.
TaggedResourcesModel::TaggedResourcesModel(const std::string& path, bool /*useTags*/) : TaggedResourcesModel(path) {}

bool TaggedResourcesModel::FileExists() const { return settings.Exists(FileName()); }

}  // namespace Velmora
