#include "commands/SequencerCommandUnhighlightPuzzle5_1EntranceAndExit.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightPuzzle5_1EntranceAndExit::Start() {
  Stop();
  if (ParameterCount() > 0) {
  // The authored text says Signs where the data name says EntranceAndExit.
    Host::Log::Error("UnhighlightPuzzle5_1Signs does not accept parameters");
    return;
  }
  GrandCentralDispatch::Command<Velmora::Puzzle::IUnhighlightPuzzle5_1EntranceAndExit>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightPuzzle5_1EntranceAndExit)
