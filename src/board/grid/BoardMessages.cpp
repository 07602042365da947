// The grids' messages over the bus.
#include "board/grid/BoardMessages.h"

#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

void BoardMessages::IsoGridChanged(IsoPolyomino* piece, IISoGridAction action) {
  Bus::Broadcast<IIsoGrid, IsoPolyomino*, IISoGridAction>(piece, action);
}

void BoardMessages::ActiveObjectChanged(IsoPolyomino* piece) { Bus::Broadcast<IActiveObjectManager, IsoPolyomino*>(piece); }

// The key is the marker from the Puzzle namespace. Bus keys are types, so a listener has to name
// this same one.
void BoardMessages::SetStableFailed(IsoPolyomino* piece) { Bus::Broadcast<Puzzle::ISetStableFailed, IsoPolyomino*>(piece); }

void BoardMessages::RefreshMovementController(IsoPolyomino* piece) {
  // Without a handler (a scene without arrows) the bus warns and the move goes on.
  Bus::Command<IsoMovementController, IsoPolyomino*>(piece);
}

bool BoardMessages::StartCoroutine(Host::Routine routine) {
  using RoutinePtr = std::shared_ptr<Host::IEnumerator>;  // the async host's routine type on the bus
  // Asked with the same key and types as the request below, so a missing host ends in a logged
  // error and false before the routine is handed over.
  if (!Bus::IsRequestRegistered<IStartCoroutine, RoutinePtr, Host::RoutineHandle>()) {
    Host::Log::Error("No async host answers IStartCoroutine; a board routine could not start.");
    return false;
  }
  // The returned handle is dropped, so callers cannot stop the routine through this class; true
  // means handed over, not finished.
  Bus::Request<IStartCoroutine, RoutinePtr, Host::RoutineHandle>(routine.Enumerator());
  return true;
}

IsoPolyomino* BoardMessages::ActiveObject() {
  if (!Bus::IsRequestRegistered<IActiveObjectManager, IActiveObject*>()) return nullptr;
  // The answer is an interface pointer; the cast turns a null answer, or an active object that is
  // not an IsoPolyomino, into null.
  return dynamic_cast<IsoPolyomino*>(Bus::Request<IActiveObjectManager, IActiveObject*>());
}

// Returns a copy, so a switch changed later shows only in the next call. A provider that answers
// null counts the same as no provider.
BoardSettings BoardMessages::Settings() {
  if (!Bus::IsRequestRegistered<IBoardSettings, BoardSettings*>()) return {};
  const BoardSettings* settings = Bus::Request<IBoardSettings, BoardSettings*>();
  return settings ? *settings : BoardSettings{};
}

}  // namespace Velmora::Logic::Iso
