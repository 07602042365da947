#include "commands/SequencerCommandHighlightPuzzle5_1EntranceAndExit.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightPuzzle5_1EntranceAndExit::Start() {
  Stop();
  if (ParameterCount() > 0) {
  // The authored text says Signs where the data name says EntranceAndExit.
    Host::Log::Error("HighlightPuzzle5_1Signs does not accept parameters");
    return;
  }
  GrandCentralDispatch::Command<Velmora::Puzzle::IFadeInAndHighlightPuzzle5_1EntranceAndExit>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightPuzzle5_1EntranceAndExit)
