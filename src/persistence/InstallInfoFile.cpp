#include "persistence/InstallInfoFile.h"

#include "host/core/Log.h"
#include "persistence/InstallInfo.h"

namespace Velmora {

InstallInfoFile::InstallInfoFile() : VersionedTaggedFileModel(Path) {}
InstallInfoFile::InstallInfoFile(Host::SaveFileLibrary library) : VersionedTaggedFileModel(std::move(library), Path) {}

VersionedTaggedFileError InstallInfoFile::LoadFromOlderVersion(int /*version*/, const Fields& /*fields*/) {
  return VersionedTaggedFileError::None;
}

VersionedTaggedFileError InstallInfoFile::LoadFromCurrentVersion(const Fields& fields) {
  if (!target) return VersionedTaggedFileError::None;
  const auto gsid = fields.find("gsid");
  const auto sids = fields.find("sids");
  bool valid = gsid != fields.end() && gsid->second.is_number_integer() && sids != fields.end() && sids->second.is_array();
  if (valid) {
    for (const auto& id : sids->second) valid = valid && id.is_number_integer();
  }
  if (!valid) {
    Host::Log::ErrorFormat("The install record {0} has no usable \"gsid\" and \"sids\"; it is ignored", filePath);
    return VersionedTaggedFileError::VersionInvalid;
  }
  target->gameServiceId = static_cast<GameServiceId>(gsid->second.get<int>());
  target->slotIds.clear();
  for (const auto& id : sids->second) target->slotIds.push_back(SlotId{id.get<int>()});
  return VersionedTaggedFileError::None;
}

void InstallInfoFile::Save(const InstallInfo& info) {
  if (!FileExists()) CreateFile();
  Host::TagWriter writer = OpenWriter();
  writer.Write("gsid", static_cast<int>(info.gameServiceId));
  nlohmann::json ids = nlohmann::json::array();
  for (const SlotId slot : info.slotIds) ids.push_back(slot.id);
  writer.Write("sids", std::move(ids));
  if (auto saved = writer.Save(true); !saved) Host::Log::Error(saved.error);
}

}  // namespace Velmora
