/*
 * Sends its single bool parameter in an IEnableTapAnywhereToContinue command; a missing or extra
 * parameter is logged and nothing is sent.
 */
#include "commands/SequencerCommandEnableTapAnywhereToContinue.h"

#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandEnableTapAnywhereToContinue::Start() {
  Stop();
  if (ParameterCount() == 0) {
    LogError("Too few parameters. Expected: {0}(bool enable)", SequencerCommandName());
  } else if (ParameterCount() > 1) {
    LogError("Too many parameters. Expected: {0}(bool enable)", SequencerCommandName());
  } else {
    // A value that does not convert falls back to false and so switches the button off.
    GrandCentralDispatch::Command<Velmora::Dialogue::IEnableTapAnywhereToContinue, bool>(GetParameterAsBool(0, false));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandEnableTapAnywhereToContinue)
