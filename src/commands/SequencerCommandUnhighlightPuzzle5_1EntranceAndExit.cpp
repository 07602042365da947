/*
 * Sends the request to end the entrance and exit highlight of puzzle 5_1, provided the script
 * passed no parameters.
 */
#include "commands/SequencerCommandUnhighlightPuzzle5_1EntranceAndExit.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightPuzzle5_1EntranceAndExit::Start() {
  // The command has ended before the request goes out, so the sequence does not wait on it.
  Stop();
  // The authored text says Signs where the data name says EntranceAndExit.
  if (Velmora::Commands::HasNoParameters(*this, "UnhighlightPuzzle5_1Signs does not accept parameters"))
    GrandCentralDispatch::Command<Velmora::Puzzle::IUnhighlightPuzzle5_1EntranceAndExit>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightPuzzle5_1EntranceAndExit)
