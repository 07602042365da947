// The local-file game service: one raw file per slot under the data folder ("saves/<slot>.txt").
#pragma once

#include <string>

#include "host/storage/SaveFileLibrary.h"
#include "services/IGameService.h"

namespace Velmora {

class DeviceGameService : public IGameService {
 public:
  // dataFolder empty: the process-wide data folder.
  explicit DeviceGameService(std::string dataFolder = {});

  GameServiceId Id() const override { return GameServiceId::DEV; }
  GSError Initialize(IGameServiceStatusHandler* statusHandler) override;
  GSError Deinitialize() override { return GSError::None; }
  // Atomic replace: a failed write leaves the old file as it was and returns WriteFailed (its reason
  // in LastSaveError, not logged here).
  GSError SaveToSlot(SlotId slotId, const ByteArray& dataBlob) override;
  std::string LastSaveError() const override { return _lastSaveError; }
  // A file that exists but cannot be read gives ReadFailed, not SlotDataMissing.
  GSError LoadFromSlot(SlotId slotId, ByteArray& dataBlob) override;
  // EraseFailed when the file (or its last-good copy) could not be deleted.
  GSError EraseSlot(SlotId slotId) override;
  bool IsUserAuthenticated() override { return false; }
  void ApplicationFocused() override {}
  void RateGame() override {}
  ByteArray GetGameSaveCachedLocally() override { return nullptr; }
  bool SupportsExternalAchievements() override { return false; }
  std::shared_ptr<const PlatformAchievement> GetAchievement(const std::string&) override { return nullptr; }
  std::shared_ptr<const PlatformAchievementDescription> GetAchievementDescription(const std::string&) override {
    return nullptr;
  }
  void KeepLastGoodSlotData(SlotId slotId) override;
  GSError SetAsideSlotData(SlotId slotId, ByteArray& fallback) override;

  const Host::SaveFileLibrary& library() const { return _library; }

 private:
  IGameServiceStatusHandler* _statusHandler = nullptr;
  Host::SaveFileLibrary _library;
  std::string _lastSaveError;
};

}  // namespace Velmora
