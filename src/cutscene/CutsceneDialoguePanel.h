// A plain panel for the conversations of a cutscene until the game's dialogue stage joins the
// cutscene scene: it becomes the UI of the scene's dialogue runtime, shows each line as
// "Speaker: text" on its label, moves on when its button is pressed, and reports the end of every
// conversation on the bus as IDialogueEnded(title) (logging "Conversation ended"), which is what
// lets a paused timeline go on.
//
// Scene fields: "dialogueSystem" (DialogueSystemController), "line" (Text), "panel" (the object shown
// while a conversation runs). Scene method: "Continue" (for the panel's button).
#pragma once

#include <string>

#include "host/dialogue/DialogueSystemController.h"
#include "host/dialogue/DialogueUI.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/ui/Text.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Cutscene {

class CutsceneDialoguePanel : public Host::DialogueUI {
 public:
  static void Describe(Host::ComponentSchema<CutsceneDialoguePanel>& s);

  Host::Handle<Host::DialogueSystemController> dialogueSystem;
  Host::Handle<Host::Text> line;
  Host::Handle<Host::GameObject> panel;

  const std::string& ShownLine() const { return shown_; }

  void Start() override;
  void OnDestroy() override;
  void Open() override;
  void Close() override;
  void ShowSubtitle(const Host::Subtitle* subtitle) override;
  void Continue() { OnContinue(); }

 private:
  void OnConversationEnded(const std::string& title);

  Host::Handle<Host::DialogueSystemController> listened_;
  std::string shown_;
};

}  // namespace Velmora::Cutscene
