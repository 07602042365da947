/*
 * Reaches the lifted piece and the selection through GrandCentralDispatch requests, checking
 * registration first so that each function also works without a handler. TryDeselect builds on the
 * other two: it sets the piece down first and clears the selection after that.
 */
#include "puzzle/BoardSelection.h"

#include "board/grid/GridKeys.h"
#include "board/grid/IActiveObject.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IPersistentTargetManager.h"
#include "framework/GrandCentralDispatch.h"

namespace Velmora::Puzzle::BoardSelection {

using Bus = GrandCentralDispatch;
using Logic::Iso::IActiveObject;
using Logic::Iso::IActiveObjectManager;
using Logic::Iso::IsoPolyomino;
using Logic::Iso::Puzzle::IPersistentTargetManager;

IsoPolyomino* LiftedPiece() {
  if (!Bus::IsRequestRegistered<IActiveObjectManager, IActiveObject*>()) return nullptr;
  // An active object that is not an IsoPolyomino gives null, so TryDeselect treats it as nothing
  // lifted.
  return dynamic_cast<IsoPolyomino*>(Bus::Request<IActiveObjectManager, IActiveObject*>());
}

bool TryDeselect() {
  if (IsoPolyomino* piece = LiftedPiece()) {
    Logic::Iso::IsoGrid* grid = piece->TargetGrid();
    // A refusal, or a piece without a target grid, leaves the selection as it was.
    if (!grid || !grid->TrySetItemStable(piece)) return false;
  }
  ClearSelection();
  return true;
}

void ClearSelection() {
  if (!Bus::IsRequestRegistered<IPersistentTargetManager>()) return;
  if (IPersistentTargetManager* manager = Bus::Request<IPersistentTargetManager>()) manager->ClearPersistentTarget();
}

}  // namespace Velmora::Puzzle::BoardSelection
