/*
 * Starts in two stages, platform sign-in and then the cloud store, and answers the status handler
 * once with the combined result. Sign-in sets the player id, which makes the storage key, so
 * saves, loads and erases address whichever player is current when they are called. A save goes to
 * both the preference store and the cloud; a slot load reads the cloud alone. Later events reach
 * the handler only while one is set.
 */
#include "services/PlatformGameService.h"

#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/nativeservices/NativeServices.h"
#include "host/storage/DataFolder.h"

namespace Velmora {

namespace {

std::int64_t Frame() { return Host::Time::frameCount(); }
Host::NativeGameServices& Platform() { return Host::NativeServices::GameServices(); }
Host::NativeCloudStore& Cloud() { return Host::NativeServices::CloudStore(); }

// The plug-in's completions run later; this wraps one so it only reaches a service that still exists.
template <class F>
auto Guarded(const std::shared_ptr<int>& alive, F f) {
  // Holds the token weakly, so a pending completion does not itself keep it alive. Once the
  // destructor has released _alive, lock() gives null and the call is dropped without touching the
  // captured service.
  return [weak = std::weak_ptr<int>(alive), f](auto&&... args) {
    if (weak.lock()) f(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

PlatformGameService::PlatformGameService(std::string dataFolder)
    : _dataFolder(dataFolder.empty() ? Host::DataFolder::Current() : std::move(dataFolder)) {
  // Kept as members because Unsubscribe must hand RemoveListener the same delegates that were
  // added.
  _onInitialized = Host::Delegate<void(bool)>(Guarded(_alive, [this](bool ok) { OnCloudInitialized(ok); }), this);
  _onSynchronized = Host::Delegate<void(bool)>(Guarded(_alive, [this](bool ok) { OnCloudSynchronized(ok); }), this);
  _onChanged = Host::Delegate<void(int, std::vector<std::string>)>(
      Guarded(_alive, [this](int reason, std::vector<std::string> keys) { OnCloudChanged(reason, std::move(keys)); }),
      this);
}

PlatformGameService::~PlatformGameService() { Unsubscribe(); }

// --- Start and stop

GSError PlatformGameService::Initialize(IGameServiceStatusHandler* statusHandler) {
  _statusHandler = statusHandler;
  _reported = false;
  _initialAuth = true;
  _gameServiceUserId = DefaultUserId;
  // Without a platform, Finish calls the handler before Initialize returns. The result is still
  // None, because the failure travels through the handler.
  if (!Platform().IsAvailable()) {
    _authStatus = AuthenticationStatus::Failed;
    _gameServiceInitialized = true;
    Finish();
    return GSError::None;
  }
  const auto& user = Platform().LocalUser();
  if (!user.isAuthenticated) {
    _authStatus = AuthenticationStatus::Waiting;
    Platform().Authenticate(Guarded(_alive, [this](bool success, const std::string& error) {
      OnAuthenticated(success, error);
    }));
    return GSError::None;
  }
  _authStatus = AuthenticationStatus::Succeeded;
  _gameServiceUserId = user.identifier;
  _gameServiceInitialized = true;
  _initialAuth = false;
  if (_cloudServiceInitialized) {
    Finish();  // a second start of the same service: the cloud store answered before
  } else {
    InitializeCloudService();
  }
  return GSError::None;
}

GSError PlatformGameService::Deinitialize() {
  Unsubscribe();
  _statusHandler = nullptr;
  return GSError::None;
}

void PlatformGameService::Unsubscribe() {
  if (!_subscribed) return;
  Cloud().initialized.RemoveListener(_onInitialized);
  Cloud().synchronized.RemoveListener(_onSynchronized);
  Cloud().changedExternally.RemoveListener(_onChanged);
  _subscribed = false;
}

void PlatformGameService::OnAuthenticated(bool success, const std::string& error) {
  if (!IsListening()) return;
  const auto& user = Platform().LocalUser();
  if (!success) {
    // Separates the answer to the start-up sign-in from later ones. Only a start-up failure falls
    // back to DefaultUserId and ends the start, without starting the cloud store.
    if (_initialAuth) {
      _gameServiceUserId = DefaultUserId;
      _authStatus = AuthenticationStatus::Failed;
      _gameServiceInitialized = true;
      _initialAuth = false;
      Finish();
      return;
    }
    // Mended: a sign-in lost during play is a sign-out, not a failed start. Reporting it as one
    // made the start-up fall back to local files mid-game and replace the slot table; the save
    // key stays the loaded player's, so nothing of theirs lands under another key.
    _authStatus = AuthenticationStatus::Failed;
    Host::Log::WarningFormat("[{0}] Signed out of the platform game service ({1}); saves stay with player {2}.",
                             Frame(), error, _gameServiceUserId);
    return;
  }
  // Kept to tell a new player from a repeated sign-in. From player 17 to 42 the key changes from
  // GameSave_17 to GameSave_42 before AccountChanged runs; from 17 to 17 nothing is reported.
  const std::string previous = _gameServiceUserId;
  _gameServiceUserId = user.identifier.empty() ? DefaultUserId : user.identifier;
  _authStatus = AuthenticationStatus::Succeeded;
  if (_initialAuth) {
    _gameServiceInitialized = true;
    _initialAuth = false;
    InitializeCloudService();
    return;
  }
  if (_gameServiceUserId != previous && _statusHandler) _statusHandler->AccountChanged();
}

void PlatformGameService::InitializeCloudService() {
  // Listeners are added before Initialize, so an answer given during that call is not missed. A
  // store that is already initialised is not started again, so its answer is supplied directly.
  if (!_subscribed) {
    Cloud().initialized.AddListener(_onInitialized);
    Cloud().synchronized.AddListener(_onSynchronized);
    Cloud().changedExternally.AddListener(_onChanged);
    _subscribed = true;
  }
  if (!Cloud().IsInitialized()) {
    Cloud().Initialize();
  } else {
    OnCloudInitialized(true);
  }
}

void PlatformGameService::OnCloudInitialized(bool success) {
  // Only the first answer counts, whether it comes from the event or from InitializeCloudService.
  // Both flags must be set before Finish, which reads the success flag.
  if (!IsListening() || _cloudServiceInitialized) return;
  _cloudServiceInitialized = true;
  _cloudServiceInitializedSuccessfully = success;
  LoadAchievements();
  Finish();
}

void PlatformGameService::Finish() {
  if (_reported || !_statusHandler) return;
  // Set before the handler is called, so a nested Finish returns at once. Success needs both
  // stages: a signed-in player with a failed cloud start is reported as unsuccessful.
  _reported = true;
  if (_authStatus == AuthenticationStatus::Succeeded && _cloudServiceInitializedSuccessfully) {
    _statusHandler->InitializeSuccessful();
  } else {
    _statusHandler->InitializeUnsuccessful();
  }
}

void PlatformGameService::LoadAchievements() {
  Platform().LoadAchievements(Guarded(
      _alive, [this](const std::optional<std::vector<Host::NativeAchievement>>& loaded, const std::string&) {
        // A failed load leaves the list empty instead of keeping old entries. The start does not
        // wait for either list, so lookups can return null at first.
        _achievements.clear();
        if (loaded)
          for (const auto& a : *loaded) _achievements.push_back({a.identifier, a.percentComplete, a.completed});
      }));
  Platform().LoadAchievementDescriptions(Guarded(
      _alive,
      [this](const std::optional<std::vector<Host::NativeAchievementDescription>>& loaded, const std::string&) {
        _achievementDescriptions.clear();
        if (loaded)
          for (const auto& d : *loaded) _achievementDescriptions.push_back({d.identifier, d.title});
      }));
}

// --- Cloud events

void PlatformGameService::OnCloudSynchronized(bool success) {
  if (!IsListening() || !_cloudServiceInitialized) return;
  if (success) {
    _statusHandler->GameSaveSynchronizeSuccessful();
  } else {
    _statusHandler->GameSaveSynchronizeUnsuccessful();
  }
}

void PlatformGameService::OnCloudChanged(int reason, std::vector<std::string> /*keys*/) {
  if (!IsListening() || !_cloudServiceInitialized) return;
  switch (reason) {
    case 0: _statusHandler->NewGameSaveOnServer(); break;
    case 1: _statusHandler->InitialDataSynced(); break;
    case 2: _statusHandler->MemoryLimitExceeded(); break;
    case 3: _statusHandler->AccountChanged(); break;
    default: break;
  }
}

// --- Slots

GSError PlatformGameService::SaveToSlot(SlotId, const ByteArray& dataBlob) {
  const std::string key = CurrentUserStorageKey();
  const std::string text(AsText(dataBlob));
  // Both stores are tried before either result is checked, so a failed preference write does not
  // stop the cloud write. If both fail, the preference failure decides: WriteFailed is returned
  // even when the cloud reported QuotaExceeded.
  const bool cached = static_cast<bool>(Preferences().SetString(key, text));
  const Host::NativeCloudWrite stored = Cloud().SetString(key, text);
  if (!cached) return GSError::WriteFailed;
  // Mended: a refused cloud write used to be reported as success.
  if (stored == Host::NativeCloudWrite::QuotaExceeded) return GSError::QuotaExceeded;
  if (stored != Host::NativeCloudWrite::Stored) return GSError::WriteFailed;
  return GSError::None;
}

GSError PlatformGameService::LoadFromSlot(SlotId, ByteArray& dataBlob) {
  const auto text = Cloud().GetString(CurrentUserStorageKey());
  // Nothing stored gives null bytes and still None, so callers must test dataBlob, not the error.
  dataBlob = text ? MakeBytes(*text) : nullptr;
  return GSError::None;
}

GSError PlatformGameService::EraseSlot(SlotId) {
  Cloud().Remove(CurrentUserStorageKey());
  return GSError::None;
}

ByteArray PlatformGameService::GetGameSaveCachedLocally() {
  const auto text = Preferences().GetString(CurrentUserStorageKey());
  return text ? MakeBytes(*text) : nullptr;
}

// --- Player, focus, prompt, achievements

bool PlatformGameService::IsUserAuthenticated() {
  // OnAuthenticated turns an empty platform id into DefaultUserId, so a succeeded sign-in alone
  // does not prove there is a player.
  return _authStatus == AuthenticationStatus::Succeeded && !_gameServiceUserId.empty() &&
         _gameServiceUserId != DefaultUserId;
}

void PlatformGameService::ApplicationFocused() {
  if (_cloudServiceInitialized && _cloudServiceInitializedSuccessfully) Cloud().Synchronize();
}

void PlatformGameService::RateGame() { Host::NativeServices::Rating().ShowReviewPromptNow(); }

std::shared_ptr<const PlatformAchievement> PlatformGameService::GetAchievement(const std::string& id) {
  // Returns a copy, so the caller's record stays valid when LoadAchievements clears the list.
  for (const auto& a : _achievements)
    if (a.identifier == id && a.completed) return std::make_shared<const PlatformAchievement>(a);
  return nullptr;
}

std::shared_ptr<const PlatformAchievementDescription> PlatformGameService::GetAchievementDescription(
    const std::string& id) {
  for (const auto& d : _achievementDescriptions)
    if (d.identifier == id) return std::make_shared<const PlatformAchievementDescription>(d);
  return nullptr;
}

}  // namespace Velmora
