// Bus keys of the board's grids: marker types named after their messages.
#pragma once

namespace Velmora {

// Broadcast (IsoPolyomino*, IISoGridAction): after every board change.
struct IIsoGrid {};
// Broadcast (IsoPolyomino* or null): the lifted piece changed. Request () -> IActiveObject*: the lifted piece.
struct IActiveObjectManager {};
// Broadcast (IsoPolyomino*): a set-down was refused.
struct ISetStableFailed {};
// Request (Host::Routine) -> Host::RoutineHandle: run a frame-stepped routine on the async host.
struct IStartCoroutine {};
// Command (IsoPolyomino*): refresh the movement arrows and the callout around the piece.
struct IsoMovementController {};
// Request () -> BoardSettings*: the settings of the active configuration the board reads.
struct IBoardSettings {};

}  // namespace Velmora
