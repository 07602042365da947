// The in-memory game service: slots live only as long as the service, nothing touches the disk.
#pragma once

#include <map>

#include "services/IGameService.h"

namespace Velmora {

class DummyGameService : public IGameService {
 public:
  GameServiceId Id() const override { return GameServiceId::DUM; }
  GSError Initialize(IGameServiceStatusHandler* statusHandler) override;
  GSError Deinitialize() override { return GSError::None; }
  // Keeps the very array it is given, not a copy.
  GSError SaveToSlot(SlotId slotId, const ByteArray& dataBlob) override;
  GSError LoadFromSlot(SlotId slotId, ByteArray& dataBlob) override;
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

 private:
  IGameServiceStatusHandler* _statusHandler = nullptr;
  std::map<SlotId, ByteArray> _slotData;
};

}  // namespace Velmora
