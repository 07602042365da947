/*
 * Asks the clue panel to end its highlight, provided the script passed no parameters.
 */
#include "commands/SequencerCommandUnhighlightClueInterface.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ClueKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightClueInterface::Start() {
  // Ends the command whatever the check below says; a rejected call just sends no request.
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "UnhighlightClueInterface: More parameters than expected ({0})"))
    GrandCentralDispatch::Command<Velmora::UI::IUnhighlightClues>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightClueInterface)
