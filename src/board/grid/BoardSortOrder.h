// The board's draw order shared by everything standing on it (piece cells, the movement arrows, the
// glow under a lifted piece): each diagonal of cells (equal x + z in iso space) gets a band of
// orders, nearer diagonals (smaller x + z) drawing later, and everything on the floor sorts on the
// resting pieces' background layer, so a piece in front always covers what lies behind it.
#pragma once

#include "host/math/Mathf.h"
#include "host/math/Vector.h"

namespace Velmora::Logic::Iso::BoardSortOrder {

// Orders of one diagonal: pieces in a stack take the first few; what lies on the floor just before
// a diagonal (a movement arrow, the glow under a piece) takes the last orders of the band behind.
inline constexpr int Interval = 10;
// Sorting layer of pieces at rest (their backgrounds) and of what sorts among them.
inline constexpr const char* RestingLayer = "FloorLayer2";

// The band's first order for an iso point: the integer nearest to -(x + z), halves to even, times
// the interval; iso y plays no part.
inline int Base(Host::Vector3 isoPosition) { return Host::Mathf::RoundToInt(-(isoPosition.x + isoPosition.z)) * Interval; }

}  // namespace Velmora::Logic::Iso::BoardSortOrder
