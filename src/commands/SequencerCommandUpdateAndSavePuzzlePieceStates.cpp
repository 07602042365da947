/*
 * Asks the puzzle over the bus to store its piece placements. A call with parameters is logged and
 * sends nothing, and the command has already stopped in both cases.
 */
#include "commands/SequencerCommandUpdateAndSavePuzzlePieceStates.h"

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/PuzzleKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUpdateAndSavePuzzlePieceStates::Start() {
  Stop();
  if (ParameterCount() > 0) {
    LogError("Does not accept parameters");
    return;
  }
  GrandCentralDispatch::Command<Velmora::Puzzle::IUpdateAndSavePuzzlePieceStates>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUpdateAndSavePuzzlePieceStates)
