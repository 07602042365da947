/*
 * Sends ICancelHighlightColumns through GrandCentralDispatch, provided that no parameters were
 * given.
 */
#include "commands/SequencerCommandCancelHighlightColumns.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandCancelHighlightColumns::Start() {
  // Stopping first ends the command even when the check below refuses it; a refusal sends nothing,
  // so running highlights are left alone.
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "CancelHighlightColumns: More parameters than expected ({0})"))
    GrandCentralDispatch::Command<Velmora::Tutorial::ICancelHighlightColumns>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandCancelHighlightColumns)
