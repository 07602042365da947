// The legality of one grid cell for a piece.
#pragma once

namespace Velmora::Logic::Iso {

enum class CellPlacementValidity : int { LegalOpen = 0, LegalStackable = 1, Illegal = 2 };

}  // namespace Velmora::Logic::Iso
