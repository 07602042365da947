/*
 * Reads and writes the tags of the install record. A load checks both fields completely before it
 * fills the record its caller placed in target, while Save takes the record as an argument and
 * never looks at target.
 */
#include "persistence/InstallInfoFile.h"

#include "host/core/Log.h"
#include "persistence/InstallInfo.h"
#include "persistence/SaveJsonReader.h"

namespace Velmora {

namespace {
// Tries the read and drops the value, so the later get<int>() calls meet only values the reader
// accepts as int.
bool IsInt(const nlohmann::json& value) {
  int ignored = 0;
  return SaveJsonReader::Read(value, ignored);
}
}  // namespace

InstallInfoFile::InstallInfoFile() : VersionedTaggedFileModel(Path) {}
InstallInfoFile::InstallInfoFile(Host::SaveFileLibrary library) : VersionedTaggedFileModel(std::move(library), Path) {}

// Oldest and current version are both 0, so there is no older format to convert.
VersionedTaggedFileError InstallInfoFile::LoadFromOlderVersion(int /*version*/, const Fields& /*fields*/) {
  return VersionedTaggedFileError::None;
}

VersionedTaggedFileError InstallInfoFile::LoadFromCurrentVersion(const Fields& fields) {
  if (!target) return VersionedTaggedFileError::None;
  const auto gsid = fields.find("gsid");
  const auto sids = fields.find("sids");
  // The service id is an enum read from disk: only ids the enumeration has are taken.
  bool valid = gsid != fields.end() && IsInt(gsid->second) &&
               IsKnown(static_cast<GameServiceId>(gsid->second.get<int>())) && sids != fields.end() &&
               sids->second.is_array();
  if (valid) {
    // One bad entry refuses the whole list: [1, "x"] fails, while an empty array passes and gives
    // no slots.
    for (const auto& id : sids->second) valid = valid && IsInt(id);
  }
  if (!valid) {
    Host::Log::ErrorFormat("The install record {0} has no usable \"gsid\" and \"sids\"; it is ignored", filePath);
    return VersionedTaggedFileError::VersionInvalid;
  }
  // Nothing is refused past this point, so a rejected file leaves target exactly as it was.
  target->gameServiceId = static_cast<GameServiceId>(gsid->second.get<int>());
  target->slotIds.clear();
  for (const auto& id : sids->second) target->slotIds.push_back(SlotId{id.get<int>()});
  return VersionedTaggedFileError::None;
}

Host::StorageResult InstallInfoFile::Save(const InstallInfo& info) {
  // One write holds the version and both fields, so no half-made record is ever on disk.
  Host::TagWriter writer = OpenWriter();
  writer.Write(VersionTag, CurrentVersion());
  writer.Write("gsid", static_cast<int>(info.gameServiceId));
  nlohmann::json ids = nlohmann::json::array();
  for (const SlotId slot : info.slotIds) ids.push_back(slot.id);
  writer.Write("sids", std::move(ids));
  return writer.Save(true);
}

}  // namespace Velmora
