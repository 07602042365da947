// HighlightSelectedBase(bool highlight): outlines the cells of the lifted piece until the next board
// change, or ends the outline of the cells it covers now. Stops at once; its one-shot board listener
// outlives it (and is dropped when the puzzle engine stops).
#pragma once

#include <vector>

#include "board/shapes/Polyomino.h"
#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightSelectedBase : public Host::SequencerCommand {
 public:
  // The cells highlighted last, class-wide: the one-shot listener unhighlights these.
  static inline std::vector<Velmora::Logic::Iso::CellCoord> lastHighlightedGridPoints;

  void Start() override;
};
