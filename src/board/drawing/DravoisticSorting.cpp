/*
 * Lets a piece re-apply its own graphics order after the iso sort has handled a transform under
 * it, while the piece's grid holds a lifted selection. The hook is in place only between OnEnable
 * and OnDisable.
 */
#include "board/drawing/DravoisticSorting.h"

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "host/iso/IsoSorting.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::DravoisticSorting)

namespace Velmora::Logic::Iso {

void DravoisticSorting::OnEnable() { Host::IsoSorting::AddHook({this, &DravoisticSorting::ResolveTransform}); }
void DravoisticSorting::OnDisable() { Host::IsoSorting::RemoveHook({this, &DravoisticSorting::ResolveTransform}); }

void DravoisticSorting::ResolveTransform(Host::IsoTransform& transform) {
  // The search goes up through the parents, so a transform on a child of the piece leads to the
  // piece as well.
  IsoPolyomino* piece = transform.gameObject()->GetComponentInParent<IsoPolyomino>();
  if (!piece || !piece->gameObject()->activeInHierarchy()) return;
  IsoGrid* grid = piece->TargetGrid();
  // The grid has a placement test while it holds a lifted selection.
  if (!grid || grid->activeSelectionState.selectedStack.IsEmpty()) return;
  piece->UpdateGraphicRepresentation();
}

}  // namespace Velmora::Logic::Iso
