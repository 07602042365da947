/*
 * Forwards three runtime events to the bus and keeps no conversation state of its own. OnEnable
 * finds the controller, remembers it and adds three listeners; OnDisable takes the same three off
 * the remembered controller.
 */
#include "dialogue/DialogueEventRelayer.h"

#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueSystemController.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::DialogueEventRelayer)

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

void DialogueEventRelayer::Describe(Host::ComponentSchema<DialogueEventRelayer>&) {}

void DialogueEventRelayer::OnEnable() {
  auto* controller = GetComponent<Host::DialogueSystemController>();
  if (!controller) {
    Host::Log::ErrorFormat("DialogueEventRelayer on {0} has no DialogueSystemController beside it; nothing is relayed.",
                           name());
    // Leaves subscribed_ empty, so the matching OnDisable has nothing to remove.
    return;
  }
  subscribed_ = Host::Handle<Host::DialogueSystemController>(controller);
  Host::DialogueManager& runtime = controller->Runtime();
  runtime.conversationStarted.AddListener({this, &DialogueEventRelayer::OnConversationStarted});
  runtime.conversationLine.AddListener({this, &DialogueEventRelayer::OnConversationLine});
  runtime.conversationEnded.AddListener({this, &DialogueEventRelayer::OnConversationEnd});
}

void DialogueEventRelayer::OnDisable() {
  // Empty when OnEnable found no controller or the controller is gone; there is then no runtime to
  // unsubscribe from.
  if (auto* controller = subscribed_.Get()) {
    Host::DialogueManager& runtime = controller->Runtime();
    runtime.conversationStarted.RemoveListener({this, &DialogueEventRelayer::OnConversationStarted});
    runtime.conversationLine.RemoveListener({this, &DialogueEventRelayer::OnConversationLine});
    runtime.conversationEnded.RemoveListener({this, &DialogueEventRelayer::OnConversationEnd});
  }
  subscribed_ = {};
}

void DialogueEventRelayer::OnConversationStarted(Host::Transform* actor) {
  Bus::Broadcast<IDialogueStarted, Host::Transform*>(actor);
}

// The second message carries the address of the caller's subtitle, known to be valid only during
// this call, so a listener that needs the line later must copy it.
void DialogueEventRelayer::OnConversationLine(const Host::Subtitle& line) {
  Bus::Broadcast<IActorSpeaking, Host::CharacterInfo>(line.speakerInfo);
  Bus::Broadcast<IConversationLine, const Host::Subtitle*>(&line);
}

// DialogueEngine::PlayDialogue broadcasts this same message for a conversation that cannot start,
// so one listener covers both outcomes.
void DialogueEventRelayer::OnConversationEnd(const std::string& title) {
  Bus::Broadcast<IDialogueEnded, std::string>(title);
}

}  // namespace Velmora::Dialogue
