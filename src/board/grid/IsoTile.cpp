// Grid tiles.
#include "board/grid/IsoTile.h"

#include "board/grid/IsoGrid.h"
#include "host/iso/IsoBoxCollider.h"
#include "host/scenes/ComponentRegistry.h"

// Registers three tile kinds that share one field schema, and answers a tile's queries. Grid and
// collider are looked up on each call, not cached.
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoTile)
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::PuzzleTile)
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::TerrainTile)

namespace Velmora::Logic::Iso {

void IsoTile::Describe(Host::ComponentSchema<IsoTile>& s) { DescribeTile(s); }
void PuzzleTile::Describe(Host::ComponentSchema<PuzzleTile>& s) { DescribeTile(s); }
void TerrainTile::Describe(Host::ComponentSchema<TerrainTile>& s) { DescribeTile(s); }

// A tile at (2, 1, 3) with height 0.5 gives (2, 1.5, 3); without an iso transform the result is
// (0, 1, 0).
Host::Vector3 IsoTile::SurfacePosition() const {
  Host::Vector3 p = IsoPosition();
  p.y += Size().y;
  return p;
}

IsoGrid* IsoTile::TargetGrid() const { return GetComponentInParent<IsoGrid>(); }
Host::IsoBoxCollider* IsoTile::IsoCollider() const { return GetComponent<Host::IsoBoxCollider>(); }

}  // namespace Velmora::Logic::Iso
