// What HighlightGridOverlay and UnhighlightGridOverlay share: their parameters name either a placed
// piece (its current cells) or one cell (x, y), and they fail with the same texts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/shapes/Polyomino.h"

namespace Host {
class SequencerCommand;
}

namespace Velmora::Commands {

struct OverlayCells {
  std::vector<Logic::Iso::CellCoord> cells;  // the piece's cells in its list order, or the one cell
  bool isSingleCell = false;
};

// Logs the failure and answers nothing when the parameters do not name cells. verb is "highlight" or
// "unhighlight", for the non-placed warning.
std::optional<OverlayCells> ReadOverlayCells(const Host::SequencerCommand& command, std::string_view commandName,
                                             std::string_view verb);

}  // namespace Velmora::Commands
