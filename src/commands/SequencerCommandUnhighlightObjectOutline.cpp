/*
 * Finds an active scene object by name and ends its outline effect; a wrong parameter count is
 * logged.
 */
#include "commands/SequencerCommandUnhighlightObjectOutline.h"

#include "commands/ActiveObjectByName.h"
#include "effects/HighlightOutlineEffect.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"

void SequencerCommandUnhighlightObjectOutline::Start() {
  Stop();
  if (ParameterCount() == 0) {
    LogError("Too few parameters. Expected: {0}(string objectName)", SequencerCommandName());
    return;
  }
  if (ParameterCount() > 1) {
    LogError("Too many parameters. Expected: {0}(string objectName)", SequencerCommandName());
    return;
  }
  // An object that is missing or inactive is skipped without a log line, unlike in
  // UnhighlightImageAlpha, which reports it.
  if (Host::GameObject* object = Velmora::Commands::FindActiveObjectByName(GetParameter(0)))
    Velmora::HighlightOutlineEffect::Unhighlight(*object);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightObjectOutline)
