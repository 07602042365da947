/*
 * Resolves the command's parameters to overlay cells with ReadOverlayCells and broadcasts them for
 * outlining. One cell and a list of cells are separate messages with different payload types.
 */
#include "commands/SequencerCommandHighlightGridOverlay.h"

#include "board/drawing/DrawingKeys.h"
#include "commands/OverlayCellsParameter.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;
using Velmora::Logic::Iso::CellCoord;
using Velmora::Logic::Iso::IHighlightOverlayTiles;

void SequencerCommandHighlightGridOverlay::Start() {
  Stop();
  const auto target = Velmora::Commands::ReadOverlayCells(*this, "HighlightGridOverlay", "highlight");
  if (!target) return;
  // Palette colour 0, the overlay's first outline colour.
  if (target->isSingleCell) {
    // Reading the first element relies on isSingleCell being set only for a list that holds a
    // cell.
    GrandCentralDispatch::Broadcast<IHighlightOverlayTiles, CellCoord, int>(target->cells[0], 0);
  } else {
    GrandCentralDispatch::Broadcast<IHighlightOverlayTiles, std::vector<CellCoord>, int>(target->cells, 0);
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightGridOverlay)
