#include "persistence/PersistentStateManager.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/storage/DataFolder.h"
#include "host/storage/UtcClock.h"
#include "persistence/PersistenceKeys.h"
#include "persistence/PersistentState.h"
#include "services/DeviceGameService.h"
#include "services/DummyGameService.h"

// The first scene may hold the manager; otherwise it is made on first use.
HOST_REGISTER_COMPONENT(Velmora::PersistentStateManager)

namespace Velmora {

namespace {
std::int64_t Frame() { return Host::Time::frameCount(); }

std::string UnplayableReasonOf(const GameSave& record) {
  const auto& check = PersistentStateManager::UnplayableReason();
  return check ? check(record) : std::string();
}
}  // namespace

std::function<std::string(const GameSave&)>& PersistentStateManager::UnplayableReason() {
  static std::function<std::string(const GameSave&)> check;
  return check;
}

void PersistentStateManager::Awake() {
  BindInstance();
  GameSaveSerializer = PersistentState::CreateGameSaveSerializer();
  GameSaveCompressor = PersistentState::CreateGameSaveCompressor();
  GameSaveEncrypter = PersistentState::CreateGameSaveEncrypter();
}

void PersistentStateManager::OnApplicationFocus(bool focused) {
  if (!focused) return;
  if (IGameService* service = RealGameService()) service->ApplicationFocused();
}

void PersistentStateManager::OnDestroy() {
  if (_requestRegistered) {
    GrandCentralDispatch::DeregisterRequest<IGameService>();
    _requestRegistered = false;
  }
  HandleDestroy();
}

// --- Start and stop

void PersistentStateManager::Initialize(GameServiceId gameServiceId, InitializationFinished onInitializationFinished) {
  _requestedGameService = gameServiceId;
  _onInitializationFinished = std::move(onInitializationFinished);
  // Registered before the service starts (the local services answer inside the call), so the
  // start-up callback can already ask for the service.
  if (!_requestRegistered) {
    GrandCentralDispatch::RegisterRequest<IGameService>({this, &PersistentStateManager::CurrentGameService});
    _requestRegistered = true;
  }
  SelectGameService(gameServiceId);
}

void PersistentStateManager::Deinitialize() {
  _awaitingServiceAnswer = false;
  if (_requestRegistered) {
    GrandCentralDispatch::DeregisterRequest<IGameService>();
    _requestRegistered = false;
  }
  if (GameService) GameService->Deinitialize();
}

std::shared_ptr<IGameService> PersistentStateManager::CreateGameService(GameServiceId id) {
  switch (id) {
    case GameServiceId::DUM: return std::make_shared<DummyGameService>();
    case GameServiceId::DEV: return std::make_shared<DeviceGameService>(_settings.dataFolder);
    case GameServiceId::AGC:
    case GameServiceId::GPS:
    case GameServiceId::OTR: return PersistentState::GetGameService();
    case GameServiceId::SysDefault: return CreateGameService(GameServiceId::GPS);
  }
  Host::Log::ErrorFormat("[{0}] Unknown game service ID ({1}), creating dummy game service.", Frame(),
                         static_cast<int>(id));
  return std::make_shared<DummyGameService>();
}

void PersistentStateManager::SelectGameService(GameServiceId id) {
  _protectingStoredSave = false;
  // The service being replaced may be the one whose answer is running right now (a fallback started
  // inside its callback): it stays alive until the next selection.
  _retiredGameService = std::move(GameService);
  GameService = CreateGameService(id);
  if (!GameService) {
    Host::Log::ErrorFormat("[{0}] Unable to obtain a game service.", Frame());
    // Reported as a failed start, so the start-up's fallback moves on instead of waiting forever.
    if (_onInitializationFinished) _onInitializationFinished(false, _requestedGameService);
    return;
  }
  _awaitingServiceAnswer = true;
  GameService->Initialize(this);
}

// Mended: a service answers its start once. A second answer (a sign-in lost in the middle of play)
// must neither re-run the start-up's fallback nor replace the slot table under the running game.
void PersistentStateManager::InitializeSuccessful() {
  if (_switchingQuietly) return;
  if (!_awaitingServiceAnswer) {
    Host::Log::WarningFormat("[{0}] Game Service {1} reported a successful start again; ignored.", Frame(),
                             ToText(_requestedGameService));
    return;
  }
  _awaitingServiceAnswer = false;
  Host::Log::InfoFormat("[{0}] Game Service {1} initialized successfully.", Frame(), ToText(_requestedGameService));
  LoadOrCreateFirstSlot();
  if (_onInitializationFinished) _onInitializationFinished(true, _requestedGameService);
}

void PersistentStateManager::InitializeUnsuccessful() {
  if (_switchingQuietly) return;
  if (!_awaitingServiceAnswer) {
    Host::Log::WarningFormat("[{0}] Game Service {1} reported a failed start after it had started; ignored.", Frame(),
                             ToText(_requestedGameService));
    return;
  }
  _awaitingServiceAnswer = false;
  Host::Log::ErrorFormat("[{0}] Game Service {1} initialized unsuccessfully.", Frame(), ToText(_requestedGameService));
  if (_onInitializationFinished) _onInitializationFinished(false, _requestedGameService);
}

// --- Live changes of the copies

void PersistentStateManager::GameSaveSynchronizeSuccessful() {
  Host::Log::InfoFormat("[{0}] Game Service {1} game save synchronized successfully.", Frame(),
                        ToText(_requestedGameService));
}

void PersistentStateManager::GameSaveSynchronizeUnsuccessful() {
  Host::Log::InfoFormat("[{0}] Game Service {1} game save synchronized unsuccessfully.", Frame(),
                        ToText(_requestedGameService));
}

void PersistentStateManager::NewGameSaveOnServer() {
  Host::Log::InfoFormat("[{0}] Game Service {1} Conflict: new game save on server.", Frame(),
                        ToText(_requestedGameService));
  ResolveGameSave();
}

void PersistentStateManager::InitialDataSynced() {
  Host::Log::InfoFormat("[{0}] Game Service {1} Conflict: initial data sync.", Frame(), ToText(_requestedGameService));
  ResolveGameSave();
}

void PersistentStateManager::MemoryLimitExceeded() {
  Host::Log::InfoFormat("[{0}] Game Service {1} Conflict: memory/quota limit exceeded.", Frame(),
                        ToText(_requestedGameService));
}

void PersistentStateManager::AccountChanged() {
  IGameService* service = RealGameService();
  auto& slots = RealSlotGameSaves();
  const auto found = slots.find(ActiveSlotId);
  if (!service || found == slots.end() || !found->second) return;
  if (Frame() == _initialLoadFrame) {
    // The change came with the start-up load: the new player's record is taken before anyone plays.
    found->second = LoadSlotCopy(*service, ActiveSlotId);
    if (_mustNotOverwrite && service == GameService.get()) PlayOnInMemoryService();
    return;
  }
  Host::Log::InfoFormat("[{0}] Game Service {1} Conflict: account changed.", Frame(), ToText(_requestedGameService));
  RequestReload(PendingReload::AccountChanged, AccountChangedMessage);
}

void PersistentStateManager::ResolveGameSave() {
  if (IsReloadPending()) {
    // The reload loads the current copy with the resolver anyway; resolving now against a record
    // the player is about to leave could push it under the wrong key.
    Host::Log::InfoFormat("[{0}] Game Service {1} resolution waits for the pending reload.", Frame(),
                          ToText(_requestedGameService));
    return;
  }
  IGameService* service = RealGameService();
  auto& slots = RealSlotGameSaves();
  const auto found = slots.find(ActiveSlotId);
  if (!service || found == slots.end() || !found->second) return;
  const std::shared_ptr<GameSave> local = found->second;
  _mustNotOverwrite = false;
  const std::shared_ptr<GameSave> server = ReadServerCopy(*service, ActiveSlotId);
  if (_mustNotOverwrite && service == GameService.get()) {
    // A copy from a newer build reached the cloud: it is kept, and this session stops saving.
    PlayOnInMemoryService();
    return;
  }
  const auto resolver = PersistentState::GetGameSaveResolver();
  if (!server || !resolver) return;
  GameSaveResolution resolution{GameSaveComparisonResult::Equal, local, server, nullptr};
  resolver->Resolve(local, server, [&](const GameSaveResolution& answer) { resolution = answer; });
  switch (resolution.comparisonResult) {
    case GameSaveComparisonResult::Merged:
      if (!resolution.mergedSave) return;
      found->second = resolution.mergedSave;
      WriteSlot(*service, ActiveSlotId, *resolution.mergedSave);
      ApplyReloadRule();
      return;
    case GameSaveComparisonResult::Server:
      found->second = server;  // not written back
      ApplyReloadRule();
      return;
    case GameSaveComparisonResult::Local:
      WriteSlot(*service, ActiveSlotId, *local);
      return;
    case GameSaveComparisonResult::Equal:
      return;
  }
}

void PersistentStateManager::ApplyReloadRule() {
  // A change that came with the start-up load is taken silently: nobody has played on the old copy.
  if (Frame() == _initialLoadFrame) return;
  RequestReload(PendingReload::NewerGameSave, NewerGameSaveMessage);
}

void PersistentStateManager::RequestReload(PendingReload reason, const char* message) {
  if (IsReloadPending()) {
    if (reason == PendingReload::AccountChanged) _pendingReload = reason;
    Host::Log::InfoFormat("[{0}] Game Service {1} reload already pending.", Frame(), ToText(_requestedGameService));
    return;
  }
  // Mended: until the player confirms, the running game keeps playing on the record it had, and
  // its saves would overwrite the adopted copy or write the previous player's record under the new
  // player's key. Saves are refused until the confirmed reload has loaded the current copy.
  _pendingReload = reason;
  if (!GameReloader) {
    Host::Log::ErrorFormat("[{0}] No reload message can be shown; saves stay refused until the game restarts.",
                           Frame());
    return;
  }
  const Host::Handle<PersistentStateManager> self(this);
  GameReloader->DisplayDialog(message, "Ok", Host::Action([self] {
                                if (self) self->OnReloadConfirmed();
                              }));
}

void PersistentStateManager::OnReloadConfirmed() {
  if (!IsReloadPending()) return;
  EnsureRealGameService();
  _pendingReload = PendingReload::None;
  if (GameService) LoadOrCreateFirstSlot();
  Host::Log::InfoFormat("[{0}] Game Service {1} game save reloaded.", Frame(), ToText(_requestedGameService));
  if (GameReloader) GameReloader->SwitchToMainMenu();
}

// --- Loading slot 0

void PersistentStateManager::LoadOrCreateFirstSlot() {
  const SlotId first{0};
  SlotGameSaves = SlotTable{{first, nullptr}};
  SlotGameSaves[first] = LoadSlotCopy(*GameService, first);
  if (_mustNotOverwrite) {
    PlayOnInMemoryService();
  } else if (const std::string readOnly = Host::DataFolder::ReadOnlyReason();
             !readOnly.empty() && GameService->Id() == GameServiceId::DEV && _settings.dataFolder.empty()) {
    // Mended: a data folder that cannot be written stopped the game at its start. The stored save is
    // read as usual and played; the session keeps it in memory, saying once why nothing is saved.
    PlayOnInMemoryService(Host::Format(
        "[{0}] The data folder {1} cannot be written ({2}): the game plays, but its progress cannot be saved.",
        Frame(), Host::DataFolder::Current(), readOnly));
  }
}

std::shared_ptr<GameSave> PersistentStateManager::LoadSlotCopy(IGameService& service, SlotId slotId) {
  _mustNotOverwrite = false;
  const std::shared_ptr<GameSave> cached = ReadCachedCopy(service);
  const std::shared_ptr<GameSave> server = ReadServerCopy(service, slotId);
  std::shared_ptr<GameSave> taken;
  if (cached && server) {
    Host::Log::Info("Both cached game save and server save are non-null.");
    GameSaveResolution resolution{GameSaveComparisonResult::Local, cached, server, nullptr};
    if (auto resolver = PersistentState::GetGameSaveResolver()) {
      resolver->Resolve(cached, server, [&](const GameSaveResolution& answer) { resolution = answer; });
    }
    switch (resolution.comparisonResult) {
      case GameSaveComparisonResult::Server:
        Host::Log::Info("Choosing server save.");
        taken = server;
        break;
      case GameSaveComparisonResult::Merged:
        if (resolution.mergedSave) {
          Host::Log::Info("Choosing merged save.");
          taken = resolution.mergedSave;
          break;
        }
        [[fallthrough]];
      default:
        Host::Log::Info("Choosing cached game save.");
        taken = cached;
    }
  } else if (cached) {
    Host::Log::Info("Cached game save is non-null, but server save is null.");
    taken = cached;
  } else if (server) {
    Host::Log::Info("Server save is non-null, but cached save is null.");
    taken = server;
  } else {
    Host::Log::Info("Both cached save and server save are NULL.");
  }

  if (taken) {
    _initialLoadFrame = Frame();
  } else {
    taken = PersistentState::CreateGameSave();
    if (taken) taken->Initialize();
    _initialLoadFrame = 0;
  }
  return taken;
}

std::shared_ptr<GameSave> PersistentStateManager::ReadCachedCopy(IGameService& service) {
  const ByteArray bytes = service.GetGameSaveCachedLocally();
  if (IsEmpty(bytes)) return nullptr;
  auto record = Decode(bytes);
  if (!record) return nullptr;
  if (!record->UpdateToCurrentVersion()) {
    Host::Log::ErrorFormat(
        "[{0}] Update of locally cached game save to current version was unsuccessful. Check log for specific errors.",
        Frame());
    if (record->IsNewerThanCurrentVersion()) _mustNotOverwrite = true;
    return nullptr;
  }
  if (const std::string unplayable = UnplayableReasonOf(*record); !unplayable.empty()) {
    Host::Log::ErrorFormat("[{0}] The locally cached game save cannot be played: {1}.", Frame(), unplayable);
    return nullptr;
  }
  return record;
}

std::shared_ptr<GameSave> PersistentStateManager::ReadServerCopy(IGameService& service, SlotId slotId) {
  ByteArray bytes;
  const GSError error = service.LoadFromSlot(slotId, bytes);
  if (error != GSError::None && error != GSError::SlotDataMissing) {
    Host::Log::ErrorFormat("[{0}] LoadFromSlot reported error: {1}", Frame(), ToText(error));
    // The bytes are there but could not be read: a fresh record must not replace them.
    if (error == GSError::ReadFailed) _mustNotOverwrite = true;
  }
  if (!bytes) return nullptr;

  // A copy that cannot be used (not a record, older than any supported version, or naming a place in
  // the story that the storyline does not hold) is moved aside by services that can, and their last
  // good copy is tried once instead.
  bool triedLastGood = false;
  for (;;) {
    std::shared_ptr<GameSave> record = bytes->empty() ? nullptr : Decode(bytes);
    if (record && record->UpdateToCurrentVersion()) {
      // Mended: a record whose story position the storyline did not hold was played from the story's
      // start; that reset was saved over the file and then became its last good copy, and the
      // player's place was gone. It is kept aside instead, like an unreadable copy.
      const std::string unplayable = UnplayableReasonOf(*record);
      if (unplayable.empty()) {
        if (!triedLastGood) service.KeepLastGoodSlotData(slotId);
        return record;
      }
      Host::Log::ErrorFormat("[{0}] The {1} cannot be played: {2}.", Frame(),
                             triedLastGood ? "last good copy of the game save" : "game save", unplayable);
    } else if (record) {
      Host::Log::ErrorFormat(
          "[{0}] Update of game save to current version was unsuccessful. Check log for specific errors.", Frame());
      if (record->IsNewerThanCurrentVersion()) {
        _mustNotOverwrite = true;
        return nullptr;
      }
    }
    if (triedLastGood) return nullptr;
    triedLastGood = true;
    if (service.SetAsideSlotData(slotId, bytes) != GSError::None || !bytes) return nullptr;
  }
}

std::shared_ptr<GameSave> PersistentStateManager::Decode(const ByteArray& bytes) {
  if (!GameSaveSerializer || !GameSaveCompressor || !GameSaveEncrypter) return nullptr;
  return GameSaveSerializer->Deserialize(GameSaveCompressor->Decompress(GameSaveEncrypter->Decrypt(bytes)));
}

ByteArray PersistentStateManager::Encode(const GameSave& gameSave) {
  if (!GameSaveSerializer || !GameSaveCompressor || !GameSaveEncrypter) return nullptr;
  return GameSaveEncrypter->Encrypt(GameSaveCompressor->Compress(GameSaveSerializer->Serialize(gameSave)));
}

// A copy written by a newer build (or unreadable from storage) is kept exactly as it is: this
// session plays on an in-memory service, so no save of ours can overwrite it.
void PersistentStateManager::PlayOnInMemoryService() {
  PlayOnInMemoryService(Host::Format(
      "[{0}] The stored game save cannot be used by this version of the game. It is kept untouched, and this "
      "session plays without saving.",
      Frame()));
}

void PersistentStateManager::PlayOnInMemoryService(const std::string& notice) {
  Host::Log::Warning(notice);
  if (GameService) GameService->Deinitialize();
  _retiredGameService = std::move(GameService);  // its callback may be the one running now
  GameService = std::make_shared<DummyGameService>();
  _switchingQuietly = true;
  GameService->Initialize(this);
  _switchingQuietly = false;
  _protectingStoredSave = true;
}

// --- Slot table

std::vector<SlotId> PersistentStateManager::GetSlotIds() const {
  std::vector<SlotId> ids;
  ids.reserve(SlotGameSaves.size());
  for (const auto& [id, record] : SlotGameSaves) ids.push_back(id);
  return ids;
}

bool PersistentStateManager::IsSlotEmpty(SlotId slotId) const {
  const auto found = SlotGameSaves.find(slotId);
  return found == SlotGameSaves.end() || !found->second;
}

void PersistentStateManager::SetActiveSlot(SlotId slotId) {
  if (SlotGameSaves.count(slotId)) ActiveSlotId = slotId;
}

std::shared_ptr<GameSave> PersistentStateManager::GetSlotGameSave(SlotId slotId) const {
  const auto found = SlotGameSaves.find(slotId);
  return found == SlotGameSaves.end() ? nullptr : found->second;
}

std::shared_ptr<GameSave> PersistentStateManager::GetActiveSlotGameSave() const {
  if (ActiveSlotId == SlotId::Invalid()) return nullptr;
  return GetSlotGameSave(ActiveSlotId);
}

GSError PersistentStateManager::SaveSlotGameSave(SlotId slotId) {
  const auto record = GetSlotGameSave(slotId);
  if (!record) return GSError::None;
  // Mended: without a service nothing was written, yet the caller heard None.
  if (!GameService) {
    Host::Log::ErrorFormat("[{0}] SaveToSlot reported error: {1}", Frame(), ToText(GSError::NoGameService));
    return GSError::NoGameService;
  }
  if (IsReloadPending()) {
    Host::Log::WarningFormat("[{0}] Save refused: the game is about to reload with another copy of the save.",
                             Frame());
    return GSError::SaveRefused;
  }
  const GSError error = WriteSlot(*GameService, slotId, *record);
  if (error == GSError::None) GrandCentralDispatch::Broadcast<IGameSaveWritten, SlotId>(slotId);
  return error;
}

GSError PersistentStateManager::WriteSlot(IGameService& service, SlotId slotId, GameSave& record) {
  record.utcTimeStamp = (Host::UtcClock::NowTicks() & GameSave::TickMask) | GameSave::UtcKindBit;
  const ByteArray bytes = Encode(record);
  const GSError error = bytes ? service.SaveToSlot(slotId, bytes) : GSError::WriteFailed;
  ReportSaveOutcome(service, error);
  return error;
}

// Mended: every failed save logged two error lines (the service's reason, then its answer), so a full
// disk or a read-only saves folder filled the log with them, 171 in one play. A run of failures is
// reported once, with the reason, and its end once.
void PersistentStateManager::ReportSaveOutcome(const IGameService& service, GSError error) {
  if (error == GSError::None) {
    if (_failingSaveService != &service) return;
    _failingSaveService = nullptr;
    Host::Log::InfoFormat("[{0}] Saving works again; the progress is saved.", Frame());
    return;
  }
  if (_failingSaveService == &service) return;
  _failingSaveService = &service;
  const std::string why = service.LastSaveError();
  Host::Log::ErrorFormat(
      "[{0}] SaveToSlot reported error: {1}{2}. The progress is kept while the game runs and saved as soon as saving "
      "works again; nothing more is logged until then.",
      Frame(), ToText(error), why.empty() ? std::string() : " (" + why + ")");
}

bool PersistentStateManager::CreateSlotGameSave(SlotId slotId) {
  const auto found = SlotGameSaves.find(slotId);
  if (found == SlotGameSaves.end() || found->second) return false;
  // Stored as constructed (version 0); its next reading upgrades it to version 1.
  found->second = PersistentState::CreateGameSave();
  SaveSlotGameSave(slotId);
  return true;
}

bool PersistentStateManager::EraseSlotGameSave(SlotId slotId) {
  const auto found = SlotGameSaves.find(slotId);
  if (found == SlotGameSaves.end() || !found->second) return false;
  if (IsReloadPending()) {
    // The service's key may already be another player's.
    Host::Log::WarningFormat("[{0}] Erase refused: the game is about to reload with another copy of the save.",
                             Frame());
    return false;
  }
  const GSError error = GameService ? GameService->EraseSlot(slotId) : GSError::NoGameService;
  if (error != GSError::None) {
    // Mended: a failed erase used to empty the slot and answer true. The stored copy is still there,
    // so the record it matches stays in the slot.
    Host::Log::ErrorFormat("[{0}] EraseSlot reported error: {1}", Frame(), ToText(error));
    return false;
  }
  found->second = nullptr;
  return true;
}

// --- In-memory replays

void PersistentStateManager::UseAndResetDummyGameService() {
  if (!dynamic_cast<DummyGameService*>(GameService.get())) {
    _sidelinedGameService = GameService;
    _newSidelinedSlotGameSaves = SlotGameSaves;
  }
  const bool protecting = _protectingStoredSave;
  SelectGameService(GameServiceId::DUM);
  _protectingStoredSave = protecting;
  for (auto& [id, record] : SlotGameSaves) {
    record = PersistentState::CreateGameSave();
    SaveSlotGameSave(id);
  }
}

void PersistentStateManager::EnsureRealGameService() {
  if (!_sidelinedGameService) return;
  Host::Log::InfoFormat("[{0}] The replay ends: Game Service {1} and its game saves are back.", Frame(),
                        ToText(_requestedGameService));
  RestoreSidelinedGameService();
}

void PersistentStateManager::RestoreSidelinedGameService() {
  if (!_sidelinedGameService) return;
  GameService = std::move(_sidelinedGameService);
  SlotGameSaves = std::move(_newSidelinedSlotGameSaves);
  _sidelinedGameService = nullptr;
  _newSidelinedSlotGameSaves.clear();
}

// --- Developer copies

void PersistentStateManager::CopyGameSaveToClipBoard() {
  if (!GameService) return;
  ByteArray bytes;
  const GSError error = GameService->LoadFromSlot(ActiveSlotId, bytes);
  if (error != GSError::None && error != GSError::SlotDataMissing)
    Host::Log::ErrorFormat("[{0}] LoadFromSlot reported error: {1}", Frame(), ToText(error));
  if (!bytes || !GameSaveCompressor || !GameSaveEncrypter) return;
  PersistentState::CopyToClipboard(std::string(AsText(GameSaveCompressor->Decompress(GameSaveEncrypter->Decrypt(bytes)))));
}

void PersistentStateManager::SerializeAndCopyGameSaveToClipBoard() {
  const auto record = GetActiveSlotGameSave();
  if (!record || !GameSaveSerializer) return;
  PersistentState::CopyToClipboard(std::string(AsText(GameSaveSerializer->Serialize(*record))));
}

}  // namespace Velmora
