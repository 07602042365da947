/*
 * Brings the game from its first scene to a running engine and then carries out each later change
 * of engine. Two strands run side by side: Awake loads the configuration, answers for it on the
 * bus and begins initializing the save system, while Start waits for the splash video or a single
 * frame. They meet in StartupAfterSplashScreen, which polls gameServiceResolved before it builds
 * the menu engine. Both that first engine and those asked for through SwitchEngines go through
 * LoadEngine, with currentEngine and switchTarget_ recording how far a switch has come. OnDestroy
 * takes back the listener, the save system and the bus registrations.
 */
#include "game/GameManager.h"

#include "developer/DebugOptions.h"
#include "framework/EngineSwitcher.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/MenuEngineSpecs.h"
#include "game/EngineFactory.h"
#include "game/GameManagerReloader.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/loop/Time.h"
#include "host/render/VideoPlayer.h"
#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"
#include "host/tween/LoopType.h"
#include "host/tween/Tweens.h"
#include "host/ui/Text.h"
#include "input/GestureFactory.h"
#include "persistence/PersistentState.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/PlayerPersistence.h"
#include "puzzle/PuzzleEngine.h"
#include "transition/LoadingSceneData.h"
#include "ui/config/PrequelGameConfig.h"

HOST_REGISTER_COMPONENT(Velmora::GameManager)

namespace Velmora {

namespace {
// The areas below this folder reach the game mode through the framework's switcher.
[[maybe_unused]] const bool engineSwitcherBound = [] {
  // Runs during static initialization for its side effect alone; the bool exists just to give the
  // lambda something to initialize.
  EngineSwitcher::Bindings() = {&GameManager::CurrentEngine, &GameManager::SwitchEngines};
  return true;
}();
}  // namespace

void GameManager::Describe(Host::ComponentSchema<GameManager>& s) {
  s.Field("developerMode", &GameManager::developerMode)
      .Field("gameConfig", &GameManager::gameConfig)
      .Field("dravoSplashScreenAnimation", &GameManager::dravoSplashScreenAnimation)
      .Field("loadingTextLabel", &GameManager::loadingTextLabel)
      .Field("loadingEllipsesLabel", &GameManager::loadingEllipsesLabel);
}

// Constructor and destructor are defined here because the header only forward-declares
// GestureFactory and PlayerPersistence, and a unique_ptr needs the complete type to delete its
// object.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

GameManager::Hooks& GameManager::Bindings() {
  static Hooks hooks;
  static Host::StaticReset reset([] { hooks = {}; });
  return hooks;
}

// Looks the manager up afresh on each call. A bound hook has the last word: when it answers null,
// there is no fall back to PersistentState.
IPersistentStateManager* GameManager::PersistentStateManagerNow() const {
  if (Bindings().persistentStateManager) return Bindings().persistentStateManager();
  return PersistentState::GetManager();
}

namespace {
// The command line's switches, kept for every game manager that wakes afterwards (tests reset them).
struct ForcedSwitches {
  bool developerMode = false;
  bool demoMenu = false;
};
ForcedSwitches& Forced() {
  static ForcedSwitches forced;
  static Host::StaticReset reset([] { forced = {}; });
  return forced;
}
}  // namespace

void GameManager::ForceDemoMenu(bool on) { Forced().demoMenu = on; }
void GameManager::ForceDeveloperMode(bool on) { Forced().developerMode = on; }

// Settles mainGameConfig and activeGameConfig. A gameConfigAsset set beforehand skips the loading
// altogether; otherwise an empty path, or JSON that cannot be loaded or converted, ends in a
// default-constructed configuration, so mainGameConfig is not null afterwards.
void GameManager::LoadConfiguration() {
  if (!gameConfigAsset) {
    auto config = std::make_shared<UI::PrequelGameConfig>();
    if (gameConfig.empty()) {
      Host::Log::Error("GameManager has no configuration asset; using the default configuration.");
    } else if (auto json = Host::Resources::LoadJson(gameConfig)) {
      try {
        from_json(*json, *config);
      } catch (const std::exception& e) {
        Host::Log::ErrorFormat("Configuration '{0}' could not be read: {1}. Using the default configuration.", gameConfig,
                               Host::JsonErrorText(e.what()));
        // from_json may have filled some fields before it threw, so a fresh object replaces the
        // half-read one.
        config = std::make_shared<UI::PrequelGameConfig>();
      }
    }
    gameConfigAsset = config;
  }
  mainGameConfig = gameConfigAsset;
  // The command line's --demo: the demonstration menu stands in for the main menu, on a copy of the
  // configuration (the asset stays as authored).
  if (Forced().demoMenu) {
    if (const auto* prequel = mainGameConfig->As<UI::PrequelGameConfig>()) {
      auto demo = std::make_shared<UI::PrequelGameConfig>(*prequel);
      demo->gameFlowConfigs.mainMenuSceneName = DemoMenuSceneName;
      mainGameConfig = demo;
    } else {
      Host::Log::Error("The demo menu needs the game's own configuration; the main menu stays.");
    }
  }
  // A plain pointer that owns nothing; mainGameConfig keeps the object alive. It is taken last so
  // that it points at the demo copy when one was made.
  activeGameConfig = mainGameConfig.get();
}


void GameManager::Awake() {
  // The switch can only turn developer mode on; a scene that already asks for it keeps it when the
  // switch is off.
  if (Forced().developerMode) developerMode = true;
  BindInstance();
  GrandCentralDispatch::Init();
  gestureFactory = std::make_unique<Input::GestureFactory>();
  playerPersistence = std::make_unique<PlayerPersistence>();
  playerPersistence->Init();
  LoadConfiguration();
  // The registrations follow GrandCentralDispatch::Init, which resets the bus, and
  // LoadConfiguration, so a request is answered with a loaded configuration.
  GrandCentralDispatch::RegisterCommand<ISetActiveGameConfig, GameConfig*>({this, &GameManager::OnSetActiveConfig});
  GrandCentralDispatch::RegisterRequest<GameConfig>({this, &GameManager::GetActiveGameConfig});
  GrandCentralDispatch::RegisterRequest<IActiveGameConfig, GameConfig*>({this, &GameManager::GetActiveGameConfig});
  GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({this, &GameManager::GetMainGameConfig});
  // Set before the early return below, so OnDestroy also deregisters when no save system was
  // found.
  registered_ = true;
  // In developer mode the debug options panel is there in every scene, opened and closed with F1.
  if (developerMode) Developer::DebugOptions::EnsurePanel(gameObject()->world(), nullptr);

  auto* manager = PersistentStateManagerNow();
  hasPersistentStateManager_ = manager != nullptr;
  if (!manager) {
    Host::Log::Error("A PersistentStateManager has not been defined. The game is inoperable.");
    return;
  }
  // The save pipeline reaches the player through the message box and the engine switch.
  if (auto* concrete = dynamic_cast<PersistentStateManager*>(manager); concrete && !concrete->GameReloader)
    concrete->GameReloader = std::make_shared<GameManagerReloader>();
  const auto& common = mainGameConfig->commonSettings;
  manager->Initialize(common.enableSaving ? common.gameService : GameServiceId::DUM,
                      {this, &GameManager::OnPersistentStateManagerInitialized});
}

void GameManager::Start() {
  if (mainGameConfig && mainGameConfig->productivitySettings.skipSplashScreen) {
    StartCoroutine(StartAfterOneFrame());
  } else if (dravoSplashScreenAnimation) {
    dravoSplashScreenAnimation->loopPointReached.AddListener({this, &GameManager::OnDravoLogoFinished});
    // Remembered so that OnDestroy removes the listener only when one was added.
    listeningToSplash_ = true;
  } else {
    // Waiting for the end of a video that does not exist would never start the game.
    Host::Log::Warning("GameManager has no splash video; starting without it.");
    StartCoroutine(StartAfterOneFrame());
  }
}

Host::Routine GameManager::StartAfterOneFrame() {
  co_yield Host::Wait::EndOfFrame();
  StartCoroutine(StartupAfterSplashScreen());
}

void GameManager::OnDestroy() {
  if (listeningToSplash_ && dravoSplashScreenAnimation)
    dravoSplashScreenAnimation->loopPointReached.RemoveListener({this, &GameManager::OnDravoLogoFinished});
  if (hasPersistentStateManager_) {
    // Without a hook, IsNull is asked before Instance, so a manager that is already gone is simply
    // skipped.
    IPersistentStateManager* manager = nullptr;
    if (Bindings().persistentStateManager)
      manager = Bindings().persistentStateManager();
    else if (!PersistentStateManager::IsNull())
      manager = PersistentStateManager::Instance();
    if (manager) manager->Deinitialize();
  }
  if (registered_) {
    // The handlers are bound to this object, so they must leave the bus before it dies; a later
    // request would otherwise call into freed memory.
    GrandCentralDispatch::DeregisterCommand<ISetActiveGameConfig, GameConfig*>();
    GrandCentralDispatch::DeregisterRequest<GameConfig>();
    GrandCentralDispatch::DeregisterRequest<IActiveGameConfig, GameConfig*>();
    GrandCentralDispatch::DeregisterRequest<IMainGameConfig, GameConfig*>();
    registered_ = false;
  }
  HandleDestroy();
}

void GameManager::OnApplicationPause(bool paused) { Host::Log::Info(paused ? "PAUSING..." : "RESUMING..."); }

void GameManager::OnApplicationQuit() {
  // The cast gives an empty pointer for another kind of engine and when there is no engine yet,
  // and then nothing is saved.
  if (auto puzzle = std::dynamic_pointer_cast<Puzzle::PuzzleEngine>(currentEngine)) puzzle->SaveBoardBeingWorkedOn();
}

// The statics never create a game manager: a new one would wake and reset the bus.
bool GameManager::DeveloperMode() {
  auto* self = IsNull() ? nullptr : Instance();
  return self && self->developerMode;
}

std::shared_ptr<IEngine> GameManager::CurrentEngine() {
  if (IsNull()) return nullptr;
  auto* self = Instance();
  return self ? self->currentEngine : nullptr;
}

bool GameManager::IsSwitchUnderWay() const {
  // switchTarget_ is not cleared after a switch; a finished one is recognized by its state. Going
  // from A to B: while A is current the answer is true, while B is current but unavailable it is
  // still true, and once B is available it is false. currentEngine may be dereferenced here
  // because it was just found equal to a non-null target.
  return switchTarget_ && !(switchTarget_ == currentEngine && currentEngine->IsAvailable());
}

bool GameManager::SwitchEngines(std::shared_ptr<EngineSpecs> targetEngineSpecs) {
  auto* self = IsNull() ? nullptr : Instance();
  if (!self) {
    Host::Log::Error("There is no GameManager to switch engines; the switch is dropped.");
    return false;
  }
  if (self->currentEngine && !self->currentEngine->IsAvailable()) return false;
  // The current engine reads available again once its scenes are unloaded, before the next one is
  // current; a second switch in that window would start two engines at once, so it is refused.
  if (self->IsSwitchUnderWay()) {
    Host::Log::WarningFormat("[{0}] An engine switch to {1} is still under way; the new switch is refused.",
                             Host::Time::frameCount(), self->switchTarget_->EngineName());
    return false;
  }
  auto target = EngineFactory::GetEngine(std::move(targetEngineSpecs), DeveloperMode());
  // A result of true means the switch was begun, not that the new engine runs; callers that need
  // it running must watch CurrentEngine and IsAvailable.
  self->StartCoroutine(self->LoadEngine(std::move(target)));
  return true;
}

// Takes the engine by value, so the coroutine holds its own share of it while suspended.
Host::Routine GameManager::LoadEngine(std::shared_ptr<IEngine> targetEngine) {
  switchTarget_ = targetEngine;
  // Run inline: the next step follows in the frame the stop routine ends.
  if (currentEngine) co_yield currentEngine->StopEngine();
  // Handlers are cleared after the old engine has stopped and before the new one starts, so those
  // the new engine adds are kept.
  if (gestureFactory) gestureFactory->CleanHandlers();
  Host::Log::InfoFormat("[{0}] Starting primary engine: {1}", Host::Time::frameCount(), targetEngine->EngineName());
  // The start runs as a coroutine of its own and is not awaited. currentEngine remains the
  // outgoing engine until the new one calls SetCurrentEngine.
  StartCoroutine(targetEngine->StartEngine(currentEngine, {this, &GameManager::SetCurrentEngine}));
}

void GameManager::OnSetActiveConfig(GameConfig* newActiveConfig) {
  // Null is ignored, keeping the previous configuration. The pointer is not owned, and
  // mainGameConfig stays as it was, so requests for the main configuration are unaffected.
  if (newActiveConfig) activeGameConfig = newActiveConfig;
}

void GameManager::OnPersistentStateManagerInitialized(bool success, GameServiceId gameServiceUsed) {
  if (success)
    gameServiceResolved = true;
  else
    StartCoroutine(HandleGameServiceFailure(gameServiceUsed));
}

// Steps down one service per failure. With a service other than DEV or DUM configured, its failure
// leads to DEV, a failure of DEV leads to DUM, and a failure of DUM ends the chain with
// gameServiceResolved still false. Each attempt reports back to
// OnPersistentStateManagerInitialized, which starts this routine again if it failed.
Host::Routine GameManager::HandleGameServiceFailure(GameServiceId gameServiceUsed) {
  // Waits a frame so that the manager is not deinitialized from inside its own callback.
  co_yield nullptr;
  auto* manager = PersistentStateManagerNow();
  if (!manager) co_return;
  manager->Deinitialize();
  switch (gameServiceUsed) {
    case GameServiceId::DUM:
      Host::Log::Error("Somehow not even the dummy game service could be initialized. The game is inoperable.");
      co_return;
    case GameServiceId::DEV:
      Host::Log::Error(
          "The device game service failed to initialize. Attempting to initialize with dummy game service.");
      manager->Initialize(GameServiceId::DUM, {this, &GameManager::OnPersistentStateManagerInitialized});
      co_return;
    default:
      Host::Log::Error(
          "The system default game service failed to initialize. Attempting to initialize with device game service.");
      manager->Initialize(GameServiceId::DEV, {this, &GameManager::OnPersistentStateManagerInitialized});
      co_return;
  }
}

void GameManager::OnDravoLogoFinished(Host::VideoPlayer* /*source*/) {
  // The start-up calls LoadEngine directly, without the checks of SwitchEngines, so a second event
  // let through here would build a second first engine.
  if (_logoFinishedCallbackTriggered) {
    Host::Log::Warning("The splash video's end event fired again; ignoring it.");
    return;
  }
  _logoFinishedCallbackTriggered = true;
  StartCoroutine(StartupAfterSplashScreen());
}

Host::Routine GameManager::StartupAfterSplashScreen() {
  co_yield WaitForGameServiceToResolve();
  // Without a save system the menu request cannot be resolved (it needs the save slots), so the
  // start-up ends here instead of building an engine on nothing.
  if (!hasPersistentStateManager_) co_return;
  // Reads the main configuration rather than the active one, so a configuration made active during
  // the splash does not change the first loading scene.
  auto specs = std::make_shared<MenuEngineSpecs>(
      Transition::LoadingSceneData::Load(mainGameConfig->commonSettings.firstLoadingSceneData));
  co_yield LoadEngine(EngineFactory::GetEngine(specs, developerMode));
}

// Ends at once when there is no save system; the caller tells that case apart afterwards. If the
// service answered during the splash, the text is shown and hidden again without a frame between.
Host::Routine GameManager::WaitForGameServiceToResolve() {
  ShowLoadingText();
  while (hasPersistentStateManager_ && !gameServiceResolved) co_yield nullptr;
  HideLoadingText();
}

void GameManager::ShowLoadingText() {
  loadingTextShown_ = true;
  for (Host::Text* label : {loadingTextLabel.Get(), loadingEllipsesLabel.Get()}) {
    if (!label) continue;
    label->gameObject()->SetActive(true);
    // Starts from transparent so the fade has something to do even if the label was authored
    // visible. A missing label is skipped.
    label->color.a = 0;
    Host::Tweens::Fade(*label, 1, 1.0f);
  }
  if (auto* dots = loadingEllipsesLabel.Get()) {
    dots->text.clear();
    // The dots appear one after another, again and again from empty.
    Host::Tweens::RevealText(*dots, "...", 1.0f).SetLoops(-1, Host::LoopType::Restart);
  }
}

// The order matters. The tweens are killed first, because the endless dot reveal would go on
// rewriting the text and a running fade-in would work against the fade-out. The reveal may have
// stopped at, say, one dot, so the full "..." is put back. The fade-out comes last, or the kill
// would end it too.
void GameManager::HideLoadingText() {
  loadingTextShown_ = false;
  for (Host::Text* label : {loadingTextLabel.Get(), loadingEllipsesLabel.Get()})
    if (label) Host::Tweens::Kill(label, false);
  if (auto* dots = loadingEllipsesLabel.Get()) dots->text = "...";
  for (Host::Text* label : {loadingTextLabel.Get(), loadingEllipsesLabel.Get()})
    if (label) Host::Tweens::Fade(*label, 0, 0.5f);
}

}  // namespace Velmora
