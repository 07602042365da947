// Per-axis extremes of a piece's cell positions in iso space, for placing arrows and the callout.
#pragma once

#include <vector>

#include "host/math/Vector.h"

namespace Velmora::Logic::Iso {

class IsoCell;

class IsoExtensions {
 public:
  // The first cell's position as it is; a later cell that replaces an axis's running value has its
  // fraction dropped toward zero (cells stand on whole tile coordinates). (0, 0, 0) for no cells.
  static Host::Vector3 Max(const std::vector<IsoCell*>& cells);
  static Host::Vector3 Min(const std::vector<IsoCell*>& cells);
  static int MaxX(const std::vector<IsoCell*>& cells) { return static_cast<int>(Max(cells).x); }
  static int MinX(const std::vector<IsoCell*>& cells) { return static_cast<int>(Min(cells).x); }
  static int MaxZ(const std::vector<IsoCell*>& cells) { return static_cast<int>(Max(cells).z); }
  static int MinZ(const std::vector<IsoCell*>& cells) { return static_cast<int>(Min(cells).z); }
};

}  // namespace Velmora::Logic::Iso
