/*
 * Sends one command with HighlightColor and a fixed count of 4. Nothing is checked first, so Start
 * has no path that skips the command.
 */
#include "commands/SequencerCommandHighlightMovementArrows.h"

#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/math/Color.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightMovementArrows::Start() {
  Stop();
  GrandCentralDispatch::Command<Velmora::Logic::Iso::Puzzle::IHighlightMovementArrows, Host::Color, int>(HighlightColor, 4);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightMovementArrows)
