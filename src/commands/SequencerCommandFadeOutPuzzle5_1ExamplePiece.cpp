/*
 * Sends IFadeOutPuzzle5_1ExamplePiece through GrandCentralDispatch if no parameters were given.
 */
#include "commands/SequencerCommandFadeOutPuzzle5_1ExamplePiece.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandFadeOutPuzzle5_1ExamplePiece::Start() {
  Stop();
  // This refusal has no {0}, so the log does not show which parameters were given.
  if (Velmora::Commands::HasNoParameters(*this, "FadeOutPuzzle5_1ExamplePiece does not accept parameters"))
    GrandCentralDispatch::Command<Velmora::Puzzle::IFadeOutPuzzle5_1ExamplePiece>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandFadeOutPuzzle5_1ExamplePiece)
