#include "commands/SequencerCommandCancelHighlightRows.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandCancelHighlightRows::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("CancelHighlightRows: More parameters than expected ({0})", GetParameters());
    return;
  }
  GrandCentralDispatch::Command<Velmora::Tutorial::ICancelHighlightRows>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandCancelHighlightRows)
