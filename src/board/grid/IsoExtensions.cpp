// Extremes of cell positions.
#include "board/grid/IsoExtensions.h"

#include <cmath>

#include "board/grid/IsoCell.h"

namespace Velmora::Logic::Iso {
namespace {

// The comparison is strict, so ties keep the running value. A null first cell gives (0, 0, 0) even
// if others follow; later nulls are skipped.
template <class Better>
Host::Vector3 Extreme(const std::vector<IsoCell*>& cells, Better better) {
  if (cells.empty() || !cells.front()) return {};
  Host::Vector3 out = cells.front()->IsoPosition();
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    const Host::Vector3 p = cells[i]->IsoPosition();
    // Axes are settled separately, so the result may be a point without a cell: (0, 0, 3) and (2,
    // 0, 1) have the maximum (2, 0, 3).
    if (better(p.x, out.x)) out.x = std::trunc(p.x);
    if (better(p.y, out.y)) out.y = std::trunc(p.y);
    if (better(p.z, out.z)) out.z = std::trunc(p.z);
  }
  return out;
}

}  // namespace

Host::Vector3 IsoExtensions::Max(const std::vector<IsoCell*>& cells) {
  return Extreme(cells, [](float a, float b) { return a > b; });
}
Host::Vector3 IsoExtensions::Min(const std::vector<IsoCell*>& cells) {
  return Extreme(cells, [](float a, float b) { return a < b; });
}

}  // namespace Velmora::Logic::Iso
