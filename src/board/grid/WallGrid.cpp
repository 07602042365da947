// Wall grids.
#include "board/grid/WallGrid.h"

#include "board/grid/BoardMessages.h"
#include "board/grid/IsoCell.h"
#include "board/grid/IsoColliderPoints.h"
#include "framework/InstancesTracker.h"
#include "host/grid/GridJson.h"
#include "host/scenes/ComponentRegistry.h"

// Adapts the shared iso grid to a vertical wall, with nearly everything that differs derived from
// wallDirection. Awake and OnDestroy keep the grid in the tracker that the board controller reads
// its wall list from. Both placement paths let the base grid place the piece first, then set its
// sprite mirroring and touch outline for this wall.
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::WallGrid)

namespace Velmora::Logic::Iso {

void WallGrid::Describe(Host::ComponentSchema<WallGrid>& s) {
  DescribeGrid(s);
  s.Field("wallDirection", &WallGrid::wallDirection);
}

void WallGrid::Awake() {
  IsoGrid::Awake();
  InstancesTracker<WallGrid>::Register(this);
}

void WallGrid::OnDestroy() { InstancesTracker<WallGrid>::Deregister(this); }

void WallGrid::CreateMap() {
  map = Host::LinearGridMap::Identity();
  // The authored offset is replaced: cells stand one unit out from the wall, toward the room.
  gridOffset = wallDirection == CompassDirection::East ? Host::Vector3{-1, 0, 0} : Host::Vector3{0, 0, -1};
}

void WallGrid::PlaceItem(IsoPolyomino* item, CellCoord gridPoint, Direction direction) {
  BasePlaceItem(item, gridPoint, direction);
  UpdateSpriteFlip(item);
  UpdateColliderDirection(item);
}

void WallGrid::PlaceItem(IsoPolyomino* item, IsoTile* tile) {
  BasePlaceItem(item, tile);
  UpdateSpriteFlip(item);
  UpdateColliderDirection(item);
  // The tile overload alone sends this refresh; placing by grid point leaves the movement
  // controller untouched.
  BoardMessages::RefreshMovementController(item);
}

std::vector<Host::Vector2> WallGrid::ColliderOutline() const {
  if (wallDirection == CompassDirection::West)
    return {IsoColliderPoints::BackPoints.begin(), IsoColliderPoints::BackPoints.end()};
  if (wallDirection == CompassDirection::East)
    return {IsoColliderPoints::RightPoints.begin(), IsoColliderPoints::RightPoints.end()};
  return {};
}

void WallGrid::UpdateSpriteFlip(IsoPolyomino* item) {
  if (!item) return;
  // The flag is assigned, not toggled, so placing a piece again on the same wall changes nothing,
  // and moving it to the east wall clears it.
  for (IsoCell* cell : item->IsoCells()) cell->backgroundFlipX = MirrorsSprites();
}

void WallGrid::UpdateColliderDirection(IsoPolyomino* item) {
  if (!item) return;
  const auto outline = ColliderOutline();
  // An empty outline means no change, so a north or south wall keeps the collider points the piece
  // already has.
  if (!outline.empty()) item->UpdateColliderPoints(outline);
}

}  // namespace Velmora::Logic::Iso
