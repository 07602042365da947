// Repeats the dialogue runtime's conversation events on the bus: IDialogueStarted(actor), then per
// line IActorSpeaking(speaker) and IConversationLine(line), and IDialogueEnded(title) at the end.
//
// It listens to the runtime of the DialogueSystemController on its own object while it is enabled.
// The end carries the title the runtime ends with: when a second conversation replaces a running
// one, the first ends under its own title.
#pragma once

#include <string>

#include "host/dialogue/ConversationState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
class DialogueSystemController;
class Transform;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class DialogueEventRelayer : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<DialogueEventRelayer>& s);

  void OnEnable() override;
  void OnDisable() override;

  void OnConversationStarted(Host::Transform* actor);
  void OnConversationLine(const Host::Subtitle& line);
  void OnConversationEnd(const std::string& title);

 private:
  Host::Handle<Host::DialogueSystemController> subscribed_;
};

}  // namespace Velmora::Dialogue
