/*
 * Broadcasts a tile name to the listeners that highlight floor and wall tiles. The checks and the
 * broadcast form one if chain, so a call either logs one error or sends one message.
 */
#include "commands/SequencerCommandHighlightIsoTile.h"

#include <vector>

#include "board/BoardKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightIsoTile::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("HighlightIsoTile: Too few parameters. Expected (string isoTileName)");
  } else if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("HighlightIsoTile: More parameters than expected ({0})", GetParameters());
  } else if (GetParameter(0).empty()) {
    Host::Log::Error("HighlightIsoTile: Missing first parameter. Expected IsoTile name (string)");
  } else {
    // The message carries a list of names, so the single name is wrapped in a one-element vector.
    GrandCentralDispatch::Broadcast<Velmora::Logic::Iso::Puzzle::IHighlightIsoTiles, std::vector<std::string>>(
        {GetParameter(0)});
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightIsoTile)
