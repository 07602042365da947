// A floor grid: piece cells sit 0.8 above their tiles; every floor grid is listed in its tracker
// from waking until it is destroyed.
#pragma once

#include "board/grid/IsoGrid.h"

namespace Velmora::Logic::Iso {

class FloorGrid : public IsoGrid {
 public:
  static void Describe(Host::ComponentSchema<FloorGrid>& s);

  void Awake() override;
  void OnDestroy() override;
  void PlaceItem(IsoPolyomino* item, IsoTile* tile) override { BasePlaceItem(item, tile); }
  using IsoGrid::PlaceItem;

 protected:
  void CreateMap() override;
};

}  // namespace Velmora::Logic::Iso
