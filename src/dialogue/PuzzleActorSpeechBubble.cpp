/*
 * Resolves an actor name to a scene object and raises the open request again with that object as
 * its target. Both broadcasts use the key IOpenSpeechBubble and differ in their argument types, so
 * the relay listens to the named form and does not receive its own output. A request that cannot
 * be resolved is logged and goes no further.
 */
#include "dialogue/PuzzleActorSpeechBubble.h"

#include "dialogue/PuzzleActor.h"
#include "dialogue/SpeechBubbleKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

void PuzzleActorSpeechBubble::Awake() {
  registered_ = true;
  Bus::RegisterBroadcastListener<IOpenSpeechBubble, std::string, SpeechBubbleOpenParameters>(
      {this, &PuzzleActorSpeechBubble::ConvertEvent});
}

void PuzzleActorSpeechBubble::OnDestroy() {
  // Without a prior Awake there is no listener to remove, and clearing the flag makes a second
  // call do nothing.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<IOpenSpeechBubble, std::string, SpeechBubbleOpenParameters>(
      {this, &PuzzleActorSpeechBubble::ConvertEvent});
}

void PuzzleActorSpeechBubble::ConvertEvent(std::string actorName, SpeechBubbleOpenParameters parameters) {
  Dialogue::PuzzleActor* actor = nullptr;
  // When several actors share the name, the first in the tracker's order wins.
  for (Dialogue::PuzzleActor* candidate : InstancesTracker<Dialogue::PuzzleActor>::Instances())
    if (candidate->actorName == actorName) {
      actor = candidate;
      break;
    }
  if (!actor) {
    Host::Log::ErrorFormat("Could not find target object for actor speech bubble: name ({0}), direction ({1}), text ({2})",
                           actorName, ToText(parameters.direction), parameters.content);
    return;
  }
  auto* placement = actor->gameObject()->GetComponentInChildren<Host::IsoTransform>();
  if (!placement) {
    Host::Log::ErrorFormat("Could not find iso transform for actor speech bubble: name ({0}), direction ({1}), text ({2})",
                           actorName, ToText(parameters.direction), parameters.content);
    return;
  }
  // The parameters arrived by value, so the target is set on this copy; direction and content pass
  // on as received.
  parameters.target = Host::Handle<Host::GameObject>(placement->gameObject());
  Bus::Broadcast<IOpenSpeechBubble, SpeechBubbleOpenParameters>(parameters);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzleActorSpeechBubble)
