/*
 * Sends the request to end the border highlight of puzzle 5_1, provided the script passed no
 * parameters.
 */
#include "commands/SequencerCommandUnhighlightPuzzle5_1Border.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightPuzzle5_1Border::Start() {
  // Comes before the check, so the command ends even when the parameters are rejected.
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "UnhighlightPuzzle5_1Border does not accept parameters"))
    GrandCentralDispatch::Command<Velmora::Puzzle::IUnhighlightPuzzle5_1Border>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightPuzzle5_1Border)
