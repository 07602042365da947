// The relay between a line announced by actor name and the puzzle speech bubble: it finds the first
// tracked PuzzleActor of that name, takes the first object of the actor's hierarchy with an
// isometric placement as the bubble's anchor and opens the bubble there.
//
// Bus, from Awake until OnDestroy: the listener of Broadcast<IOpenSpeechBubble, std::string,
// SpeechBubbleOpenParameters>; it raises Broadcast<IOpenSpeechBubble, SpeechBubbleOpenParameters>.
#pragma once

#include <string>

#include "dialogue/SpeechBubbleOpenParameters.h"
#include "host/objects/Component.h"

namespace Velmora::UI {

class PuzzleActorSpeechBubble : public Host::Component {
 public:
  void ConvertEvent(std::string actorName, SpeechBubbleOpenParameters parameters);

  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace Velmora::UI
