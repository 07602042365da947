/*
 * Connects the game's message bus to the dialogue runtime found on the same object. Bus handlers
 * live from Awake to OnDestroy, while the runtime's line and end events are followed just between
 * OnEnable and OnDisable. Shown lines update the counters and send hint and feedback ids out
 * again, and a pause takes the shown line off the active UI so that Resume can put it back.
 * Handlers that touch the counters rely on Awake having created them.
 */
#include "dialogue/DialogueSystemManager.h"

#include "dialogue/DialogueEngine.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/SpeechBubbleKeys.h"
#include "dialogue/SpeechBubblesDialogueUI.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueSystemController.h"
#include "host/dialogue/DialogueUI.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::DialogueSystemManager)

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

// The function-local static is built on the first call, so other code can assign the binding while
// static objects are still being initialised, in whatever order that happens. Callers get a
// reference and fill it in by assignment.
std::function<std::string()>& DialogueSystemManager::CurrentChapterDatabase() {
  static std::function<std::string()> binding;
  return binding;
}

void DialogueSystemManager::Describe(Host::ComponentSchema<DialogueSystemManager>& s) {
  s.Field("standardDialogueUI", &DialogueSystemManager::standardDialogueUI)
      .Field("speechBubbleUI", &DialogueSystemManager::speechBubbleUI);
}

// Looks the controller up on each call and gives null when the object has none, so callers test
// the result before using it. The pointer is borrowed from the controller.
Host::DialogueManager* DialogueSystemManager::Runtime() const {
  auto* controller = GetComponent<Host::DialogueSystemController>();
  return controller ? &controller->Runtime() : nullptr;
}

void DialogueSystemManager::Awake() {
  registered_ = true;
  Bus::RegisterCommand<ISetActiveDialogueUI, DialogueUIType>({this, &DialogueSystemManager::OnSetActiveDialogueUI});
  Bus::RegisterCommand<ISetSpeechBubbleDirection, SpeechBubbleDirection>({this, &DialogueSystemManager::OnSetSpeechBubbleDirection});
  Bus::RegisterBroadcastListener<IBeginDialogueStatTracking>({this, &DialogueSystemManager::OnBeginDialogueStatTracking});
  Bus::RegisterBroadcastListener<ISkippedDialogueLine>({this, &DialogueSystemManager::OnSkippedDialogueLine});
  Bus::RegisterBroadcastListener<DialogueEngine, GameState>({this, &DialogueSystemManager::OnGameStateEvent});
  Bus::RegisterRequest<IDialogueStats, DialogueStats*>({this, &DialogueSystemManager::ProvideStats});
  // The counters must exist before a line or statistics event arrives, because those handlers
  // dereference the pointer without a test.
  dialogueStats = std::make_unique<DialogueStats>();
  // The standard panel is the runtime's UI until told otherwise.
  OnSetActiveDialogueUI(DialogueUIType::Standard);
}

// Kept apart from the bus registrations: while the component is disabled, lines are neither
// counted nor searched for hints, yet bus commands still reach it.
void DialogueSystemManager::OnEnable() {
  if (Host::DialogueManager* runtime = Runtime()) {
    runtime->conversationLine.AddListener({this, &DialogueSystemManager::OnConversationLine});
    runtime->conversationEnded.AddListener({this, &DialogueSystemManager::OnConversationEnd});
  }
}

void DialogueSystemManager::OnDisable() {
  if (Host::DialogueManager* runtime = Runtime()) {
    // Removal names the same object and method pair that OnEnable added, so the two lists must be
    // changed together.
    runtime->conversationLine.RemoveListener({this, &DialogueSystemManager::OnConversationLine});
    runtime->conversationEnded.RemoveListener({this, &DialogueSystemManager::OnConversationEnd});
  }
}

void DialogueSystemManager::Start() {
  Host::DialogueManager* runtime = Runtime();
  const auto& binding = CurrentChapterDatabase();
  // Calling an empty std::function throws, so an unset binding is turned into an empty path, which
  // means that no database is to be added.
  const std::string path = binding ? binding() : std::string();
  if (!runtime || path.empty()) return;
  // Mended: the chapter's database was added at every start, a second copy beside the one the
  // runtime's own initial database (or an earlier start) had added. It is added once per runtime.
  if (runtime->masterDatabase().HasDatabaseNamed(path)) return;
  // A database that does not load is passed over, and the runtime keeps those it already has. A
  // loaded one is moved into the runtime, which then owns it.
  if (auto database = Host::DialogueDatabase::Load(path)) runtime->AddDatabase(std::move(database));
}

void DialogueSystemManager::OnDestroy() {
  // An instance that never ran Awake has registered nothing. The command and request removals
  // below name a message type but no handler, so this flag is what ties them to this instance's
  // own registrations.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<ISetActiveDialogueUI, DialogueUIType>();
  Bus::DeregisterCommand<ISetSpeechBubbleDirection, SpeechBubbleDirection>();
  Bus::DeregisterBroadcastListener<IBeginDialogueStatTracking>({this, &DialogueSystemManager::OnBeginDialogueStatTracking});
  Bus::DeregisterBroadcastListener<ISkippedDialogueLine>({this, &DialogueSystemManager::OnSkippedDialogueLine});
  Bus::DeregisterBroadcastListener<DialogueEngine, GameState>({this, &DialogueSystemManager::OnGameStateEvent});
  Bus::DeregisterRequest<IDialogueStats, DialogueStats*>();
}

void DialogueSystemManager::OnSetActiveDialogueUI(DialogueUIType type) {
  Host::DialogueManager* runtime = Runtime();
  if (!runtime) return;
  // Read before the switch, because the test at the end compares the UI being left with the one in
  // use afterwards.
  Host::DialogueUI* previous = runtime->ActiveDialogueUI();
  if (type == DialogueUIType::Standard) {
    Host::GameObject* object = standardDialogueUI.Get();
    // The standard UI is configured as a game object, so its component is looked up here, while
    // the bubble UI is already a handle to the UI itself. A missing object or component hands the
    // runtime an empty handle.
    Host::DialogueUI* ui = object ? object->GetComponent<StandardDialogueUI>() : nullptr;
    runtime->UseDialogueUI(Host::Handle<Host::DialogueUI>(ui));
  } else {
    runtime->UseDialogueUI(speechBubbleUI);
  }
  // Mended: nothing took the bubble away once its UI was left, so the last line's bubble stayed over
  // the board; it is parked when the runtime moves to another UI (and at every conversation's end).
  if (previous && previous == speechBubbleUI.Get() && runtime->ActiveDialogueUI() != previous)
    Bus::Broadcast<UI::ICloseSpeechBubble>();
}

void DialogueSystemManager::OnSetSpeechBubbleDirection(SpeechBubbleDirection direction) {
  // The cast gives null both for an empty handle and for a UI of another type, and the direction
  // is then ignored.
  if (auto* bubbles = dynamic_cast<SpeechBubblesDialogueUI*>(speechBubbleUI.Get())) bubbles->SetBubbleDirection(direction);
}

void DialogueSystemManager::OnBeginDialogueStatTracking() {
  // The counters are zeroed in place, not replaced, so a pointer already handed out by the
  // statistics request stays valid and reads the new counts.
  dialogueStats->numNodes = 0;
  dialogueStats->numNodesSkipped = 0;
}

void DialogueSystemManager::OnSkippedDialogueLine() { ++dialogueStats->numNodesSkipped; }

void DialogueSystemManager::OnConversationLine(const Host::Subtitle& line) {
  const Host::DialogueEntry* entry = line.dialogueEntry;
  if (!entry) return;
  // Just the count depends on text. An entry with empty text and a HintID field leaves numNodes as
  // it was but still broadcasts its hint, and one entry can send both a hint and a feedback id.
  if (!entry->text.empty()) ++dialogueStats->numNodes;
  if (const Host::DialogueField* hint = entry->FindField("HintID"))
    Bus::Broadcast<ITriggeredHint, std::string>(hint->value);
  if (const Host::DialogueField* feedback = entry->FindField("FeedbackID"))
    Bus::Broadcast<ITriggeredFeedback, std::string>(feedback->value);
}

void DialogueSystemManager::OnConversationEnd(const std::string&) {
  Host::DialogueManager* runtime = Runtime();
  // Clearing applies to the standard panel alone; with another UI active, or no runtime, the
  // handler leaves without doing anything.
  auto* standard = runtime ? dynamic_cast<StandardDialogueUI*>(runtime->ActiveDialogueUI()) : nullptr;
  if (!standard) return;
  Host::Log::Info("Conversation ended");
  standard->ShowSubtitle(nullptr);
}

void DialogueSystemManager::OnGameStateEvent(GameState state) {
  // States other than Pause and Resume are ignored.
  if (state == GameState::Pause) Pause();
  else if (state == GameState::Resume) Resume();
}

void DialogueSystemManager::Pause() {
  Host::DialogueManager* runtime = Runtime();
  Host::DialogueUI* ui = runtime ? runtime->ActiveDialogueUI() : nullptr;
  if (auto* standard = dynamic_cast<StandardDialogueUI*>(ui)) {
    // Visibility is noted before the hide command, so that Resume brings back a panel that was
    // showing and leaves one that was already hidden alone.
    showStandardDialogueOnResume = standard->NPCSubtitleVisible();
    if (showStandardDialogueOnResume) Bus::Command<IHideStandardDialogue>();
    return;
  }
  const Host::ConversationState* state = runtime ? runtime->CurrentConversationState() : nullptr;
  // The old copy is dropped first, so a pause outside a conversation leaves nothing for Resume to
  // show.
  subtitleOnPause.reset();
  if (state) subtitleOnPause = *state;
  if (subtitleOnPause && ui) ui->HideSubtitle(subtitleOnPause->subtitle);
}

void DialogueSystemManager::Resume() {
  Host::DialogueManager* runtime = Runtime();
  Host::DialogueUI* ui = runtime ? runtime->ActiveDialogueUI() : nullptr;
  if (dynamic_cast<StandardDialogueUI*>(ui)) {
    if (showStandardDialogueOnResume) Bus::Command<IShowStandardDialogue>();
    return;
  }
  // The UI gets a pointer into the member copy, not into a local, so the subtitle outlives this
  // call.
  if (subtitleOnPause && ui) ui->ShowSubtitle(&subtitleOnPause->subtitle);
}

}  // namespace Velmora::Dialogue
