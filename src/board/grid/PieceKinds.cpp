// Registration of the small piece and grid kinds.
#include "board/grid/PieceKinds.h"

#include "framework/DirectionFromText.h"
#include "host/grid/GridJson.h"
#include "host/scenes/ComponentRegistry.h"

// Registers three piece kinds and a grid kind with the host and gives each its own schema.
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::ActorPolyomino)
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoWallFurniture)
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoFurniture)
HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoPuzzleGrid)

namespace Velmora::Logic::Iso {

// DescribePiece is instantiated for the derived type, and its casts turn IsoPolyomino's member
// pointers into that type's, so these kinds list the same authored fields.
void ActorPolyomino::Describe(Host::ComponentSchema<ActorPolyomino>& s) { DescribePiece(s); }
void IsoWallFurniture::Describe(Host::ComponentSchema<IsoWallFurniture>& s) { DescribePiece(s); }
void IsoFurniture::Describe(Host::ComponentSchema<IsoFurniture>& s) { DescribePiece(s); }
void IsoPuzzleGrid::Describe(Host::ComponentSchema<IsoPuzzleGrid>& s) { DescribeGrid(s); }

}  // namespace Velmora::Logic::Iso
