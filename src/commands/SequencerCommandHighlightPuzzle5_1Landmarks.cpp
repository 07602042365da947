/*
 * Sends level 5-1's landmark command, covering the fade and the highlight in one message. It goes
 * out only when HasNoParameters finds the parameter list empty.
 */
#include "commands/SequencerCommandHighlightPuzzle5_1Landmarks.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightPuzzle5_1Landmarks::Start() {
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "HighlightPuzzle5_1Landmarks does not accept parameters"))
    GrandCentralDispatch::Command<Velmora::Puzzle::IFadeInAndHighlightPuzzle5_1Landmarks>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightPuzzle5_1Landmarks)
