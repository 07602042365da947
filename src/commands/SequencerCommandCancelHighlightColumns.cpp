#include "commands/SequencerCommandCancelHighlightColumns.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandCancelHighlightColumns::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("CancelHighlightColumns: More parameters than expected ({0})", GetParameters());
    return;
  }
  GrandCentralDispatch::Command<Velmora::Tutorial::ICancelHighlightColumns>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandCancelHighlightColumns)
