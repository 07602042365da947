#include "persistence/InstallInfo.h"

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "persistence/InstallInfoFile.h"

namespace Velmora {

namespace {
struct InstallStatics {
  std::shared_ptr<InstallInfo> current;
  std::unique_ptr<InstallInfoFile> file;  // made on first use, in the data folder of that moment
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
  file.Load();
  file.target = nullptr;
  state.current = info;
  return info;
}

std::shared_ptr<InstallInfo> InstallInfo::Current() { return State().current; }

void InstallInfo::Save() {
  auto& state = State();
  if (!state.current) return;
  File().Save(*state.current);
}

}  // namespace Velmora
