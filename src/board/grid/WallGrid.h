// A wall grid on one of the room's back walls: piece cells sit one iso unit out from the wall
// (toward -x on the east wall, toward -z on the others), sprites are mirrored on every wall but the
// east one, and east and west pieces get touch outlines that fit the wall's slant.
#pragma once

#include <vector>

#include "board/grid/CompassDirection.h"
#include "board/grid/IsoGrid.h"
#include "host/math/Vector.h"

namespace Velmora::Logic::Iso {

class WallGrid : public IsoGrid {
 public:
  static void Describe(Host::ComponentSchema<WallGrid>& s);

  void Awake() override;
  void OnDestroy() override;
  void PlaceItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction) override;
  void PlaceItem(IsoPolyomino* item, IsoTile* tile) override;
  using IsoGrid::PlaceItem;

  // Whether a piece placed here has its cell sprites mirrored (every wall but the east one).
  bool MirrorsSprites() const { return wallDirection != CompassDirection::East; }
  // The touch outline a piece gets here; empty on north and south walls (left as it is).
  std::vector<Host::Vector2> ColliderOutline() const;
  void UpdateSpriteFlip(IsoPolyomino* item);
  void UpdateColliderDirection(IsoPolyomino* item);

  CompassDirection wallDirection = CompassDirection::North;

 protected:
  void CreateMap() override;
};

}  // namespace Velmora::Logic::Iso
