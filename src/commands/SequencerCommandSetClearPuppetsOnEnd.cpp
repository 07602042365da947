/*
 * Passes one flag on to the dialogue code through the dispatch; any count other than one is logged
 * and leaves the setting untouched.
 */
#include "commands/SequencerCommandSetClearPuppetsOnEnd.h"

#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandSetClearPuppetsOnEnd::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("SetClearPuppetsOnEnd: Too few parameters. Expected: (bool clearPuppetsOnEnd)");
  } else if (ParameterCount() > 1) {
    Host::Log::Error("SetClearPuppetsOnEnd: Too many parameters. Expected: (bool clearPuppetsOnEnd)");
  } else {
    // Unreadable text falls back to false here, whereas SetClearPanelOnEmptySubtitle falls back to
    // true.
    GrandCentralDispatch::Command<Velmora::Dialogue::ISetClearPuppetsOnEnd, bool>(GetParameterAsBool(0, false));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandSetClearPuppetsOnEnd)
