// The phone's game service: signs the player in to the platform, keeps the save as text under a
// per-player key in the preference store (the device's cached copy) and in the cloud key-value
// store (the slot storage), forwards the cloud store's events to the status handler, and offers
// the platform's achievements and the store-review prompt. All platform work goes through the
// native-services stand-in in host/nativeservices/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "host/storage/PreferenceStore.h"
#include "services/IGameService.h"

namespace Velmora {

class PlatformGameService : public IGameService {
 public:
  static constexpr const char* GameSaveKeyPrefix = "GameSave_";
  static constexpr const char* DefaultUserId = "0000";  // nobody is signed in

  enum class AuthenticationStatus { Failed = 0, Waiting = 1, Succeeded = 2 };

  // dataFolder holds the preference store; empty: the process-wide data folder.
  explicit PlatformGameService(std::string dataFolder = {});
  ~PlatformGameService() override;
  PlatformGameService(const PlatformGameService&) = delete;
  PlatformGameService& operator=(const PlatformGameService&) = delete;

  // "GameSave_" + the player's id, computed at each use: another player addresses another save.
  std::string CurrentUserStorageKey() const { return GameSaveKeyPrefix + _gameServiceUserId; }
  AuthenticationStatus authStatus() const { return _authStatus; }
  bool gameServiceInitialized() const { return _gameServiceInitialized; }
  bool cloudServiceInitialized() const { return _cloudServiceInitialized; }

  GameServiceId Id() const override { return GameServiceId::OTR; }
  GSError Initialize(IGameServiceStatusHandler* statusHandler) override;
  GSError Deinitialize() override;
  // WriteFailed when the preference store could not be written, QuotaExceeded (or WriteFailed) when
  // the cloud store refused the text; the slot id is not used.
  GSError SaveToSlot(SlotId slotId, const ByteArray& dataBlob) override;
  GSError LoadFromSlot(SlotId slotId, ByteArray& dataBlob) override;
  GSError EraseSlot(SlotId slotId) override;
  bool IsUserAuthenticated() override;
  void ApplicationFocused() override;
  void RateGame() override;
  ByteArray GetGameSaveCachedLocally() override;
  bool SupportsExternalAchievements() override { return true; }
  // The loaded record when the platform already counts the achievement as completed; none for one
  // still to be unlocked there, so the game reports it.
  std::shared_ptr<const PlatformAchievement> GetAchievement(const std::string& id) override;
  std::shared_ptr<const PlatformAchievementDescription> GetAchievementDescription(const std::string& id) override;

 private:
  void OnAuthenticated(bool success, const std::string& error);
  void InitializeCloudService();
  void OnCloudInitialized(bool success);
  void OnCloudSynchronized(bool success);
  void OnCloudChanged(int reason, std::vector<std::string> keys);
  void LoadAchievements();
  void Finish();
  void Unsubscribe();
  bool IsListening() const { return _statusHandler != nullptr; }

  IGameServiceStatusHandler* _statusHandler = nullptr;
  std::string _gameServiceUserId = DefaultUserId;
  bool _initialAuth = false;
  AuthenticationStatus _authStatus = AuthenticationStatus::Failed;
  bool _gameServiceInitialized = false;
  bool _cloudServiceInitialized = false;
  bool _cloudServiceInitializedSuccessfully = false;
  bool _reported = false;  // the start has been answered (once per initialisation)
  bool _subscribed = false;
  std::vector<PlatformAchievement> _achievements;
  std::vector<PlatformAchievementDescription> _achievementDescriptions;

  // Opened at each use, so whatever else writes the same preference file in this process is read
  // before the save's key is written back, never overwritten with an older copy of the file.
  Host::PreferenceStore Preferences() const { return Host::PreferenceStore(_dataFolder); }
  std::string _dataFolder;
  // Completions of the plug-in hold a weak reference to this token, so a service that is gone (or
  // deinitialised) never hears them.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
  Host::Delegate<void(bool)> _onInitialized;
  Host::Delegate<void(bool)> _onSynchronized;
  Host::Delegate<void(int, std::vector<std::string>)> _onChanged;
};

}  // namespace Velmora
