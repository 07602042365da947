/*
 * Keeps a list of placed pieces in step with the board and feeds it to a list scroller. Board
 * broadcasts reach OnBoardChanged, which edits scrollData and asks the scroller to reload; the
 * scroller calls back for the number, size and view of its cells. A tapped cell talks to the
 * piece's grid directly and leaves the list alone.
 */
#include "trays/InteractablePiecesScroller.h"

#include <algorithm>

#include "board/grid/GridKeys.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/ListScroller.h"
#include "host/ui/Text.h"

HOST_REGISTER_COMPONENT(Velmora::QuibShared::InteractablePiecesScroller)
HOST_REGISTER_COMPONENT(Velmora::QuibShared::InteractableScrollCellView)

namespace Velmora::QuibShared {

using Logic::Iso::IIsoGrid;
using Logic::Iso::IISoGridAction;
using Logic::Iso::IsoPolyomino;
using Bus = GrandCentralDispatch;

InteractableScrollData::InteractableScrollData(IsoPolyomino* item, float cellHeight)
    : ScrollableData(cellHeight), item(item) {}

void InteractableScrollCellView::Describe(Host::ComponentSchema<InteractableScrollCellView>& s) {
  s.Field("itemName", &InteractableScrollCellView::itemName);
  s.Method("Selected", &InteractableScrollCellView::Selected);
}

void InteractableScrollCellView::Selected() {
  if (!item) return;
  // The piece's grid is the one above it; the whole stack lifts from its bottom piece.
  if (auto* grid = item->TargetGrid())
    if (auto* bottom = grid->GetEffectiveStackBottom(item.Get())) grid->TrySetItemUnstable(bottom);
}

void InteractablePiecesScroller::Describe(Host::ComponentSchema<InteractablePiecesScroller>& s) {
  s.Field("scroller", &InteractablePiecesScroller::scroller);
  s.Field("cellView", &InteractablePiecesScroller::cellView);
  s.Field("cellHeight", &InteractablePiecesScroller::cellHeight);
}

// The list follows the board only between OnEnable and OnDisable, and both must name the same
// message types and method for the pair to match.
void InteractablePiecesScroller::OnEnable() {
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &InteractablePiecesScroller::OnBoardChanged});
}

void InteractablePiecesScroller::OnDisable() {
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &InteractablePiecesScroller::OnBoardChanged});
}

void InteractablePiecesScroller::Start() {
  // The scroller pulls cells from its data source, so without this assignment the entries would
  // have no way into the list.
  if (scroller) scroller->dataSource = Host::Handle<Host::Component>(this);
}

void InteractablePiecesScroller::OnBoardChanged(IsoPolyomino* piece, IISoGridAction action) {
  // Actions other than Place and Remove leave the list as it is.
  if (action == IISoGridAction::Place) AddItem(piece);
  else if (action == IISoGridAction::Remove) RemoveItem(piece);
}

void InteractablePiecesScroller::AddItem(IsoPolyomino* piece) {
  if (!piece || !piece->IsSelectable()) return;
  // A repeated Place for a listed piece stops here, which also saves a reload.
  if (std::any_of(scrollData.begin(), scrollData.end(), [&](const auto& d) { return d->item.Get() == piece; })) return;
  scrollData.push_back(std::make_shared<InteractableScrollData>(piece, static_cast<float>(cellHeight)));
  Reload();
}

void InteractablePiecesScroller::RemoveItem(IsoPolyomino* piece) {
  if (!piece || !piece->IsSelectable()) return;
  const auto it = std::find_if(scrollData.begin(), scrollData.end(), [&](const auto& d) { return d->item.Get() == piece; });
  if (it == scrollData.end()) return;
  scrollData.erase(it);
  Reload();
}

void InteractablePiecesScroller::Reload() {
  if (scroller) scroller->ReloadData();
}

int InteractablePiecesScroller::GetNumberOfCells(Host::ListScroller&) { return static_cast<int>(scrollData.size()); }

float InteractablePiecesScroller::GetCellViewSize(Host::ListScroller&, int) {
  // AddItem gives each entry its height from cellHeight, so the first entry answers for every
  // index; the field itself answers while the list is empty.
  return scrollData.empty() ? static_cast<float>(cellHeight) : scrollData.front()->cellHeight();
}

Host::ListScrollerCellView* InteractablePiecesScroller::GetCellView(Host::ListScroller& list, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(scrollData.size()) || !cellView) return nullptr;
  auto* cell = dynamic_cast<InteractableScrollCellView*>(list.GetCellView(cellView.Get()));
  if (!cell) return nullptr;
  // Bound on each call, because Selected lifts whatever piece the cell holds, and a cell that
  // showed another piece must not keep it.
  cell->item = scrollData[static_cast<std::size_t>(dataIndex)]->item;
  if (cell->itemName && cell->item) cell->itemName->text = cell->item->gameObject()->name;
  return cell;
}

}  // namespace Velmora::QuibShared
