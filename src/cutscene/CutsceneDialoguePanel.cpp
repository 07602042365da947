/*
 * Connects the scene's dialogue runtime to a simple panel and to the bus. Start installs the panel
 * as the runtime's UI and subscribes to the end of conversations; after that Open, Close and
 * ShowSubtitle change what is visible, and OnConversationEnded passes the title on as a broadcast.
 */
#include "cutscene/CutsceneDialoguePanel.h"

#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Cutscene {

void CutsceneDialoguePanel::Describe(Host::ComponentSchema<CutsceneDialoguePanel>& s) {
  s.Field("dialogueSystem", &CutsceneDialoguePanel::dialogueSystem)
      .Field("line", &CutsceneDialoguePanel::line)
      .Field("panel", &CutsceneDialoguePanel::panel);
  s.Method("Continue", &CutsceneDialoguePanel::Continue);
}

// At Start, once every object of the scene is awake: the runtime exists by then.
void CutsceneDialoguePanel::Start() {
  Host::DialogueSystemController* system = dialogueSystem.Get();
  if (!system) {
    Host::Log::ErrorFormat("{0} has no dialogue system to show.", name());
    return;
  }
  system->Runtime().UseDialogueUI(Host::Handle<Host::DialogueUI>(this));
  system->Runtime().conversationEnded.AddListener({this, &CutsceneDialoguePanel::OnConversationEnded});
  // Remembers the system actually subscribed to, so OnDestroy unsubscribes from that one even if
  // the scene field changes. It stays empty when Start returned early.
  listened_ = dialogueSystem;
  // Hidden until Open() shows it.
  if (Host::GameObject* shownPanel = panel.Get()) shownPanel->SetActive(false);
}

void CutsceneDialoguePanel::OnDestroy() {
  if (Host::DialogueSystemController* system = listened_.Get())
    system->Runtime().conversationEnded.RemoveListener({this, &CutsceneDialoguePanel::OnConversationEnded});
}

void CutsceneDialoguePanel::Open() {
  if (Host::GameObject* shownPanel = panel.Get()) shownPanel->SetActive(true);
}

void CutsceneDialoguePanel::Close() {
  if (Host::GameObject* shownPanel = panel.Get()) shownPanel->SetActive(false);
}

void CutsceneDialoguePanel::ShowSubtitle(const Host::Subtitle* subtitle) {
  // A null subtitle or one without text clears the line. Otherwise speaker "Guide" with text
  // "Hello" gives "Guide: Hello", which is stored even when there is no label to show it.
  shown_ = !subtitle || subtitle->formattedText.empty()
               ? std::string()
               : subtitle->speakerInfo.displayName + ": " + subtitle->formattedText;
  if (Host::Text* label = line.Get()) label->text = shown_;
}

void CutsceneDialoguePanel::OnConversationEnded(const std::string& title) {
  Host::Log::Info("Conversation ended");
  // CutsceneController listens for this broadcast and resumes its primary timeline.
  GrandCentralDispatch::Broadcast<Dialogue::IDialogueEnded, std::string>(title);
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::CutsceneDialoguePanel)
