#include "persistence/InstallInfo.h"

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "persistence/InstallInfoFile.h"

namespace Velmora {

namespace {
struct InstallStatics {
  std::shared_ptr<InstallInfo> current;
  std::unique_ptr<InstallInfoFile> file;  // made on first use, in the data folder of that moment
  // The file on disk could not be read by this build (too new, or its version or fields unusable):
  // it is kept as it is, so Save refuses to write over it.
  bool keepFileOnDisk = false;
};
InstallStatics& State() {
  static InstallStatics state;
  static Host::StaticReset reset([] { state = {}; });
  return state;
}
InstallInfoFile& File() {
  auto& state = State();
  if (!state.file) state.file = std::make_unique<InstallInfoFile>();
  return *state.file;
}
}  // namespace

std::shared_ptr<InstallInfo> InstallInfo::Create(GameServiceId defaultGameService, std::vector<SlotId> slotIds) {
  auto& state = State();
  if (state.current) {
    Host::Log::Error("Attempted to create install info when it already exists.");
    return state.current;
  }
  state.current = std::make_shared<InstallInfo>();
  state.current->gameServiceId = defaultGameService;
  state.current->slotIds = std::move(slotIds);
  Save();
  return state.current;
}

std::shared_ptr<InstallInfo> InstallInfo::Load() {
  auto& state = State();
  state.current = nullptr;
  InstallInfoFile& file = File();
  if (!file.FileExists()) return nullptr;
  auto info = std::make_shared<InstallInfo>();
  file.target = info;
  const VersionedTaggedFileError result = file.Load();
  file.target = nullptr;
  // Mended: the result used to be ignored, so a record from a newer build read as defaults and the
  // next Save replaced it. The reason has been logged where it was found.
  if (result != VersionedTaggedFileError::None) {
    // FileNotFound while the file exists: broken beyond reading as tags; a Save moves it aside.
    state.keepFileOnDisk = result != VersionedTaggedFileError::FileNotFound;
    return nullptr;
  }
  state.keepFileOnDisk = false;
  state.current = info;
  return info;
}

std::shared_ptr<InstallInfo> InstallInfo::Current() { return State().current; }

bool InstallInfo::Save() {
  auto& state = State();
  if (!state.current) return false;
  InstallInfoFile& file = File();
  if (state.keepFileOnDisk) {
    Host::Log::ErrorFormat("The install record {0} was not saved: the one on disk cannot be read by this version of "
                           "the game and is kept as it is.",
                           file.filePath);
    return false;
  }
  if (auto saved = file.Save(*state.current); !saved) {
    Host::Log::ErrorFormat("The install record {0} was not saved: {1}", file.filePath, saved.error);
    return false;
  }
  return true;
}

}  // namespace Velmora
