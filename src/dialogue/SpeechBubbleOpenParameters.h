// What a speech bubble shows when it opens: the anchor, the text, the side, and either nothing more
// (a plain line with a continue button) or answers with the action run with the chosen answer's index.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialogue/SpeechBubbleDirection.h"
#include "host/core/Delegate.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"

namespace Velmora::UI {

using Dialogue::SpeechBubbleDirection;

struct SpeechBubbleOpenParameters {
  SpeechBubbleOpenParameters() = default;
  SpeechBubbleOpenParameters(Host::Handle<Host::GameObject> target_, std::string content_, SpeechBubbleDirection direction_,
                             std::vector<std::string> options_, Host::Delegate<void(int)> callBack_)
      : target(std::move(target_)),
        content(std::move(content_)),
        direction(direction_),
        options(std::move(options_)),
        callBack(std::move(callBack_)) {}

  // Empty when the bubble is announced by actor name; the relay fills in the actor.
  Host::Handle<Host::GameObject> target;
  std::string content;
  SpeechBubbleDirection direction = SpeechBubbleDirection::Right;
  // Empty: a plain line.
  std::vector<std::string> options;
  Host::Delegate<void(int)> callBack;
};

}  // namespace Velmora::UI
