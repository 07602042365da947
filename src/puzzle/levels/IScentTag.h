// A scent tag of puzzle 3-1: a marker on a piece that wants a source of its scent in the cell it
// faces, facing back; with its opacities while unmatched and once matched.
#pragma once

#include "puzzle/levels/IScentMarker.h"

namespace Velmora::Puzzle {

class IScentTag : public virtual IScentMarker {
 public:
  virtual float UnmatchedAlpha() const = 0;
  virtual float MatchedAlpha() const = 0;
};

}  // namespace Velmora::Puzzle
