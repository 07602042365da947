#include "commands/SequencerCommandFadeOutPuzzle5_1ExamplePiece.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandFadeOutPuzzle5_1ExamplePiece::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::Error("FadeOutPuzzle5_1ExamplePiece does not accept parameters");
    return;
  }
  GrandCentralDispatch::Command<Velmora::Puzzle::IFadeOutPuzzle5_1ExamplePiece>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandFadeOutPuzzle5_1ExamplePiece)
