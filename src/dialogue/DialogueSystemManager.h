// The game's glue on the dialogue runtime's object: which UI shows the lines, the current chapter's
// database, the line counters of the analytics, the "HintID" / "FeedbackID" broadcasts of shown
// lines, clearing the standard panel when a conversation ends, and hiding and showing the shown line
// while the dialogue engine is paused.
//
// Bus, from Awake until OnDestroy: Command<ISetActiveDialogueUI, DialogueUIType>,
// Command<ISetSpeechBubbleDirection, SpeechBubbleDirection>, Request<IDialogueStats,
// DialogueStats*>, the listeners of IBeginDialogueStatTracking, ISkippedDialogueLine and
// Broadcast<DialogueEngine, GameState>. It needs the DialogueSystemController on its own object.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogue/DialogueStats.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/SpeechBubbleDirection.h"
#include "framework/GameState.h"
#include "host/dialogue/ConversationState.h"
#include "host/objects/Component.h"
#include "host/dialogue/DialogueUI.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"

namespace Host {
class DialogueManager;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class DialogueSystemManager : public Host::Component {
 public:
  // The resource path of the current chapter's dialogue database ("" for none). The storyline sits
  // above this folder, so it fills the binding in when the game's library loads.
  static std::function<std::string()>& CurrentChapterDatabase();

  Host::Handle<Host::GameObject> standardDialogueUI;  // the object that carries the StandardDialogueUI
  Host::Handle<Host::DialogueUI> speechBubbleUI;      // the speech-bubble UI, when the scene has one

  static void Describe(Host::ComponentSchema<DialogueSystemManager>& s);

  DialogueStats* Stats() const { return dialogueStats.get(); }
  Host::DialogueManager* Runtime() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnConversationLine(const Host::Subtitle& line);
  void OnConversationEnd(const std::string& title);

  void OnSetActiveDialogueUI(DialogueUIType type);
  void OnSetSpeechBubbleDirection(SpeechBubbleDirection direction);
  void OnBeginDialogueStatTracking();
  void OnSkippedDialogueLine();
  void OnGameStateEvent(GameState state);
  void Pause();
  void Resume();

 private:
  DialogueStats* ProvideStats() { return dialogueStats.get(); }

  std::unique_ptr<DialogueStats> dialogueStats;
  // A copy of the state: it keeps its database, and so the line's entry, alive.
  std::optional<Host::ConversationState> subtitleOnPause;
  bool showStandardDialogueOnResume = false;
  bool registered_ = false;
};

}  // namespace Velmora::Dialogue
