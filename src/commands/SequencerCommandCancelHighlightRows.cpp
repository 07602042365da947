/*
 * Sends ICancelHighlightRows through GrandCentralDispatch, the row counterpart of
 * CancelHighlightColumns, provided that no parameters were given.
 */
#include "commands/SequencerCommandCancelHighlightRows.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandCancelHighlightRows::Start() {
  // Comes before the check so that a refused call ends too, though it cancels nothing.
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "CancelHighlightRows: More parameters than expected ({0})"))
    GrandCentralDispatch::Command<Velmora::Tutorial::ICancelHighlightRows>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandCancelHighlightRows)
