#include "cutscene/CutsceneEngine.h"

#include "achievements/AchievementLoader.h"
#include "achievements/AchievementsKeys.h"
#include "analytics/AnalyticsKeys.h"
#include "audio/AudioConfig.h"
#include "cutscene/CutsceneKeys.h"
#include "dialogue/DialogueEngine.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueStats.h"
#include "framework/AsyncManager.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSwitcher.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "menus/MainMenuEngine.h"
#include "menus/SettingsEngine.h"
#include "story/StorylineManager.h"
#include "transition/LoadingSceneData.h"
#include "transition/LoadingSceneDataChoice.h"
#include "transition/UnlocksEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Cutscene {

using Bus = GrandCentralDispatch;

namespace {

const UI::PrequelGameConfig* ActivePrequelConfig() {
  if (!Bus::IsRequestRegistered<GameConfig>()) return nullptr;
  GameConfig* config = Bus::Request<GameConfig>();
  return config ? config->As<UI::PrequelGameConfig>() : nullptr;
}

void StartOnAsyncHost(Host::Routine routine) {
  if (AsyncManager* host = AsyncManager::Instance()) host->StartCoroutine(std::move(routine));
}

}  // namespace

CutsceneEngine::CutsceneEngine(std::shared_ptr<Transition::CutsceneEngineSpecs> specs) : _specs(std::move(specs)) {
  defaultScene = _specs ? _specs->SceneName : "Cutscene - Common";
  _gameConfig = ActivePrequelConfig();
  const Cutscene* cutscene = CurrentCutscene();
  if (!cutscene) return;
  if (!cutscene->audioConfig.empty()) audioConfig = Host::Resources::Load<Audio::AudioConfig>(cutscene->audioConfig);
  const bool useTravel = _gameConfig && _gameConfig->puzzleUIConfigs.useTravelLoadingScene;
  SetLoadingSceneData(Transition::LoadingSceneDataChoice::Choose(cutscene->loadingSceneData, cutscene->overrideLoadingSceneData, useTravel));
}

CutsceneEngine::~CutsceneEngine() {
  UnsubscribeCutsceneScene();
  if (listensForEnd_) Bus::DeregisterBroadcastListener<ICutsceneEnded>({this, &CutsceneEngine::OnCutsceneEnded});
  if (servesLoadingData_) Bus::DeregisterRequest<Transition::LoadingSceneData, const Transition::LoadingSceneData*>();
}

Host::Routine CutsceneEngine::StartEngine(std::shared_ptr<IEngine> previousEngine, NewCurrentEngine setNewCurrentEngine) {
  auto self = shared_from_this();
  InitAudio();
  if (!servesLoadingData_) {
    Bus::RegisterRequest<Transition::LoadingSceneData, const Transition::LoadingSceneData*>({this, &CutsceneEngine::LoadingSceneDataRequest});
    servesLoadingData_ = true;
  }
  SetAvailable(false);
  // Every awaited value is a named local: g++ 12 can destroy a temporary of a co_yield expression twice.
  Host::Routine transition = TransitionFromCurrentEngineOrScene(std::move(previousEngine));
  co_yield transition;
  WaitTimer timer(DetermineTransitionWaitTime());
  timer.Start();
  if (setNewCurrentEngine) setNewCurrentEngine(self);
  if (!_dialogueEngine) {
    _dialogueEngine = std::make_shared<Dialogue::DialogueEngine>();
    loadedEngines.push_back(_dialogueEngine);
    Host::Routine dialogueStart = _dialogueEngine->StartEngine(self, NewCurrentEngine());
    co_yield dialogueStart;
  }
  Host::Routine common = LoadDefaultScene();
  co_yield common;
  const Cutscene* cutscene = CurrentCutscene();
  if (cutscene && !cutscene->cutsceneScene.empty()) {
    if (auto* world = Host::World::TryCurrent(); world && !cutsceneSceneWorld_) {
      cutsceneSceneWorld_ = world;
      world->sceneLoaded.AddListener({this, &CutsceneEngine::OnCutsceneSceneLoaded});
    }
    Host::Routine own = EngineSupport::LoadSceneAdditive(cutscene->cutsceneScene);
    co_yield own;
    UnsubscribeCutsceneScene();
  } else {
    Host::Log::Error("The cutscene names no scene; nothing plays.");
  }
  InitGame();
  Host::Routine waitForTimer = timer.WaitForEnd();
  co_yield waitForTimer;
  if (stopping_) co_return;
  if (Bus::IsCommandRegistered<IPlayCutscene>()) {
    Bus::Command<IPlayCutscene>();
  } else {
    // Mended: a cutscene whose scene did not load (missing, or refused for a broken field) asked a
    // controller that was not there and then waited for an end that could never come; the story
    // stood still for good. It is skipped: its end is taken once the loading screen has gone.
    Host::Log::WarningFormat("Cutscene '{0}' cannot play: {1}. It is skipped and the story goes on.",
                             cutscene ? cutscene->nameId : std::string(), WhyItCannotPlay());
    endRequested_ = true;
  }
  StartMusic();
  std::weak_ptr<IEngine> weak = self;
  EngineSupport::FinishTransition(EngineSupport::TransitionTypeOf(LoadingSceneData().get()), Host::Action([weak, this] {
                                    if (weak.lock() && !stopping_) StartGame();
                                  }));
}

std::string CutsceneEngine::WhyItCannotPlay() const {
  const Cutscene* cutscene = CurrentCutscene();
  if (!cutscene || cutscene->cutsceneScene.empty()) return "it names no scene";
  if (!cutsceneSceneLoaded_) return "its scene '" + cutscene->cutsceneScene + "' could not be loaded";
  return "its scene '" + cutscene->cutsceneScene + "' has no cutscene controller";
}

void CutsceneEngine::OnCutsceneSceneLoaded(Host::Scene scene, Host::LoadSceneMode /*mode*/) {
  const Cutscene* cutscene = CurrentCutscene();
  if (!cutscene || scene.name() != cutscene->cutsceneScene) return;
  UnsubscribeCutsceneScene();
  loadedScenes.push_back(scene);
  cutsceneSceneLoaded_ = true;
}

void CutsceneEngine::UnsubscribeCutsceneScene() {
  if (cutsceneSceneWorld_ && cutsceneSceneWorld_ == Host::World::TryCurrent())
    cutsceneSceneWorld_->sceneLoaded.RemoveListener({this, &CutsceneEngine::OnCutsceneSceneLoaded});
  cutsceneSceneWorld_ = nullptr;
}

void CutsceneEngine::InitGame() {
  if (!listensForEnd_) {
    Bus::RegisterBroadcastListener<ICutsceneEnded>({this, &CutsceneEngine::OnCutsceneEnded});
    listensForEnd_ = true;
  }
  PrimaryEngine::InitGame();
}

void CutsceneEngine::StartGame() {
  Bus::Broadcast<Dialogue::IBeginDialogueStatTracking>();
  PrimaryEngine::StartGame();
  SetAvailable(true);
  if (endRequested_ && !ended_) EndCutscene();
}

void CutsceneEngine::StopGame() {
  if (listensForEnd_) {
    Bus::DeregisterBroadcastListener<ICutsceneEnded>({this, &CutsceneEngine::OnCutsceneEnded});
    listensForEnd_ = false;
  }
  PrimaryEngine::StopGame();
}

void CutsceneEngine::OnCutsceneEnded() {
  // Mended: a jump back over the end clip entered it again, unlocking and switching twice; and an
  // end reached while the loading screen was still up asked a storyline that refuses while the
  // engine is unavailable, so the story stood still. The end is taken once, when the engine is
  // available.
  if (ended_ || stopping_) return;
  endRequested_ = true;
  if (IsAvailable()) EndCutscene();
}

void CutsceneEngine::EndCutscene() {
  ended_ = true;
  const Cutscene* cutscene = CurrentCutscene();
  const bool unlock = !_gameConfig || _gameConfig->gameFlowConfigs.unlockAchievements;
  if (unlock && cutscene && !cutscene->achievements.empty()) {
    Achievements::AchievementList earned;
    for (const auto& achievement : Achievements::AchievementLoader::LoadList(cutscene->achievements, cutscene->nameId))
      if (achievement->RequirementsMet()) earned.push_back(achievement);
    if (!earned.empty()) {
      if (Bus::IsCommandRegistered<Achievements::IUnlockAchievements, Achievements::AchievementList, bool>())
        Bus::Command<Achievements::IUnlockAchievements, Achievements::AchievementList, bool>(earned, true);
      else
        Host::Log::Warning("No achievement handler runs; the cutscene's achievements stay locked.");
    }
  }
  const auto progression = _gameConfig ? _gameConfig->cutsceneConfigs.cutsceneProgression : UI::CutsceneProgression::Continue;
  if (progression == UI::CutsceneProgression::Unlocks) {
    EngineSwitcher::SwitchEngines(std::make_shared<Transition::UnlocksEngineSpecs>(nullptr, UI::UnlockType::Story));
  } else if (auto* story = Story::StorylineManager::Instance()) {
    story->AdvanceToNextStoryElement();
  } else {
    Host::Log::Warning("No storyline to continue after the cutscene.");
  }
}

Host::Routine CutsceneEngine::StopEngine() {
  auto self = shared_from_this();
  stopping_ = true;
  if (servesLoadingData_) Bus::DeregisterRequest<Transition::LoadingSceneData, const Transition::LoadingSceneData*>();
  servesLoadingData_ = false;
  Host::Routine baseStop = PrimaryEngine::StopEngine();
  co_yield baseStop;
  // Mended: the statistics were asked for whether or not a dialogue bridge serves them, which threw
  // inside the stop; without one the cutscene reports none.
  Dialogue::DialogueStats* stats = nullptr;
  if (Bus::IsRequestRegistered<Dialogue::IDialogueStats, Dialogue::DialogueStats*>())
    stats = Bus::Request<Dialogue::IDialogueStats, Dialogue::DialogueStats*>();
  else
    Host::Log::Error("No dialogue statistics to report for the cutscene.");
  Bus::Broadcast<IEndedDialogue, Cutscene*, Dialogue::DialogueStats*>(const_cast<Cutscene*>(CurrentCutscene()), stats);
}

void CutsceneEngine::PauseGame() { StartOnAsyncHost(PauseRoutine(weak_from_this())); }

void CutsceneEngine::ResumeGame() {
  // Mended: a resume without a settings engine used to stop none; it is ignored.
  if (!_settingsEngine) return;
  StartOnAsyncHost(ResumeRoutine(weak_from_this()));
}

Host::Routine CutsceneEngine::PauseRoutine(std::weak_ptr<IEngine> weak) {
  if (weak.expired() || stopping_) co_return;
  auto self = weak.lock();
  PrimaryEngine::PauseGame();
  if (_dialogueEngine) _dialogueEngine->PauseGame();
  // Mended: every pause made a new settings engine; a second pause keeps the one that runs.
  Host::Routine settings = CreateAndStartSecondaryEngineIfNull(_settingsEngine);
  co_yield settings;
}

Host::Routine CutsceneEngine::ResumeRoutine(std::weak_ptr<IEngine> weak) {
  if (weak.expired() || stopping_) co_return;
  auto self = weak.lock();
  auto settings = _settingsEngine;
  if (!settings) co_return;
  Host::Routine stop = settings->StopEngine();
  co_yield stop;
  std::erase(loadedEngines, std::static_pointer_cast<IEngine>(settings));
  if (_settingsEngine == settings) _settingsEngine.reset();
  if (weak.expired() || stopping_) co_return;
  if (_dialogueEngine) _dialogueEngine->ResumeGame();
  PrimaryEngine::ResumeGame();
}

bool CutsceneEngine::RegisterWithFactory() {
  EngineRegistry::RegisterEngine(EngineType::Cutscene, [](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
    auto cutscene = std::dynamic_pointer_cast<Transition::CutsceneEngineSpecs>(specs);
    if (!cutscene || !cutscene->Cutscene) return nullptr;
    return std::make_shared<CutsceneEngine>(cutscene);
  });
  // The main menu names the cutscene the player came from.
  UI::MainMenuEngine::Bindings().cutsceneOf = [](const IEngine& engine) -> const Story::StoryElement* {
    const auto* cutscene = dynamic_cast<const CutsceneEngine*>(&engine);
    return cutscene ? cutscene->CurrentCutscene() : nullptr;
  };
  return true;
}

namespace {
// The factory knows the cutscene engine from the moment the game's library is loaded.
const bool registered = CutsceneEngine::RegisterWithFactory();
}  // namespace

}  // namespace Velmora::Cutscene
