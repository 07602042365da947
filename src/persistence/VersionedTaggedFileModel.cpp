#include "persistence/VersionedTaggedFileModel.h"

#include "host/core/Log.h"

namespace Velmora {

void VersionedTaggedFileModel::CreateTags(Host::TagWriter& writer) { writer.Write(VersionTag, CurrentVersion()); }

VersionedTaggedFileError VersionedTaggedFileModel::Load() {
  const auto tags = OpenReader().ReadTags();
  if (!tags) return VersionedTaggedFileError::FileNotFound;
  Fields fields;
  for (const auto& [name, value] : tags->items()) fields[name] = value;

  int version = Unversioned;
  if (const auto found = fields.find(VersionTag); found != fields.end()) {
    if (!found->second.is_number_integer()) return VersionedTaggedFileError::VersionInvalid;
    const auto stored = found->second.get<long long>();
    if (stored < 0) return VersionedTaggedFileError::VersionInvalid;
    // Larger than any version this build can know of: too new, without narrowing into the int range.
    version = stored > CurrentVersion() ? CurrentVersion() + 1 : static_cast<int>(stored);
    fields.erase(found);
  }
  if (version < OldestSupportedVersion()) return VersionedTaggedFileError::VersionTooOld;
  if (version > CurrentVersion()) return VersionedTaggedFileError::VersionTooNew;
  if (version == CurrentVersion()) return LoadFromCurrentVersion(fields);

  const VersionedTaggedFileError result = LoadFromOlderVersion(version, fields);
  if (result != VersionedTaggedFileError::None) return result;
  Host::TagWriter writer = OpenWriter();
  writer.Write(VersionTag, CurrentVersion());
  if (auto saved = writer.Save(true); !saved) Host::Log::Error(saved.error);
  return VersionedTaggedFileError::None;
}

}  // namespace Velmora
