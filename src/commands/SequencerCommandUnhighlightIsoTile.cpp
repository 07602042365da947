/*
 * Broadcasts the name of one tile whose highlight should end. The checks run from count to
 * content, so parameter 0 is read just when it exists.
 */
#include "commands/SequencerCommandUnhighlightIsoTile.h"

#include <vector>

#include "board/BoardKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightIsoTile::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("UnhighlightIsoTile: Too few parameters. Expected (string isoTileName)");
  } else if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("UnhighlightIsoTile: More parameters than expected ({0})", GetParameters());
  } else if (GetParameter(0).empty()) {
    // A single but empty parameter gets its own message, apart from a missing one.
    Host::Log::Error("UnhighlightIsoTile: Missing first parameter. Expected IsoTile name (string)");
  } else {
    // The key takes a list of names, so the one name is wrapped in a vector.
    GrandCentralDispatch::Broadcast<Velmora::Logic::Iso::Puzzle::IUnhighlightIsoTiles, std::vector<std::string>>(
        {GetParameter(0)});
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightIsoTile)
