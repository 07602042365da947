#include "commands/SequencerCommandHighlightPuzzle5_1Border.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightPuzzle5_1Border::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::Error("HighlightPuzzle5_1Border does not accept parameters");
    return;
  }
  GrandCentralDispatch::Command<Velmora::Puzzle::IHighlightPuzzle5_1Border>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightPuzzle5_1Border)
