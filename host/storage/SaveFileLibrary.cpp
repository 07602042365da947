/*
 * Maps relative names to paths and reads, writes or deletes the files behind them. PathOf checks a
 * name first, then either looks it up among the resources or puts the root in front. The tagged
 * calls are a JSON layer over ReadAll and WriteAll and so share their checks. For resources,
 * WriteAll and Delete refuse before a path is sought. No file content is kept between calls.
 */
#include "host/storage/SaveFileLibrary.h"

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "host/storage/DataFolder.h"

namespace Host {

namespace {
// Gives "root/a" for "root/a/b.dat", and "." for a name without a slash.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
}  // namespace

SaveFileLibrary::SaveFileLibrary(std::string root, SaveLocation location)
    : root_(std::move(root)), location_(location) {}

// Save names follow the same rule as resource paths, so no name can leave its folder.
bool SaveFileLibrary::IsSafeRelativePath(std::string_view name) { return Resources::IsSafePath(name); }

std::optional<std::string> SaveFileLibrary::PathOf(std::string_view name) const {
  if (!IsSafeRelativePath(name)) {
    Log::ErrorFormat("Refused the save file name \"{0}\": only relative names without \"..\" are allowed", name);
    return std::nullopt;
  }
  if (location_ == SaveLocation::Resources) {
    const auto dot = name.find_last_of('.');
    const auto slash = name.find_last_of('/');
    // Only a dot in the last part starts an extension: "a.b/c" has its dot at 1 and slash at 3, so
    // it has none, while "a/b.json" splits into "a/b" and ".json".
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    const auto stem = hasExtension ? name.substr(0, dot) : name;
    const auto extension = hasExtension ? name.substr(dot) : std::string_view();
    if (auto found = Host::Resources::Resolve(stem, extension)) return found->string();
    return std::nullopt;
  }
  return root_ + "/" + std::string(name);
}

StorageResult SaveFileLibrary::Refuse(std::string_view name, const char* why) const {
  return StorageResult::Fail(Format("{0}: {1}", name, why));
}

bool SaveFileLibrary::Exists(std::string_view name) const {
  const auto path = PathOf(name);
  return path && AtomicFile::Exists(*path);
}

// An existing file loses its content, since this is a normal write of zero bytes.
StorageResult SaveFileLibrary::CreateEmpty(std::string_view name) const { return WriteAll(name, {}); }

ReadResult SaveFileLibrary::ReadAll(std::string_view name) const {
  const auto path = PathOf(name);
  if (!path) {
    // PathOf returns nothing both for an unsafe name and for an absent resource, so the name is
    // tested again to report only the first as a failure.
    if (!IsSafeRelativePath(name)) return {ReadResult::Status::Failed, {}, Format("{0}: unsafe name", name)};
    return {};  // a resource that does not exist
  }
  return AtomicFile::Read(*path);
}

StorageResult SaveFileLibrary::WriteAll(std::string_view name, std::string_view bytes) const {
  if (location_ == SaveLocation::Resources) return Refuse(name, "resources are read-only");
  const auto path = PathOf(name);
  if (!path) return Refuse(name, "unsafe name");
  // A name may hold subfolders, so the file's own folder is ensured, not just the root. Passing
  // why keeps Ensure from logging and carries the reason into the result.
  if (std::string why; !DataFolder::Ensure(FolderOf(*path), &why)) return StorageResult::Fail(why);
  return AtomicFile::Write(*path, bytes);
}

StorageResult SaveFileLibrary::Delete(std::string_view name) const {
  if (location_ == SaveLocation::Resources) return Refuse(name, "resources are read-only");
  const auto path = PathOf(name);
  if (!path) return Refuse(name, "unsafe name");
  return AtomicFile::Remove(*path);
}

std::optional<nlohmann::json> SaveFileLibrary::ReadTags(std::string_view name) const {
  const ReadResult read = ReadAll(name);
  if (read.status != ReadResult::Status::Ok) {
    if (read.status == ReadResult::Status::Failed) Log::Error(read.error);
    return std::nullopt;
  }
  auto tags = nlohmann::json::parse(read.bytes, nullptr, false);
  // An empty file fails to parse too, so one made by CreateEmpty is logged here and gives no tags.
  if (tags.is_discarded() || !tags.is_object()) {
    Log::ErrorFormat("The tagged file {0} is not a JSON object; it is ignored", name);
    return std::nullopt;
  }
  return tags;
}

StorageResult SaveFileLibrary::WriteTags(std::string_view name, const nlohmann::json& tags) const {
  // ReadTags accepts nothing but an object, so a saved array could not be read back.
  if (!tags.is_object()) return Refuse(name, "tags must be a JSON object");
  return WriteAll(name, tags.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace));
}

}  // namespace Host
