// The story puzzle engine's construction, start, stop, pause, resume, soft transition and its
// registration with the engine factory. The flow is in PuzzleFlow.cpp, saving and statistics in
// PuzzleProgress.cpp.
#include "puzzle/PuzzleEngine.h"

#include "audio/AudioConfig.h"
#include "board/BoardKeys.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IsoPuzzleSecondaryEngine.h"
#include "dialogue/DialogueEngine.h"
#include "board/play/PlayerAction.h"
#include "board/play/PuzzleCameraController.h"
#include "dialogue/DialogueKeys.h"
#include "framework/AsyncManager.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSupport.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioMixer.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/rain/RainEffect2D.h"
#include "host/resources/Resources.h"
#include "host/routines/YieldInstruction.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/BoardSelection.h"
#include "puzzle/DummyCustomPuzzleController.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/ISoftTransitionHandler.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "transition/LoadingSceneData.h"
#include "transition/LoadingSceneDataChoice.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;
using Logic::Iso::Puzzle::IsoPuzzleSecondaryEngine;
using Logic::Iso::Puzzle::IsoPuzzleSecondaryEngineSpecs;
using Velmora::PlayerAction;

namespace {
// Gives the paused state half a second before the settings panel is made. PauseGameAsync checks
// again after this wait, since the engine may have begun to stop meanwhile.
constexpr float PauseSettleSeconds = 0.5f;

// Null when no game config is registered, or the registered one is not a PrequelGameConfig. Users
// of _gameConfig must allow for that; DialoguesEnabled, for one, then counts dialogues as
// configured on.
const UI::PrequelGameConfig* ActivePrequelConfig() {
  if (!Bus::IsRequestRegistered<Velmora::GameConfig>()) return nullptr;
  Velmora::GameConfig* config = Bus::Request<Velmora::GameConfig>();
  return config ? config->As<UI::PrequelGameConfig>() : nullptr;
}

Host::CameraController2D* SceneCameraController() {
  Host::World* world = Host::World::TryCurrent();
  return world ? world->FindObjectOfType<Host::CameraController2D>() : nullptr;
}
}  // namespace

// Without a puzzle in the specs the constructor stops early, leaving the audio config, menu data
// and loading scene data as they were.
PuzzleEngine::PuzzleEngine(std::shared_ptr<PuzzleEngineSpecs> specs) : _specs(std::move(specs)) {
  defaultScene = "";  // the board engine loads the puzzle's scene
  _gameConfig = ActivePrequelConfig();
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  if (!puzzle) return;
  _transitionToMenuData = puzzle->transitionToMenuData;
  if (!puzzle->audioConfig.empty()) audioConfig = Host::Resources::Load<Audio::AudioConfig>(puzzle->audioConfig);
  const bool useTravel = _gameConfig && _gameConfig->puzzleUIConfigs.useTravelLoadingScene;
  SetLoadingSceneData(Transition::LoadingSceneDataChoice::Choose(puzzle->loadingSceneData, puzzle->overrideLoadingSceneData, useTravel));
}

// The bus entries hold a raw pointer to this engine, so they must be gone before it is. Both flags
// are already false after an ordinary stop; this covers an engine destroyed without one.
PuzzleEngine::~PuzzleEngine() {
  DeregisterBusKeys();
  if (servesLoadingData_) Bus::DeregisterRequest<Transition::LoadingSceneData, const Transition::LoadingSceneData*>();
}

// Null only without an active save. Otherwise missing levels of the record are created on the way,
// so even this const query can change the save, and writes through the pointer land directly in
// it.
StoryPuzzleState* PuzzleEngine::CurrentPuzzleState() const {
  TolvennsPuzzleGameSave* record = ActiveGameSave();
  if (!record) return nullptr;
  if (!record->storyState) record->storyState = std::make_shared<StoryState>();
  if (!record->storyState->puzzleState) record->storyState->puzzleState = std::make_shared<StoryPuzzleState>();
  return record->storyState->puzzleState.get();
}

PlayerSettings* PuzzleEngine::GetPlayerSettings() const {
  const TolvennsPuzzleGameSave* record = ActiveGameSave();
  return record ? record->playerSettings.get() : nullptr;
}

// Never null: with no script registered, or a request that yields none, callers get the shared
// dummy. CameraSettings and _SoftTransitionTo call straight through the result because of this.
ICustomPuzzleController* PuzzleEngine::CustomPuzzleController() const {
  if (Bus::IsRequestRegistered<ICustomPuzzleController>())
    if (ICustomPuzzleController* script = Bus::Request<ICustomPuzzleController>()) return script;
  return &DummyCustomPuzzleController::Inst;
}

PuzzleCameraSettings* PuzzleEngine::CameraSettings() const { return CustomPuzzleController()->CameraSettings(); }

Logic::Iso::PuzzleCameraController* PuzzleEngine::CameraController() const {
  if (!Bus::IsRequestRegistered<Logic::Iso::PuzzleCameraController>()) return nullptr;
  return Bus::Request<Logic::Iso::PuzzleCameraController>();
}

// Takes ownership of the routine. Without an async host it is dropped without being run.
void PuzzleEngine::StartOnAsyncHost(Host::Routine routine) {
  if (AsyncManager* host = AsyncManager::Instance()) host->StartCoroutine(std::move(routine));
}

// Runs in a fixed order: leave the old engine, start dialogue, start the board, wait for its
// pieces, set up the game, then finish the transition. The engine stays unavailable from here
// until StartGame.
Host::Routine PuzzleEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) {
  // Keeps the engine alive across the yields below, even if the caller lets go of it.
  auto self = shared_from_this();
  InitAudio();
  // Registered before the transition begins, so that the loading data can already be asked for
  // while it runs. The flag pairs this with exactly one deregistration, in StopEngine or the
  // destructor.
  if (!servesLoadingData_) {
    Bus::RegisterRequest<Transition::LoadingSceneData, const Transition::LoadingSceneData*>({this, &PuzzleEngine::LoadingSceneDataRequest});
    servesLoadingData_ = true;
  }
  SetAvailable(false);
  // Every awaited value is a named local: g++ 12 can destroy a temporary of a co_yield expression twice.
  Host::Routine transition = TransitionFromCurrentEngineOrScene(std::move(currentEngine));
  co_yield transition;
  // Started before the engines load and awaited only after InitGame, so loading time counts
  // towards the wait instead of being added to it.
  WaitTimer timer(DetermineTransitionWaitTime());
  timer.Start();
  if (setNewCurrentEngine) setNewCurrentEngine(self);
  // The dialogue engine starts before the board loads the puzzle's scene, so the scene's dialogue
  // stage finds it listening when it announces itself.
  if (!_dialogueEngine) {
    _dialogueEngine = std::make_shared<Dialogue::DialogueEngine>();
    loadedEngines.push_back(_dialogueEngine);
    Host::Routine dialogueStart = _dialogueEngine->StartEngine(self, NewCurrentEngine());
    co_yield dialogueStart;
  }
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  if (puzzle && puzzle->HasValidPuzzle()) {
    StoryPuzzleState* record = CurrentPuzzleState();
    std::optional<Logic::Iso::Puzzle::PuzzleState> saved;
    // The saved placement is copied out before the record is cleared. The board gets the copy, and
    // InitializePuzzlePieceStates later works from the pieces as they really stand.
    if (record && record->puzzleState) {
      saved = *record->puzzleState;
      record->puzzleState = nullptr;
    }
    auto boardSpecs = std::make_shared<IsoPuzzleSecondaryEngineSpecs>(puzzle->puzzleData, std::move(saved));
    _isoPuzzleEngine = std::make_shared<IsoPuzzleSecondaryEngine>(boardSpecs);
    loadedEngines.push_back(_isoPuzzleEngine);
    Host::Routine boardStart = _isoPuzzleEngine->StartEngine(self, NewCurrentEngine());
    co_yield boardStart;
    // The waits hold the board weakly: they do not keep it alive, and they end at once if it goes
    // away instead of waiting for ever.
    std::weak_ptr<IsoPuzzleSecondaryEngine> board = _isoPuzzleEngine;
    const auto boardReady = Host::Wait::Until([board] {
      auto b = board.lock();
      return !b || b->IsAvailable();
    });
    co_yield boardReady;
    // The board puts its pieces on their cells a frame after it starts; the record is built from them.
    const auto piecesPlaced = Host::Wait::Until([board] {
      auto b = board.lock();
      return !b || !b->PuzzleController() || b->PuzzleController()->PuzzleSolutionChecker() != nullptr;
    });
    co_yield piecesPlaced;
    ApplyRainSetting();
  }
  InitGame();
  Host::Routine waitForTimer = timer.WaitForEnd();
  co_yield waitForTimer;
  StartMusic();
  UpdateAudioMute();
  const PlayerSettings* settings = GetPlayerSettings();
  // With no player settings vibration counts as on, whereas UpdateAudioMute treats missing
  // settings as not muted.
  Bus::Broadcast<Logic::Iso::Puzzle::IEnableVibrateOnInvalidPlacement, bool>(settings ? settings->enableVibration : true);
  // The transition may finish after this engine has been destroyed or has begun to stop. The weak
  // pointer is tried first, so the raw this is used only while the engine exists.
  std::weak_ptr<IEngine> weak = self;
  EngineSupport::FinishTransition(EngineSupport::TransitionTypeOf(LoadingSceneData().get()), Host::Action([weak, this] {
                                    if (weak.lock() && !stopping_) StartGame();
                                  }));
}

void PuzzleEngine::ApplyRainSetting() {
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  auto* world = Host::World::TryCurrent();
  // Only ever turns rain off: a puzzle with rain enabled keeps whatever the scene has set.
  if (!puzzle || puzzle->rainEnabled || !world) return;
  for (Host::RainEffect2D* rain : world->FindObjectsOfType<Host::RainEffect2D>(true)) {
    rain->rainIntensity = 0;
    rain->wind = false;
  }
}

void PuzzleEngine::UpdateAudioMute() {
  const PlayerSettings* settings = GetPlayerSettings();
  Host::AudioMixer::SetMixerMuted(settings && settings->mute);
}

// The flow machine is built first, because the listeners registered below act on its state and the
// initial command is chosen from the saved flow state.
void PuzzleEngine::InitGame() {
  InitializeFlowStateMachine();
  InitializePuzzlePieceStates();
  RegisterBusKeys();
  // Mended: the play time of a resumed working phase used to count from the engine's time 0 (or from
  // the last puzzle's save) until the working phase began; it counts from now.
  _timeSinceLastSave = Host::Time::time();
  PrimaryEngine::InitGame();
  // Sends the saved flow state, not the machine's, which has not moved yet. A puzzle resumed after
  // its win, for example, announces FromSave with PuzzleWon here.
  const StoryPuzzleState* record = CurrentPuzzleState();
  Bus::Broadcast<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(_specs->LoadMode,
                                                                             record ? record->flowState : FlowState::Initial);
}

void PuzzleEngine::StartGame() {
  PrimaryEngine::StartGame();
  SetAvailable(true);
  // Taken first: a flow resumed past its end moves the story on, and a soft transition inside that
  // call replaces the specs with the next puzzle's.
  const PuzzleLoadMode loadMode = _specs->LoadMode;
  // For a save left in PuzzleWorking this command is FromSavePuzzleWorking, which leads straight
  // from Initial to StartPuzzleWorkingFromSave; a normal load sends Continue.
  ExecuteFlow(_initialCommand);
  // The state is read after the flow has run, so it may be further on than the first phase: an
  // empty pre-puzzle dialogue passes its phase at once.
  Bus::Broadcast<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>(loadMode, CurrentFlowState());
}

void PuzzleEngine::StopGame() {
  PrimaryEngine::StopGame();
  DeregisterBusKeys();
}

void PuzzleEngine::RegisterBusKeys() {
  if (busRegistered_) return;
  busRegistered_ = true;
  // The two requests share the key ICurrentPuzzle and differ only in the type they return, so each
  // needs its own registration and its own removal.
  Bus::RegisterRequest<ICurrentPuzzle, PuzzleStoryElement*>({this, &PuzzleEngine::CurrentPuzzleRequest});
  Bus::RegisterRequest<ICurrentPuzzle, StoryPuzzleState*>({this, &PuzzleEngine::CurrentPuzzleStateRequest});
  Bus::RegisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &PuzzleEngine::OnDialogueEnded});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &PuzzleEngine::OnPuzzleSolved});
  Bus::RegisterBroadcastListener<IWinScreenClosed>({this, &PuzzleEngine::OnWinScreenClosed});
  Bus::RegisterBroadcastListener<IResetPuzzle>({this, &PuzzleEngine::OnResetPuzzle});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
      {this, &PuzzleEngine::OnPlayerPerformedAction});
  Bus::RegisterCommand<IUpdateAndSavePuzzlePieceStates>({this, &PuzzleEngine::OnUpdateAndSave});
}

// Mirrors RegisterBusKeys entry by entry; a key added there must be removed here too. StopGame and
// the destructor both call this, and the flag makes the second call do nothing.
void PuzzleEngine::DeregisterBusKeys() {
  if (!busRegistered_) return;
  busRegistered_ = false;
  Bus::DeregisterRequest<ICurrentPuzzle, PuzzleStoryElement*>();
  Bus::DeregisterRequest<ICurrentPuzzle, StoryPuzzleState*>();
  Bus::DeregisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &PuzzleEngine::OnDialogueEnded});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPuzzleSolved>({this, &PuzzleEngine::OnPuzzleSolved});
  Bus::DeregisterBroadcastListener<IWinScreenClosed>({this, &PuzzleEngine::OnWinScreenClosed});
  Bus::DeregisterBroadcastListener<IResetPuzzle>({this, &PuzzleEngine::OnResetPuzzle});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
      {this, &PuzzleEngine::OnPlayerPerformedAction});
  Bus::DeregisterCommand<IUpdateAndSavePuzzlePieceStates>();
}

Host::Routine PuzzleEngine::StopEngine() {
  auto self = shared_from_this();
  // A piece held over a legal spot is set down first; it counts and saves like any placement. When
  // that placement solves the puzzle, the win's save still happens (a resume shows the win), but
  // every continuation of the flow is dropped from here on.
  if (IsoPolyomino* lifted = resetting_ ? nullptr : BoardSelection::LiftedPiece()) {
    Logic::Iso::IsoGrid* grid = lifted->TargetGrid();
    if (!lifted->IsStable() && grid && grid->activeSelectionState.currentPlacementTest.IsLegal()) {
      // Set before the command, since the placement can win within the call. PuzzleWon then saves
      // the win and returns before any win screen is scheduled.
      stopping_ = true;
      Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction>(PlayerAction::Place);
    }
  }
  stopping_ = true;
  // Whatever the counted actions saved, a quit keeps the board as the player left it (a piece still
  // selected after it came from the shelf included); a reset's stop leaves the emptied record alone.
  if (!resetting_) SaveBoardBeingWorkedOn();
  if (servesLoadingData_) Bus::DeregisterRequest<Transition::LoadingSceneData, const Transition::LoadingSceneData*>();
  servesLoadingData_ = false;
  Host::Routine baseStop = PrimaryEngine::StopEngine();
  co_yield baseStop;
}

// The flag is set here and not in the routine, so the delay in DisplayWinScreen stops counting
// from the request itself.
void PuzzleEngine::PauseGame() {
  paused_ = true;
  StartOnAsyncHost(PauseGameAsync(weak_from_this()));
}

void PuzzleEngine::ResumeGame() { StartOnAsyncHost(ResumeGameAsync(weak_from_this())); }

void PuzzleEngine::SaveBoardBeingWorkedOn() {
  const StoryPuzzleState* record = CurrentPuzzleState();
  // Both states must agree. If the engine stops before StartGame on a resume, the record says
  // PuzzleWorking while the machine is still at Initial, and the board is not written. After a win
  // in StopEngine the machine has left PuzzleWorking, so the win's save stands.
  if (!record || record->flowState != FlowState::PuzzleWorking || CurrentFlowState() != FlowState::PuzzleWorking) return;
  if (!CurrentPuzzle() || !CurrentPuzzle()->HasValidPuzzle() || !_isoPuzzleEngine || !_isoPuzzleEngine->PuzzleController()) return;
  UpdateAndSavePuzzlePieceStates();
}

// After every yield the weak pointer is tested before stopping_: the order matters, as reading a
// member of a destroyed engine is undefined.
Host::Routine PuzzleEngine::PauseGameAsync(std::weak_ptr<IEngine> weak) {
  if (weak.expired() || stopping_) co_return;
  if (Host::CameraController2D* camera = SceneCameraController()) camera->SetEnabled(false);
  PrimaryEngine::PauseGame();
  if (_dialogueEngine) _dialogueEngine->PauseGame();
  const auto settle = Host::Wait::Seconds(PauseSettleSeconds);
  co_yield settle;
  // Mended: a pause that outlived a quit used to open the settings over the next screen.
  if (weak.expired() || stopping_) co_return;
  // A second pause while the panel is up makes no second settings engine.
  if (_settingsEngine) co_return;
  _settingsEngine = EngineSupport::MakeSettingsEngine();
  if (!_settingsEngine) co_return;
  loadedEngines.push_back(_settingsEngine);
  Host::Routine show = _settingsEngine->StartEngine(shared_from_this(), {});
  co_yield show;
}

Host::Routine PuzzleEngine::ResumeGameAsync(std::weak_ptr<IEngine> weak) {
  if (weak.expired() || stopping_) co_return;
  if (_settingsEngine) {
    // The local copy keeps the settings engine alive while its stop is awaited, and identifies the
    // entry to erase from loadedEngines afterwards.
    auto settings = _settingsEngine;
    Host::Routine stop = settings->StopEngine();
    co_yield stop;
    if (weak.expired() || stopping_) co_return;
    std::erase(loadedEngines, settings);
    // Clearing the pointer lets the next pause make a new panel; PauseGameAsync returns early
    // while it is set.
    _settingsEngine = nullptr;
  }
  if (_dialogueEngine) _dialogueEngine->ResumeGame();
  PrimaryEngine::ResumeGame();
  if (Host::CameraController2D* camera = SceneCameraController()) camera->SetEnabled(true);
  // Cleared last, so a pending win screen keeps waiting until the panel has closed and play has
  // resumed.
  paused_ = false;
}

void PuzzleEngine::SoftTransitionTo(std::shared_ptr<const PuzzleStoryElement> puzzle) {
  StartOnAsyncHost(_SoftTransitionTo(std::move(puzzle), weak_from_this()));
}

Host::Routine PuzzleEngine::_SoftTransitionTo(std::shared_ptr<const PuzzleStoryElement> puzzle, std::weak_ptr<IEngine> weak) {
  if (weak.expired() || stopping_ || !puzzle) co_return;
  // The finished puzzle's statistics are dropped before the board changes, and a fresh set is made
  // afterwards, so nothing carries over into the next puzzle.
  if (StoryPuzzleState* record = CurrentPuzzleState()) record->stats = nullptr;
  // From here CurrentPuzzle returns the new element. Replacing the specs may release the old one,
  // so raw pointers to it must not be kept across this call.
  _specs = std::make_shared<PuzzleEngineSpecs>(puzzle, PuzzleLoadMode::Normal);
  _transitionToMenuData = puzzle->transitionToMenuData;
  if (_isoPuzzleEngine) {
    Host::Routine boardChange = _isoPuzzleEngine->SoftTransitionTo(puzzle->puzzleData);
    co_yield boardChange;
    if (weak.expired() || stopping_) co_return;
  }
  // Back to Initial, so that the Continue below enters the pre-puzzle dialogue. Exit, where a
  // finished puzzle's flow ends, has no transition for Continue.
  if (puzzleFlowSM) puzzleFlowSM->Reset();
  if (StoryPuzzleState* record = CurrentPuzzleState()) record->stats = std::make_shared<PuzzleStats>();
  // The level script changes the scene once the board has changed. Without a handler only an error
  // is logged, and the new puzzle's flow still starts.
  if (ISoftTransitionHandler* handler = CustomPuzzleController()->SoftTranstionHandler()) {
    Host::Routine change = handler->PerformSoftTransition(puzzle->puzzleData.get());
    co_yield change;
    if (weak.expired() || stopping_) co_return;
  } else {
    Host::Log::Error("No custom puzzle controller registered for performing the soft transition.");
  }
  // Must follow the board change, as the states are built for the new puzzle's pieces.
  InitializePuzzlePieceStates();
  ExecuteFlow(FlowCommand::Continue);
  Bus::Broadcast<ICompletedSoftTransition>();
}

PuzzleEngine::Hooks& PuzzleEngine::Bindings() {
  // One set shared by all puzzle engines. It is built on first use, so other areas can bind their
  // hooks during static initialisation, whatever order that happens in.
  static Hooks hooks;
  return hooks;
}

bool PuzzleEngine::RegisterWithFactory() {
  EngineRegistry::RegisterEngine(EngineType::PrequelPuzzle, [](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
    // Specs of another type, or without a puzzle, yield no engine. The result has to be owned by a
    // shared pointer, since StartEngine and StopEngine call shared_from_this.
    auto puzzle = std::dynamic_pointer_cast<PuzzleEngineSpecs>(specs);
    if (!puzzle || !puzzle->Puzzle) return nullptr;
    return std::make_shared<PuzzleEngine>(puzzle);
  });
  // The value exists only so that a namespace-scope constant can be initialised by this call,
  // which runs the registration at load time.
  return true;
}

namespace {
// The factory knows the story puzzle engine from the moment the game's library is loaded.
const bool registered = PuzzleEngine::RegisterWithFactory();
}  // namespace

}  // namespace Velmora::Puzzle
