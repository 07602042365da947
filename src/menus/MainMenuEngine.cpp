/*
 * Runs the main menu from taking over the previous engine to handing the player to the story or
 * the extras. StartEngine loads the scene behind the transition and keeps the menu blocked until
 * StartGame. The active save feeds the audio settings, the story progress and the rating counters,
 * so the player's real save has to be back in place before any of them is read. Pause and resume
 * run as routines on AsyncManager and swap the menu for the settings engine, whose pointer doubles
 * as the paused mark.
 */
#include "menus/MainMenuEngine.h"

#include "analytics/AnalyticsKeys.h"
#include "audio/AudioConfig.h"
#include "audio/MusicSequencer.h"
#include "audio/SoundManager.h"
#include "framework/AsyncManager.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSwitcher.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioMixer.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "menus/MainMenuController.h"
#include "menus/SettingsEngine.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleStoryElement.h"
#include "services/IGameService.h"
#include "story/StorylineManager.h"
#include "transition/LoadingSceneDataChoice.h"
#include "transition/MainMenuEngineSpecs.h"
#include "transition/UnlocksEngineSpecs.h"
#include "ui/config/KeptGameConfigs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;

GameConfig* ItemConfig(const MainMenuItem& item) { return KeptGameConfig(item.config, "Main menu item configuration"); }

// The one builder of the menu for the engine factory, from the moment the game's library is loaded.
[[maybe_unused]] const bool registered = [] {
  EngineRegistry::RegisterEngine(EngineType::MainMenu, [](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
    auto menu = std::dynamic_pointer_cast<Transition::MainMenuEngineSpecs>(specs);
    return menu ? std::make_shared<MainMenuEngine>(menu) : nullptr;
  });
  return true;
}();
}  // namespace

// The function-local static is built on first use, so a hook can be bound even during another
// file's static initialisation.
MainMenuEngine::Hooks& MainMenuEngine::Bindings() {
  static Hooks hooks;
  return hooks;
}

// A puzzle engine is recognised first, and the cutscene hook is asked about the other engines. An
// unbound hook gives null, like a missing engine.
Story::StoryElement* MainMenuEngine::ElementPlayedBy(const IEngine* engine) {
  if (!engine) return nullptr;
  // The broadcast hands out a mutable element, as the puzzle's own request does.
  if (const auto* puzzle = dynamic_cast<const Puzzle::PuzzleEngine*>(engine))
    return const_cast<Puzzle::PuzzleStoryElement*>(puzzle->CurrentPuzzle());
  if (Bindings().cutsceneOf) return const_cast<Story::StoryElement*>(Bindings().cutsceneOf(*engine));
  return nullptr;
}

MainMenuEngine::MainMenuEngine(std::shared_ptr<const Transition::MainMenuEngineSpecs> specs) : specs_(std::move(specs)) {
  defaultScene = specs_->SceneName;
  const auto* main = MainConfig();
  // Mended: the configuration's menu music was never read, so the menu started silent.
  if (main && !main->mainMenuAudioConfig.empty()) {
    // Checked before loading, so a wrong path costs a warning and the music but not the menu.
    if (Host::Resources::Exists(main->mainMenuAudioConfig))
      audioConfig = Host::Resources::Load<Audio::AudioConfig>(main->mainMenuAudioConfig);
    else
      Host::Log::WarningFormat("The main menu's audio configuration {0} does not exist; the menu plays no music.", main->mainMenuAudioConfig);
  }
  SetLoadingSceneData(Transition::LoadingSceneDataChoice::Choose(specs_->LoadingSceneData, {},
                                                                  main && main->puzzleUIConfigs.useTravelLoadingScene));
}

const PrequelGameConfig* MainMenuEngine::MainConfig() { return MainPrequelConfig(); }

std::shared_ptr<TolvennsPuzzleGameSave> MainMenuEngine::ActiveSave() { return SharedActiveGameSave(); }

// Null outside the time between the controller's Awake and OnDestroy, so callers test the result.
MainMenuController* MainMenuEngine::Menu() {
  return Bus::IsRequestRegistered<MainMenuController, MainMenuController*>() ? Bus::Request<MainMenuController, MainMenuController*>()
                                                                            : nullptr;
}

// A story state with an empty chapter counts as not started, which hides Continue and lets New
// Game start without a question.
bool MainMenuEngine::HasStartedStoryline() const {
  const auto save = ActiveSave();
  return save && save->storyState && !save->storyState->currentChapter.empty();
}

// Position 0 already counts: 0 gives true, -1 gives false.
bool MainMenuEngine::HasUnlockedExtras() const {
  const auto save = ActiveSave();
  auto* story = Story::StorylineManager::Instance();
  return save && story && story->GetFurthestComperableStoryPosition(*save) >= 0;
}

bool MainMenuEngine::HasExtrasScreen() { return EngineRegistry::IsRegistered(EngineType::Unlocks); }

Host::Routine MainMenuEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) {
  // Held in the coroutine's frame, this keeps the engine alive across the suspensions below.
  auto self = shared_from_this();
  // Mended: the menu asked the bus for the current puzzle, which the puzzle engine's stop had already
  // withdrawn, so the menu never named where the player came from; it asks the engine it replaces.
  Story::StoryElement* from = ElementPlayedBy(currentEngine.get());
  // Mended: a chapter replay puts the real save aside; the menu brings it back, so Continue, New Game
  // and the settings act on the player's own save and persist, not on the replay's throw-away copy.
  if (auto* saves = PersistentStateManager::Instance()) saves->EnsureRealGameService();
  // Comes after the real save is restored, so the volumes are the player's own and not those of a
  // replay's copy.
  InitAudio();
  SetAvailable(false);
  // Moves currentEngine away, which is why the element it played was read beforehand.
  co_yield TransitionFromCurrentEngineOrScene(std::move(currentEngine));
  // Started before the scene loads, so loading counts towards the wait: with a wait of 2 s and 1.5
  // s of loading, about 0.5 s remains.
  WaitTimer timer(DetermineTransitionWaitTime());
  timer.Start();
  // Must precede InitGame, because the menu's layout asks the switcher for the current engine.
  if (setNewCurrentEngine) setNewCurrentEngine(self);
  co_yield LoadDefaultScene();
  InitGame();
  co_yield timer.WaitForEnd();
  StartMusic();
  EngineSupport::FinishTransition(EngineSupport::TransitionTypeOf(LoadingSceneData().get()),
                                  Host::Action([weak = std::weak_ptr<IEngine>(self), this] {
                                    // The action can outlive this routine and its hold on the
                                    // engine, so it checks the weak pointer before touching this.
                                    if (weak.lock()) StartGame();
                                  }));
  Bus::Broadcast<IEnteredMainMenu, Story::StoryElement*>(from);
}

// The base goes first and the saved values are laid over its result. Without a save or player
// settings, the base's audio setup stands.
void MainMenuEngine::InitAudio() {
  PrimaryEngine::InitAudio();
  const auto save = ActiveSave();
  if (!save || !save->playerSettings) return;
  const PlayerSettings& settings = *save->playerSettings;
  if (auto* sound = Audio::SoundManager::Instance()) sound->SetAmbientPlaylistVolume(settings.ambientVolume, 0);
  Host::AudioMixer::SetMasterVolume(settings.masterVolume);
  Host::AudioMixer::SetPlaylistMasterVolume(settings.masterVolume);
  Audio::MusicSequencer::Instance().SetVolume(settings.musicVolume);
  Audio::MusicSequencer::Instance().SetMuted(settings.mute);
  Host::AudioMixer::SetMixerMuted(settings.mute);
}

void MainMenuEngine::InitGame() {
  PrimaryEngine::InitGame();
  if (const auto save = ActiveSave(); save && save->playerSettings) Host::AudioMixer::SetMixerMuted(save->playerSettings->mute);
  // Holds off presses while the loading screen is still up; StartGame lifts the block.
  if (auto* menu = Menu()) menu->SetBlocking(true);
}

void MainMenuEngine::StartGame() {
  PrimaryEngine::StartGame();
  SetAvailable(true);
  if (auto* menu = Menu()) menu->SetBlocking(false);
  AskForRatingOnce();
}

// With one playthrough and one request delivered, the menu asks and the counter becomes 2, so the
// next visit returns early. At 0 delivered it does not ask either.
void MainMenuEngine::AskForRatingOnce() {
  const auto save = ActiveSave();
  if (!save || !save->crossStoryState) return;
  // The first prompt is the level script's (counter 0 -> 1); the menu asks the second and last.
  if (save->crossStoryState->numPlaythroughs <= 0 || save->crossStoryState->numRateRequestsDelivered != 1) return;
  if (Bus::IsRequestRegistered<IGameService>())
    if (IGameService* service = Bus::Request<IGameService>()) service->RateGame();
  // Counted and saved even when no game service is registered.
  ++save->crossStoryState->numRateRequestsDelivered;
  SaveActiveGameSave();
}

void MainMenuEngine::StopGame() { PrimaryEngine::StopGame(); }

void MainMenuEngine::PauseGame() {
  if (auto* host = AsyncManager::Instance()) host->StartCoroutine(PauseRoutine());
}

void MainMenuEngine::ResumeGame() {
  // Mended: a resume without an open settings panel (no screen sends one) is ignored.
  if (!settingsEngine_) return;
  if (auto* host = AsyncManager::Instance()) host->StartCoroutine(ResumeRoutine());
}

// The settings engine is created after the menu has hidden, so IsPaused still answers false during
// the hide animation.
Host::Routine MainMenuEngine::PauseRoutine() {
  auto self = shared_from_this();
  PrimaryEngine::PauseGame();
  if (auto* menu = Menu()) co_yield menu->Hide();
  co_yield CreateAndStartSecondaryEngineIfNull(settingsEngine_);
}

Host::Routine MainMenuEngine::ResumeRoutine() {
  auto self = shared_from_this();
  // The local copy keeps the settings engine alive through its own stop, and lets the check below
  // tell whether the member still points to the same one.
  auto settings = settingsEngine_;
  if (!settings) co_return;
  co_yield settings->StopEngine();
  std::erase(loadedEngines, std::static_pointer_cast<IEngine>(settings));
  // A settings engine opened while this one was stopping is left in place.
  if (settingsEngine_ == settings) settingsEngine_.reset();
  if (auto* menu = Menu()) co_yield menu->Show();
  PrimaryEngine::ResumeGame();
}

// Has a side effect: the item's configuration becomes the active one, unless none is found, in
// which case the previous one stays. The returned pointer refers into the main configuration's
// list and is valid as long as that list is.
const MainMenuItem* MainMenuEngine::TakeFirstMenuItem() {
  const auto* main = MainConfig();
  // Mended: a configuration without menu items is an authoring fault, never an index out of range.
  if (!main || main->mainMenuItems.empty()) {
    Host::Log::Error("The game configuration lists no main menu items; there is no story to start.");
    return nullptr;
  }
  const MainMenuItem& item = main->mainMenuItems.front();
  if (GameConfig* config = ItemConfig(item)) Bus::Command<ISetActiveGameConfig, GameConfig*>(config);
  return &item;
}

void MainMenuEngine::ContinueStory() {
  auto* story = Story::StorylineManager::Instance();
  if (!story || !TakeFirstMenuItem()) return;
  // Runs after the item's configuration was made active, so the story resumes under it.
  story->InitializeFromSave();
  story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::FromSave);
}

// The starting element is looked up before the tokens or the story are touched, so a wrong item
// leaves the save as it was. The active configuration has changed by then.
void MainMenuEngine::StartNewGame() {
  auto* story = Story::StorylineManager::Instance();
  if (!story) return;
  const MainMenuItem* item = TakeFirstMenuItem();
  if (!item) return;
  const Story::StoryElement* start = Story::StorylineManager::FindStoryElement(item->startingStoryElement);
  if (!start) {
    Host::Log::ErrorFormat("The first main menu item's starting story element '{0}' is not in the storyline.",
                           item->startingStoryElement);
    return;
  }
  // Requested after TakeFirstMenuItem so that the token count comes from the item's configuration.
  // With 3 starting tokens the save is set to 3, whatever was left over; without a matching
  // configuration it is set to 0.
  const GameConfig* active = Bus::IsRequestRegistered<GameConfig>() ? Bus::Request<GameConfig>() : nullptr;
  const auto* config = active ? active->As<PrequelGameConfig>() : nullptr;
  if (const auto save = ActiveSave(); save && save->crossStoryState)
    save->crossStoryState->numFreeTokensRemaining = config ? config->hintConfigs.numStartingButterflyTokens : 0;
  story->InitializeFromSave();
  // Set after the save has been read, so that the new game begins at this element and not at the
  // saved position.
  story->SetCurrentStoryElement(start);
  story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::Normal);
}

// The menu hides its extras button in a build without that screen; this check covers a call that
// arrives by another way.
void MainMenuEngine::OpenUnlocks() {
  if (!HasExtrasScreen()) {
    Host::Log::Warning("The extras screen is not part of this build; staying in the main menu.");
    return;
  }
  EngineSwitcher::SwitchEngines(std::make_shared<Transition::UnlocksEngineSpecs>(nullptr, UnlockType::Facts));
}

}  // namespace Velmora::UI
