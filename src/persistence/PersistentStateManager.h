// The save pipeline: chooses and starts the game service, keeps the slot table of save records,
// loads or creates slot 0 once the service is ready, and writes a slot on request through
// serializer, compressor, encrypter and service. The one provider of Request<IGameService>.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/SceneSingleton.h"
#include "persistence/GameSave.h"
#include "persistence/IGameReloader.h"
#include "persistence/IGameSaveCompressor.h"
#include "persistence/IGameSaveEncrypter.h"
#include "persistence/IGameSaveSerializer.h"
#include "persistence/IPersistentStateManager.h"
#include "persistence/PersistenceSettings.h"
#include "services/IGameService.h"
#include "services/IGameServiceStatusHandler.h"
#include "services/SlotId.h"

namespace Velmora {

class PersistentStateManager : public SceneSingleton<PersistentStateManager>,
                               public IPersistentStateManager,
                               public IGameServiceStatusHandler {
 public:
  using SlotTable = std::map<SlotId, std::shared_ptr<GameSave>>;

  std::shared_ptr<IGameService> GameService;
  std::shared_ptr<IGameSaveSerializer> GameSaveSerializer;
  std::shared_ptr<IGameSaveCompressor> GameSaveCompressor;
  std::shared_ptr<IGameSaveEncrypter> GameSaveEncrypter;
  SlotTable SlotGameSaves;  // a slot may hold no record (an empty slot)
  SlotId ActiveSlotId{0};
  // Set by the game's start-up: shows the reload messages and returns to the main menu.
  std::shared_ptr<IGameReloader> GameReloader;

  // Why a record that reads well still cannot be played (a story position the storyline does not
  // hold); empty when it can. Such a copy takes the path of an unreadable one: it is set aside, never
  // played over, and the last good copy is tried instead. The storyline sits above this folder and
  // fills the binding in when the game's library loads; unbound, every record that reads is played.
  static std::function<std::string(const GameSave&)>& UnplayableReason();

  static constexpr const char* NewerGameSaveMessage =
      "Newer game save data has been detected for this account. Game will reload.";
  static constexpr const char* AccountChangedMessage = "A new account login has been detected. Game will reload.";

  void Awake() override;
  void OnDestroy() override;
  // Regaining focus asks the (real) service to synchronise; the platform service answers later.
  void OnApplicationFocus(bool focused) override;

  // Before Initialize: where the local-file service keeps its files.
  void Configure(const PersistenceSettings& settings) { _settings = settings; }

  void Initialize(GameServiceId gameServiceId, InitializationFinished onInitializationFinished) override;
  void Deinitialize() override;

  std::vector<SlotId> GetSlotIds() const;
  // True when the slot holds no record (an id outside the table holds none either).
  bool IsSlotEmpty(SlotId slotId) const;
  void SetActiveSlot(SlotId slotId);
  SlotId GetActiveSlotId() const { return ActiveSlotId; }
  std::shared_ptr<GameSave> GetSlotGameSave(SlotId slotId) const;
  std::shared_ptr<GameSave> GetActiveSlotGameSave() const;

  // Stamp the time and write at once; the service's answer comes back (and is logged when not None).
  // A slot without a record is not saved (None); without a service the answer is NoGameService.
  GSError SaveActiveSlotGameSave() { return SaveSlotGameSave(ActiveSlotId); }
  GSError SaveSlotGameSave(SlotId slotId);
  bool CreateSlotGameSave(SlotId slotId);
  // Refused (false) while a reload message waits. False too when the service could not erase the
  // stored copy (logged); the slot then keeps its record.
  bool EraseSlotGameSave(SlotId slotId);

  // Chapter replays play on a throw-away in-memory save; Restore brings back the real service and
  // the very records it had.
  void UseAndResetDummyGameService();
  void RestoreSidelinedGameService();
  // A game mode that is not a replay is starting (the main menu first of all): the real service
  // comes back first when a replay's in-memory stand-in is still active.
  void EnsureRealGameService();
  bool IsReplayActive() const { return _sidelinedGameService != nullptr; }

  // True while a reload message waits for the player's OK: every save is refused, so neither the
  // adopted copy nor another player's key is overwritten by the running game.
  bool IsReloadPending() const { return _pendingReload != PendingReload::None; }

  void CopyGameSaveToClipBoard();
  void SerializeAndCopyGameSaveToClipBoard();

  // Frame at which an existing record was loaded into slot 0; 0 when a new record was made.
  std::int64_t initialLoadFrame() const { return _initialLoadFrame; }
  // True while a stored copy that must not be overwritten (written by a newer build, or unreadable
  // from storage) keeps this session on an in-memory service.
  bool IsProtectingStoredSave() const { return _protectingStoredSave; }

  // IGameServiceStatusHandler
  void InitializeSuccessful() override;
  void InitializeUnsuccessful() override;
  // Live changes of the copies act on the real service and its slot table, also during a replay.
  void GameSaveSynchronizeSuccessful() override;
  void GameSaveSynchronizeUnsuccessful() override;
  void NewGameSaveOnServer() override;
  void InitialDataSynced() override;
  void MemoryLimitExceeded() override;
  void AccountChanged() override;

 private:
  enum class PendingReload { None, NewerGameSave, AccountChanged };

  std::shared_ptr<IGameService> CreateGameService(GameServiceId id);
  void SelectGameService(GameServiceId id);
  void LoadOrCreateFirstSlot();
  // The slot's record as the service holds it now: cached and server copies, resolved; a new
  // initialised record when there is none. Sets _initialLoadFrame and _mustNotOverwrite.
  std::shared_ptr<GameSave> LoadSlotCopy(IGameService& service, SlotId slotId);
  std::shared_ptr<GameSave> ReadCachedCopy(IGameService& service);
  std::shared_ptr<GameSave> ReadServerCopy(IGameService& service, SlotId slotId);
  GSError WriteSlot(IGameService& service, SlotId slotId, GameSave& record);
  // One error when a service's saves start failing, one line when they work again.
  void ReportSaveOutcome(const IGameService& service, GSError error);
  // The service and table the game's real save lives in: the sidelined ones during a replay.
  IGameService* RealGameService() const { return _sidelinedGameService ? _sidelinedGameService.get() : GameService.get(); }
  SlotTable& RealSlotGameSaves() { return _sidelinedGameService ? _newSidelinedSlotGameSaves : SlotGameSaves; }
  void ResolveGameSave();
  void ApplyReloadRule();
  void RequestReload(PendingReload reason, const char* message);
  void OnReloadConfirmed();
  std::shared_ptr<GameSave> Decode(const ByteArray& bytes);
  ByteArray Encode(const GameSave& gameSave);
  void PlayOnInMemoryService();
  // The same, saying why with `notice` (a warning).
  void PlayOnInMemoryService(const std::string& notice);
  IGameService* CurrentGameService() { return GameService.get(); }

  std::shared_ptr<IGameService> _sidelinedGameService;
  std::shared_ptr<IGameService> _retiredGameService;
  SlotTable _newSidelinedSlotGameSaves;
  InitializationFinished _onInitializationFinished;
  GameServiceId _requestedGameService = GameServiceId::SysDefault;
  std::int64_t _initialLoadFrame = 0;
  PersistenceSettings _settings;
  bool _requestRegistered = false;
  bool _switchingQuietly = false;     // a service started by the manager itself: no reload, no callback
  bool _mustNotOverwrite = false;     // found during the current load
  bool _protectingStoredSave = false;
  bool _awaitingServiceAnswer = false;  // the current service has not yet answered its start
  PendingReload _pendingReload = PendingReload::None;
  // The service whose saves fail now; compared only, never used (it may be gone).
  const IGameService* _failingSaveService = nullptr;
};

}  // namespace Velmora
