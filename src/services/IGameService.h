// The backend behind the save pipeline and the platform features: slot storage, an optional local
// cache of the save, sign-in, achievements and the store-review prompt.
#pragma once

#include <memory>
#include <string>

#include "framework/GameServiceId.h"
#include "services/GSError.h"
#include "services/GameSaveBytes.h"
#include "services/IGameServiceStatusHandler.h"
#include "services/PlatformAchievement.h"
#include "services/SlotId.h"

namespace Velmora {

class IGameService {
 public:
  virtual ~IGameService() = default;

  virtual GameServiceId Id() const = 0;
  // The outcome is reported through statusHandler, at once or later. The handler must outlive the
  // service's use of it (the persistent state manager owns every service it hands itself to).
  virtual GSError Initialize(IGameServiceStatusHandler* statusHandler) = 0;
  virtual GSError Deinitialize() = 0;
  virtual GSError SaveToSlot(SlotId slotId, const ByteArray& dataBlob) = 0;
  // Why the last SaveToSlot failed, in words for the log ("Rename failed for ...: No space left on
  // device"); empty when the service cannot tell. Services stay silent about a failed save: the
  // pipeline reports it, once for a whole run of failures.
  virtual std::string LastSaveError() const { return {}; }
  // dataBlob is empty when nothing is stored.
  virtual GSError LoadFromSlot(SlotId slotId, ByteArray& dataBlob) = 0;
  virtual GSError EraseSlot(SlotId slotId) = 0;
  virtual bool IsUserAuthenticated() = 0;
  virtual void ApplicationFocused() = 0;
  virtual void RateGame() = 0;
  virtual ByteArray GetGameSaveCachedLocally() = 0;
  virtual bool SupportsExternalAchievements() = 0;
  virtual std::shared_ptr<const PlatformAchievement> GetAchievement(const std::string& id) = 0;
  virtual std::shared_ptr<const PlatformAchievementDescription> GetAchievementDescription(const std::string& id) = 0;

  // The pipeline read the slot's bytes into a usable record: a service that keeps a last-good copy
  // refreshes it now.
  virtual void KeepLastGoodSlotData(SlotId /*slotId*/) {}
  // The slot's bytes could not be used: a service that can, moves them aside (kept, never deleted)
  // and hands back its last-good copy in fallback. SlotDataMissing when there is no fallback.
  virtual GSError SetAsideSlotData(SlotId /*slotId*/, ByteArray& fallback) {
    fallback = nullptr;
    return GSError::SlotDataMissing;
  }
};

}  // namespace Velmora
