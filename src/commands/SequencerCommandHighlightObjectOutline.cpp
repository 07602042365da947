/*
 * Finds an active scene object by name and gives it to HighlightOutlineEffect. Start takes one or
 * two parameters and logs an error for any other count.
 */
#include "commands/SequencerCommandHighlightObjectOutline.h"

#include "commands/ActiveObjectByName.h"
#include "effects/HighlightOutlineEffect.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"

void SequencerCommandHighlightObjectOutline::Start() {
  Stop();
  if (ParameterCount() == 0) {
    LogError("Too few parameters. Expected: {0}(string objectName, int highlightColor = 0)", SequencerCommandName());
    return;
  }
  // With one parameter the colour index falls back to 0, so only the object name is required.
  if (ParameterCount() > 2) {
    LogError("Too many parameters. Expected: {0}(string objectName, int highlightColor = 0)", SequencerCommandName());
    return;
  }
  // A name that finds nothing outlines nothing, quietly.
  if (Host::GameObject* object = Velmora::Commands::FindActiveObjectByName(GetParameter(0)))
    Velmora::HighlightOutlineEffect::Highlight(*object, GetParameterAsInt(1, 0));
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightObjectOutline)
