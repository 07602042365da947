/*
 * Removes the highlight from overlay cells, given as one coordinate or through a piece name.
 * ReadOverlayCells interprets the parameters, and the result is broadcast.
 */
#include "commands/SequencerCommandUnhighlightGridOverlay.h"

#include "board/drawing/DrawingKeys.h"
#include "commands/OverlayCellsParameter.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;
using Velmora::Logic::Iso::CellCoord;
using Velmora::Logic::Iso::IUnhighlightOverlayTiles;

void SequencerCommandUnhighlightGridOverlay::Start() {
  Stop();
  const auto target = Velmora::Commands::ReadOverlayCells(*this, "UnhighlightGridOverlay", "unhighlight");
  // An empty result means there are no cells to act on, so nothing is broadcast.
  if (!target) return;
  if (target->isSingleCell) {
    // Both forms share one key but differ in argument type: a bare cell here, a vector in the
    // other branch.
    GrandCentralDispatch::Broadcast<IUnhighlightOverlayTiles, CellCoord>(target->cells[0]);
  } else {
    GrandCentralDispatch::Broadcast<IUnhighlightOverlayTiles, std::vector<CellCoord>>(target->cells);
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightGridOverlay)
