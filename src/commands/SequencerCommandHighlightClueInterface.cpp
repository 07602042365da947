/*
 * Sends an IHighlightClues command with the fixed value 1.1; the parameters are not read, so no
 * call is refused.
 */
#include "commands/SequencerCommandHighlightClueInterface.h"

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ClueKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightClueInterface::Start() {
  Stop();
  GrandCentralDispatch::Command<Velmora::UI::IHighlightClues, float>(1.1f);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightClueInterface)
