// A scent source of puzzle 3-1, fixed in the scene or carried by a piece (the marker's members only).
#pragma once

#include "puzzle/levels/IScentMarker.h"

namespace Velmora::Puzzle {

class IScentSource : public virtual IScentMarker {};

}  // namespace Velmora::Puzzle
