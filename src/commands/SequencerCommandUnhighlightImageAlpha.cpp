/*
 * Finds an active object by name and ends the highlight on its Image component; a wrong count or a
 * failed lookup is logged.
 */
#include "commands/SequencerCommandUnhighlightImageAlpha.h"

#include "commands/ActiveObjectByName.h"
#include "effects/HighlightScaleEffect.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"

void SequencerCommandUnhighlightImageAlpha::Start() {
  Stop();
  if (ParameterCount() == 0) {
    LogError("Too few Parameters. Expected: {0}(string imageName)", SequencerCommandName());
    return;
  }
  if (ParameterCount() > 1) {
    LogError("Too many Parameters. Expected: {0}(string imageName)", SequencerCommandName());
    return;
  }
  Host::GameObject* object = Velmora::Commands::FindActiveObjectByName(GetParameter(0));
  // A missing object and an object without an Image both end as null, so they give the same log
  // line below.
  Host::Image* image = object ? object->GetComponent<Host::Image>() : nullptr;
  if (!image) {
    LogError("Cannot find image named: {0}", GetParameter(0));
    return;
  }
  // Image is passed by reference, so the null check above has to stay ahead of this call.
  Velmora::HighlightScaleEffect::UnhighlightUIImage(*image);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightImageAlpha)
