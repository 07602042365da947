/*
 * Sends a single command without data that both fades in and highlights level 5-1's entrance and
 * exit. HasNoParameters guards it, so a call with parameters leaves the signs as they are.
 */
#include "commands/SequencerCommandHighlightPuzzle5_1EntranceAndExit.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightPuzzle5_1EntranceAndExit::Start() {
  Stop();
  // The authored text says Signs where the data name says EntranceAndExit.
  if (Velmora::Commands::HasNoParameters(*this, "HighlightPuzzle5_1Signs does not accept parameters"))
    GrandCentralDispatch::Command<Velmora::Puzzle::IFadeInAndHighlightPuzzle5_1EntranceAndExit>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightPuzzle5_1EntranceAndExit)
