/*
 * Holds the pieces waiting to be placed and moves them between tray and board. Additions pass
 * through AddItemToList to Add; a tap passes through CellSelected to a grid and then Remove. Add
 * and Remove both reload the scroller, which calls back for its cells. scrollData is what is
 * listed now, while fromTray_ remembers what has been listed and decides which board removals come
 * back. A cell's DataIndex is a position in scrollData, so it goes stale when entries shift and is
 * set anew when the cell is next filled.
 */
#include "trays/PuzzlePieceSelectionScroller.h"

#include <algorithm>

#include "board/grid/BoardMessages.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/WallGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/PieceKinds.h"
#include "board/play/IIsoPuzzle.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/ListScroller.h"
#include "trays/PuzzlePieceCellView.h"
#include "trays/PuzzlePieceScrollData.h"

HOST_REGISTER_COMPONENT(Velmora::QuibShared::PuzzlePieceSelectionScroller)

namespace Velmora::QuibShared {

using Logic::Iso::IIsoGrid;
using Logic::Iso::IISoGridAction;
using Logic::Iso::IsoPolyomino;
using Bus = GrandCentralDispatch;

void PuzzlePieceSelectionScroller::Describe(Host::ComponentSchema<PuzzlePieceSelectionScroller>& s) {
  s.Field("scroller", &PuzzlePieceSelectionScroller::scroller);
  s.Field("monominoCellView", &PuzzlePieceSelectionScroller::monominoCellView);
  s.Field("dominoCellView", &PuzzlePieceSelectionScroller::dominoCellView);
  s.Field("trominoCellView", &PuzzlePieceSelectionScroller::trominoCellView);
  s.Field("tetrominoCellView", &PuzzlePieceSelectionScroller::tetrominoCellView);
  s.Field("dominoWallCellView", &PuzzlePieceSelectionScroller::dominoWallCellView);
  s.Field("itemsButton", &PuzzlePieceSelectionScroller::itemsButton);
  s.Method("ShowHide", &PuzzlePieceSelectionScroller::ShowHide);
  s.Method("Hide", &PuzzlePieceSelectionScroller::Hide);
}

void PuzzlePieceSelectionScroller::OnEnable() {
  Bus::RegisterRequest<IPuzzlePieceSelectionScroller, IPuzzlePieceSelectionScroller*>({this, &PuzzlePieceSelectionScroller::Self});
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceSelectionScroller::OnBoardChanged});
}

// Takes down both registrations, so a disabled tray neither answers requests nor reacts to the
// board.
void PuzzlePieceSelectionScroller::OnDisable() {
  Bus::DeregisterRequest<IPuzzlePieceSelectionScroller, IPuzzlePieceSelectionScroller*>();
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PuzzlePieceSelectionScroller::OnBoardChanged});
}

void PuzzlePieceSelectionScroller::Start() {
  if (scroller) scroller->dataSource = Host::Handle<Host::Component>(this);
}

// Looked up on the tray's own object at each call; null when there is no such component, so
// callers check.
Host::AnimatedElement* PuzzlePieceSelectionScroller::Menu() const { return gameObject()->GetComponent<Host::AnimatedElement>(); }

// --- Entries

bool PuzzlePieceSelectionScroller::IsListed(const Host::GameObject* piece) const {
  return std::any_of(scrollData.begin(), scrollData.end(), [&](const auto& d) { return d->PuzzlePiece.Get() == piece; });
}

// Appends without looking for a duplicate. AddItemToList makes that check, so new callers should
// go through it.
void PuzzlePieceSelectionScroller::Add(Host::GameObject* piece) {
  scrollData.push_back(std::make_shared<PuzzlePieceScrollData>(CellHeight, piece));
  // Remove leaves this record in place, which is how a piece tapped onto the board is still
  // recognised when the board gives it up. However often it goes out and back, it is recorded
  // once.
  if (std::none_of(fromTray_.begin(), fromTray_.end(), [&](const auto& h) { return h.Get() == piece; }))
    fromTray_.emplace_back(piece);
  Reload();
  if (itemsButton) itemsButton->gameObject()->SetActive(true);
}

void PuzzlePieceSelectionScroller::Remove(std::size_t index) {
  if (index >= scrollData.size()) return;
  scrollData.erase(scrollData.begin() + static_cast<std::ptrdiff_t>(index));
  Reload();
  // With two entries, the first removal only reloads; the second empties the tray, so it also
  // closes the panel and switches off the items button.
  if (scrollData.empty()) {
    if (auto* menu = Menu()) menu->Hide();
    if (itemsButton) itemsButton->gameObject()->SetActive(false);
  }
}

void PuzzlePieceSelectionScroller::Reload() {
  if (scroller) scroller->ReloadData();
}

void PuzzlePieceSelectionScroller::AddItemToList(Host::GameObject* piece) {
  if (piece && !IsListed(piece)) Add(piece);
}

void PuzzlePieceSelectionScroller::ReturnItemToList(IsoPolyomino* piece) {
  if (!piece) return;
  // CellSelected places a piece without turning it, so the direction is reset here, ready for the
  // next placement.
  piece->SetDirection(Direction::UP);
  AddItemToList(piece->gameObject());
}

void PuzzlePieceSelectionScroller::AddScrollDataRange(const std::vector<Host::GameObject*>& pieces) {
  for (auto* piece : pieces) AddItemToList(piece);
}

void PuzzlePieceSelectionScroller::RemoveScrollDataRange(const std::vector<Host::GameObject*>& pieces) {
  // Each piece is searched for from the start, because a removal shifts the entries behind it;
  // pieces that are not listed are passed over.
  for (auto* piece : pieces)
    for (std::size_t i = 0; i < scrollData.size(); ++i)
      if (scrollData[i]->PuzzlePiece.Get() == piece) {
        Remove(i);
        // Entry i is gone and the later ones have moved down, so the scan stops; one match is
        // enough, as AddItemToList refuses duplicates.
        break;
      }
}

void PuzzlePieceSelectionScroller::OnBoardChanged(IsoPolyomino* piece, IISoGridAction action) {
  // Placements need no work here: CellSelected drops the entry itself.
  if (action != IISoGridAction::Remove || !piece) return;
  // The design listed every removed piece, again and again; only the tray's own come back, once.
  const bool fromTray = std::any_of(fromTray_.begin(), fromTray_.end(), [&](const auto& h) { return h.Get() == piece->gameObject(); });
  if (fromTray) ReturnItemToList(piece);
}

// --- Panel

void PuzzlePieceSelectionScroller::ShowHide() {
  auto* menu = Menu();
  if (!menu) return;
  if (menu->IsVisible()) menu->Hide();
  else menu->Show();
}

void PuzzlePieceSelectionScroller::Hide() {
  if (auto* menu = Menu()) menu->Hide();
}

void PuzzlePieceSelectionScroller::CellSelected(PuzzlePieceCellView& cell) {
  if (Logic::Iso::BoardMessages::ActiveObject()) return;  // a piece is lifted
  const auto index = static_cast<std::size_t>(cell.DataIndex);
  // A cell that was never filled still has DataIndex -1, and a stale index may lie past the end;
  // both taps are ignored.
  if (cell.DataIndex < 0 || index >= scrollData.size()) return;
  Host::GameObject* object = scrollData[index]->PuzzlePiece.Get();
  auto* piece = object ? object->GetComponent<IsoPolyomino>() : nullptr;
  // Tested before anything changes, so a tap while no puzzle answers leaves the entry in the tray.
  if (!piece || !Bus::IsRequestRegistered<Logic::Iso::Puzzle::IIsoPuzzle>()) return;
  const Logic::Iso::Puzzle::IIsoPuzzle* puzzle = Bus::Request<Logic::Iso::Puzzle::IIsoPuzzle>();
  if (!puzzle) return;
  Logic::Iso::IsoGrid* grid = nullptr;
  // Every target type other than Floor is sent to the first wall grid.
  if (piece->targetGridType == Logic::Iso::IsoGridType::Floor) {
    if (!puzzle->FloorGrids().empty()) grid = puzzle->FloorGrids().front();
  } else if (!puzzle->WallGrids().empty()) {
    grid = puzzle->WallGrids().front();
  }
  // The design took the first wall grid without looking; a board without one keeps the entry.
  if (!grid) {
    Host::Log::ErrorFormat("PuzzlePieceSelectionScroller: the board has no grid for '{0}'; it stays in the tray.", object->name);
    return;
  }
  // The entry is removed only after the piece is on the grid. index still names it then:
  // OnBoardChanged ignores placements, and a piece returned meanwhile would be appended at the
  // end.
  grid->PlaceItem(piece);
  object->SetActive(true);
  Remove(index);
  // Remove closes the panel only when the tray runs empty; this closes it while entries remain.
  Hide();
}

// --- List callbacks

int PuzzlePieceSelectionScroller::GetNumberOfCells(Host::ListScroller&) { return static_cast<int>(scrollData.size()); }

float PuzzlePieceSelectionScroller::GetCellViewSize(Host::ListScroller&, int dataIndex) {
  // An index outside the list gets the standard height instead of reading past the end.
  return dataIndex >= 0 && dataIndex < static_cast<int>(scrollData.size()) ? scrollData[static_cast<std::size_t>(dataIndex)]->cellHeight()
                                                                          : CellHeight;
}

Host::ListScrollerCellView* PuzzlePieceSelectionScroller::GetCellView(Host::ListScroller& list, int dataIndex) {
  using Logic::Iso::PolyominoType;
  if (dataIndex < 0 || dataIndex >= static_cast<int>(scrollData.size())) return nullptr;
  const auto& data = *scrollData[static_cast<std::size_t>(dataIndex)];
  Host::GameObject* object = data.PuzzlePiece.Get();
  const auto* piece = object ? object->GetComponent<IsoPolyomino>() : nullptr;
  if (!piece) return nullptr;
  PuzzlePieceCellView* chosen = nullptr;
  switch (piece->polyominoType) {
    case PolyominoType::Monomino:
      chosen = monominoCellView.Get();
      break;
    case PolyominoType::Domino:
      // Only dominoes have a separate wall template; the other sizes use one template for floor
      // and wall pieces alike.
      chosen = dynamic_cast<const Logic::Iso::IsoWallFurniture*>(piece) ? dominoWallCellView.Get() : dominoCellView.Get();
      break;
    case PolyominoType::Tromino:
      chosen = trominoCellView.Get();
      break;
    case PolyominoType::Tetromino:
      chosen = tetrominoCellView.Get();
      break;
    default:
      Host::Log::ErrorFormat("Unknown polyType in GetCellView: {0}", static_cast<int>(piece->polyominoType));
      return nullptr;
  }
  // A template left unassigned in the scene yields no cell.
  if (!chosen) return nullptr;
  auto* cell = dynamic_cast<PuzzlePieceCellView*>(list.GetCellView(chosen));
  // Passes the index along with the data, since CellSelected later relies on it to find this
  // entry.
  if (cell) cell->SetContent(data, dataIndex);
  return cell;
}

}  // namespace Velmora::QuibShared
