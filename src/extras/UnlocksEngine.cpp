/*
 * Runs the extras screen and launches story replays from it. StartEngine first restores the real
 * save and main configuration, then leaves the previous engine, waits, loads the scene and selects
 * the initial tab; the engine becomes available once the transition has finished.
 * ReplayStoryElement does the reverse swap: it checks the element, moves to a throw-away save and
 * the replay configuration, and continues the story from there. Both directions use MakeActive for
 * the configuration.
 */
#include "extras/UnlocksEngine.h"

#include "audio/AudioConfig.h"
#include "extras/ExtrasKeys.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSwitcher.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "persistence/PersistentStateManager.h"
#include "story/StorylineManager.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/KeptGameConfigs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;

// A null configuration or an unregistered command leaves the active configuration as it is.
void MakeActive(GameConfig* config) {
  if (config && Bus::IsCommandRegistered<ISetActiveGameConfig, GameConfig*>()) Bus::Command<ISetActiveGameConfig, GameConfig*>(config);
}

// The one builder of the extras screen for the engine factory, from the moment the library loads.
[[maybe_unused]] const bool registered = [] {
  EngineRegistry::RegisterEngine(EngineType::Unlocks, [](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
    auto unlocks = std::dynamic_pointer_cast<Transition::UnlocksEngineSpecs>(specs);
    // Specs of another type give a null engine.
    return unlocks ? std::make_shared<UnlocksEngine>(unlocks) : nullptr;
  });
  return true;
}();
}  // namespace

UnlocksEngine::UnlocksEngine(std::shared_ptr<const Transition::UnlocksEngineSpecs> specs) : specs_(std::move(specs)) {
  defaultScene = specs_->SceneName;
  SetLoadingSceneData(specs_->LoadingSceneData);
  // Without a main configuration or an audio entry in it, audioConfig is left untouched.
  if (const auto* main = MainPrequelConfig(); main && !main->unlocksScreenAudioConfig.empty())
    audioConfig = Host::Resources::Load<Audio::AudioConfig>(main->unlocksScreenAudioConfig);
}

UnlocksEngine* UnlocksEngine::Current() { return EngineSwitcher::GetCurrentEngine<UnlocksEngine>().get(); }

Host::Routine UnlocksEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) {
  // Keeps the engine alive across the yields below, whoever else lets go of it.
  auto self = shared_from_this();
  InitAudio();
  SetAvailable(false);
  // The player's own save and the main configuration are back whatever a replay left behind.
  if (auto* saves = PersistentStateManager::Instance()) saves->RestoreSidelinedGameService();
  // Done before the transition and the scene load, so that the scene comes up with the main
  // configuration already active.
  MakeActive(MainGameConfig());
  Host::Routine transition = TransitionFromCurrentEngineOrScene(std::move(currentEngine));
  co_yield transition;
  if (setNewCurrentEngine) setNewCurrentEngine(self);
  WaitTimer timer(LoadingWaitTimeInSec);
  timer.Start();
  Host::Routine wait = timer.WaitForEnd();
  co_yield wait;
  Host::Routine scene = LoadDefaultScene();
  co_yield scene;
  InitGame();
  StartMusic();
  // The weak reference lets the engine be destroyed before the transition ends; StartGame is then
  // skipped.
  EngineSupport::FinishTransition(EngineSupport::TransitionTypeOf(LoadingSceneData().get()),
                                  Host::Action([weak = std::weak_ptr<IEngine>(self), this] {
                                    if (weak.lock()) StartGame();
                                  }));
}

void UnlocksEngine::InitGame() {
  // The command exists only once the scene's tab controller is awake, hence after
  // LoadDefaultScene. The tab is chosen before the base InitGame runs.
  if (Bus::IsCommandRegistered<ISelectUnlockTab, UnlockType>())
    Bus::Command<ISelectUnlockTab, UnlockType>(specs_->InitialTab);
  else
    Host::Log::Warning("The extras scene has no tabs to select.");
  PrimaryEngine::InitGame();
}

void UnlocksEngine::StartGame() {
  PrimaryEngine::StartGame();
  SetAvailable(true);
}

bool UnlocksEngine::ReplayStoryElement(const std::string& storyElementId) {
  auto* story = Story::StorylineManager::Instance();
  auto* saves = PersistentStateManager::Instance();
  const Story::StoryElement* element = Story::StorylineManager::FindStoryElement(storyElementId);
  // Mended: an element outside the storyline was refused only after the save had been swapped, and
  // the continue then played the player's current element on the throw-away save. It is refused
  // first; the real save stays in use and the extras screen stays.
  if (!story || !saves || !element) {
    // Reached for a missing manager as well as for an unknown id, which is why saves is tested
    // again below.
    Host::Log::ErrorFormat("The replay's story element '{0}' is not in the storyline; the replay is refused.", storyElementId);
    if (saves) saves->EnsureRealGameService();
    return false;
  }
  // The save is swapped before the element is set and continued, so that the replay runs on the
  // throw-away save and not on the player's own.
  saves->UseAndResetDummyGameService();
  const auto* main = MainPrequelConfig();
  // With no main configuration an empty name is looked up; if that gives null, MakeActive keeps
  // the current one.
  MakeActive(KeptGameConfig(main ? main->replayStoryElementConfig : std::string(), "Replay configuration"));
  story->SetCurrentStoryElement(element);
  story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::Normal);
  return true;
}

void UnlocksEngine::ExitToMainMenu() { EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)); }

}  // namespace Velmora::UI
