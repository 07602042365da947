/*
 * Passes one flag on to the dialogue code through the dispatch, and logs instead when the
 * parameter count is not exactly one.
 */
#include "commands/SequencerCommandSetClearPanelOnEmptySubtitle.h"

#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandSetClearPanelOnEmptySubtitle::Start() {
  Stop();
  if (ParameterCount() == 0) {
    LogError("Too few parameters. Expected: {0}(bool clear)", SequencerCommandName());
  } else if (ParameterCount() > 1) {
    LogError("Too many parameters. Expected: {0}(bool clear)", SequencerCommandName());
  } else {
    // A missing flag was rejected above, so the fallback matters just for text that cannot be read
    // as a bool.
    GrandCentralDispatch::Command<Velmora::Dialogue::ISetClearPanelOnEmptySubtitle, bool>(GetParameterAsBool(0, true));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandSetClearPanelOnEmptySubtitle)
