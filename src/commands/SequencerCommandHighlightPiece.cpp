/*
 * Broadcasts a piece name to the listeners that outline game pieces. A missing, surplus or empty
 * parameter is logged instead, and the if chain lets just one branch run.
 */
#include "commands/SequencerCommandHighlightPiece.h"

#include <vector>

#include "board/BoardKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightPiece::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("HighlightPiece: Too few parameters. Expected (string pieceName)");
  } else if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("HighlightPiece: More parameters than expected ({0})", GetParameters());
  } else if (GetParameter(0).empty()) {
    Host::Log::Error("HighlightPiece: Missing first parameter. Expected game piece name (string)");
  } else {
    // The payload is a vector of names, so one name travels as a list of one.
    GrandCentralDispatch::Broadcast<Velmora::Logic::Iso::Puzzle::IHighlightGamePieces, std::vector<std::string>>(
        {GetParameter(0)});
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightPiece)
