/*
 * Runs a fact scene from loading to leaving. StartEngine moves out of the previous engine, waits,
 * brings up the dialogue engine and loads the scene; InitGame then adds the facts database and
 * listens for the end of a conversation, and StartGame makes the engine available. The end of a
 * conversation leads to GoBack, which switches to the stored return specs. The stopping_ flag is
 * shared by start, stop and listener, so that a stop under way blocks later steps.
 */
#include "extras/TolvennFactEngine.h"

#include "audio/AudioConfig.h"
#include "dialogue/DialogueEngine.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueUIType.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "host/resources/Resources.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;

[[maybe_unused]] const bool registered = [] {
  EngineRegistry::RegisterEngine(EngineType::TolvennFact, [](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
    auto fact = std::dynamic_pointer_cast<Transition::TolvennFactEngineSpecs>(specs);
    // A fact scene needs somewhere to return to, so specs of another type or without a return
    // record build no engine.
    if (!fact || !fact->EngineSpecsToReturnTo) return nullptr;
    return std::make_shared<TolvennFactEngine>(fact);
  });
  return true;
}();
}  // namespace

TolvennFactEngine::TolvennFactEngine(std::shared_ptr<const Transition::TolvennFactEngineSpecs> specs) : specs_(std::move(specs)) {
  defaultScene = specs_->SceneName;
  SetLoadingSceneData(specs_->LoadingSceneData);
  if (!specs_->AwarenessItem.audioConfig.empty())
    audioConfig = Host::Resources::Load<Audio::AudioConfig>(specs_->AwarenessItem.audioConfig);
}

TolvennFactEngine::~TolvennFactEngine() { StopListening(); }

TolvennFactEngine* TolvennFactEngine::Current() { return EngineSwitcher::GetCurrentEngine<TolvennFactEngine>().get(); }

Host::Routine TolvennFactEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) {
  // Held in the coroutine's frame, this reference keeps the engine alive while the routine is
  // suspended.
  auto self = shared_from_this();
  InitAudio();
  SetAvailable(false);
  Host::Routine transition = TransitionFromCurrentEngineOrScene(std::move(currentEngine));
  co_yield transition;
  if (setNewCurrentEngine) setNewCurrentEngine(self);
  WaitTimer timer(LoadingWaitTimeInSec);
  timer.Start();
  Host::Routine wait = timer.WaitForEnd();
  co_yield wait;
  Host::Routine dialogue = CreateAndStartSecondaryEngineIfNull(dialogueEngine_);
  co_yield dialogue;
  Host::Routine scene = LoadDefaultScene();
  co_yield scene;
  // A stop may have begun during the yields above; leaving here keeps the database and the
  // listener from being added after it.
  if (stopping_) co_return;
  InitGame();
  StartMusic();
  // The callback can run after the engine is gone, so it holds only a weak reference. The lock
  // must be tested before stopping_, which is read through the raw this.
  EngineSupport::FinishTransition(EngineSupport::TransitionTypeOf(LoadingSceneData().get()),
                                  Host::Action([weak = std::weak_ptr<IEngine>(self), this] {
                                    if (weak.lock() && !stopping_) StartGame();
                                  }));
}

void TolvennFactEngine::InitGame() {
  PrimaryEngine::InitGame();
  if (Host::DialogueManager* runtime = Host::DialogueManager::Current(); runtime && specs_->FactsDialogueDatabase) {
    runtime->AddDatabase(specs_->FactsDialogueDatabase);
    // Remembered so that StopGame removes the database only if this engine added it.
    databaseAdded_ = true;
  } else {
    Host::Log::Error("The fact scene has no dialogue runtime or no facts database; its conversation cannot play.");
  }
  if (Bus::IsCommandRegistered<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>())
    Bus::Command<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>(Dialogue::DialogueUIType::Standard);
  // Guards against a second registration, which would call OnDestroy's counterpart for dialogue
  // ends twice.
  if (!listening_) {
    Bus::RegisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &TolvennFactEngine::OnDialogueEnded});
    listening_ = true;
  }
}

void TolvennFactEngine::StartGame() {
  PrimaryEngine::StartGame();
  SetAvailable(true);
  // Acts on a conversation that ended during the base StartGame call, when a switch was not yet
  // possible.
  if (leaveWhenAvailable_) GoBack();
}

Host::Routine TolvennFactEngine::StopEngine() {
  auto self = shared_from_this();
  // The dialogue engine's stop ends a running conversation; that end must not ask for a second
  // switch away from a screen that is already leaving.
  stopping_ = true;
  StopListening();
  Host::Routine stop = PrimaryEngine::StopEngine();
  co_yield stop;
}

void TolvennFactEngine::StopGame() {
  PrimaryEngine::StopGame();
  StopListening();
  if (Host::DialogueManager* runtime = Host::DialogueManager::Current(); runtime && databaseAdded_) {
    // Mended: the database was taken away under a conversation that might still run, whose next
    // line then looked its entries up in a database no longer there. The conversation stops first.
    if (runtime->IsConversationActive()) runtime->StopConversation();
    runtime->RemoveDatabase(specs_->FactsDialogueDatabase);
  }
  databaseAdded_ = false;
}

void TolvennFactEngine::StopListening() {
  // Called from StopEngine, StopGame and the destructor; the flag makes every call after the first
  // do nothing.
  if (!listening_) return;
  listening_ = false;
  Bus::DeregisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &TolvennFactEngine::OnDialogueEnded});
}

bool TolvennFactEngine::GoBack() { return EngineSwitcher::SwitchEngines(specs_->EngineSpecsToReturnTo); }

void TolvennFactEngine::OnDialogueEnded(std::string /*conversationName*/) {
  if (stopping_) return;
  // A conversation that cannot start ends inside the Start broadcast, before the engine is available
  // and may switch; the scene is left as soon as it is.
  if (!IsAvailable()) {
    // Only noted here; StartGame reads it right after SetAvailable(true).
    leaveWhenAvailable_ = true;
    return;
  }
  GoBack();
}

}  // namespace Velmora::UI
