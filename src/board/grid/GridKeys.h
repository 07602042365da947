// Bus markers of the grids and their neighbours that the shared key lists do not carry.
#pragma once

namespace Velmora::Logic::Iso {

// Broadcast<IIsoGrid, IsoPolyomino*, IISoGridAction>: after every board change.
struct IIsoGrid {};
// Broadcast<IActiveObjectManager, IsoPolyomino*>: the lifted piece changed (null: nothing lifted).
// Request<IActiveObjectManager, IActiveObject*>: the lifted piece, answered by the drag controller.
struct IActiveObjectManager {};
// Request<IBoardSettings, BoardSettings*>: the switches of the active configuration the board reads.
struct IBoardSettings {};
// Command<IsoMovementController, IsoPolyomino*>: refresh the movement arrows and callout around a piece.
class IsoMovementController;

}  // namespace Velmora::Logic::Iso
