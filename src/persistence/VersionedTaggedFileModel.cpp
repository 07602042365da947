/*
 * Loads a tagged file through the reader that fits its version, and rewrites the version after an
 * upgrade. Load copies the tags, takes out the version, checks its range and then calls one of two
 * virtual readers. Each rejection returns before either reader runs, so a subclass is handed only
 * versions within the range it declares.
 */
#include "persistence/VersionedTaggedFileModel.h"

#include "host/core/Log.h"

namespace Velmora {

void VersionedTaggedFileModel::CreateTags(Host::TagWriter& writer) { writer.Write(VersionTag, CurrentVersion()); }

VersionedTaggedFileError VersionedTaggedFileModel::Load() {
  const auto tags = OpenReader().ReadTags();
  if (!tags) return VersionedTaggedFileError::FileNotFound;
  Fields fields;
  for (const auto& [name, value] : tags->items()) fields[name] = value;

  // Stays -1 when the tag is absent, so such a file is read only if OldestSupportedVersion() is -1
  // or lower.
  int version = Unversioned;
  if (const auto found = fields.find(VersionTag); found != fields.end()) {
    // A negative or broken value is no version (get<unsigned> of a negative one would wrap).
    const bool whole = found->second.is_number_unsigned() ||
                       (found->second.is_number_integer() && found->second.get<long long>() >= 0);
    if (!whole) {
      Host::Log::ErrorFormat("The file {0} holds \"{1}\" {2}, which is not a version number; it is not read.", filePath,
                             VersionTag, found->second.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      return VersionedTaggedFileError::VersionInvalid;
    }
    // With CurrentVersion() at 3, a stored 5000000000 becomes 4 and is refused as too new; a
    // stored 2 stays 2.
    const auto stored = found->second.get<unsigned long long>();
    // Larger than any version this build can know of: too new, without narrowing into the int range.
    version = stored > static_cast<unsigned long long>(CurrentVersion()) ? CurrentVersion() + 1 : static_cast<int>(stored);
    fields.erase(found);
  }
  if (version < OldestSupportedVersion()) {
    Host::Log::ErrorFormat("The file {0} is older than any version this game reads; it is not read.", filePath);
    return VersionedTaggedFileError::VersionTooOld;
  }
  if (version > CurrentVersion()) {
    Host::Log::ErrorFormat("The file {0} was written by a newer version of the game; it is not read.", filePath);
    return VersionedTaggedFileError::VersionTooNew;
  }
  if (version == CurrentVersion()) return LoadFromCurrentVersion(fields);

  const VersionedTaggedFileError result = LoadFromOlderVersion(version, fields);
  // A failed upgrade returns before the stamp below, so the file is not marked current without
  // having been read.
  if (result != VersionedTaggedFileError::None) return result;
  Host::TagWriter writer = OpenWriter();
  writer.Write(VersionTag, CurrentVersion());
  // A failed save is only logged: the fields are already loaded, so the result is still None.
  if (auto saved = writer.Save(true); !saved) Host::Log::Error(saved.error);
  return VersionedTaggedFileError::None;
}

}  // namespace Velmora
