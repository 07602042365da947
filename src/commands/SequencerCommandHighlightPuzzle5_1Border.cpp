/*
 * Sends level 5-1's border command, which carries no data, once HasNoParameters accepts the call.
 * The error text goes to that helper, so Start logs nothing itself.
 */
#include "commands/SequencerCommandHighlightPuzzle5_1Border.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightPuzzle5_1Border::Start() {
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "HighlightPuzzle5_1Border does not accept parameters"))
    GrandCentralDispatch::Command<Velmora::Puzzle::IHighlightPuzzle5_1Border>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightPuzzle5_1Border)
