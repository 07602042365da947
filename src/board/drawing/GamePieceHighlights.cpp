/*
 * Switches outlines on and off for pieces chosen by name and keeps the overlay marks under their
 * root cells in step. A list shared by all callers holds the outlined pieces as handles; Highlight
 * adds to it, Unhighlight removes from it, and MoveGamePiece reads it to place the marks again.
 * Overlay changes go out as bus broadcasts, so this code needs no pointer to the overlay.
 */
#include "board/drawing/GamePieceHighlights.h"

#include <algorithm>

#include "board/drawing/BoardOutline.h"
#include "board/drawing/DrawingKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Statics.h"
#include "host/objects/GameObject.h"
#include "host/render/Outline.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

namespace {

std::vector<Host::Handle<IsoPolyomino>>& List() {
  static std::vector<Host::Handle<IsoPolyomino>> list;
  return list;
}
const Host::StaticReset reset([] { List().clear(); });

}  // namespace

bool GamePieceHighlights::Matches(const std::string& objectName, const std::vector<std::string>& names) {
  std::string bare = objectName;
  // Each pass erases the 7 characters of one "(Clone)", so a copy of a copy such as
  // "Box(Clone)(Clone)" is compared as "Box".
  for (auto at = bare.find("(Clone)"); at != std::string::npos; at = bare.find("(Clone)")) bare.erase(at, 7);
  return std::find(names.begin(), names.end(), bare) != names.end();
}

std::vector<IsoPolyomino*> GamePieceHighlights::highlightedPieces() {
  std::vector<IsoPolyomino*> out;
  for (const auto& h : List())
    if (auto* p = h.Get()) out.push_back(p);
  return out;
}

void GamePieceHighlights::Highlight(const std::vector<std::string>& names, const std::vector<IsoPolyomino*>& pieces,
                                    Host::Camera* main, int outlineColor) {
  BoardOutline::RestartPulse(main);
  // Clearing first keeps a piece that is highlighted again from being listed twice.
  Unhighlight(names, pieces);
  for (IsoPolyomino* piece : pieces) {
    if (!piece || !piece->gameObject()->activeInHierarchy() || !Matches(piece->gameObject()->name, names)) continue;
    BoardOutline::Enable(*piece->gameObject(), outlineColor);
    List().emplace_back(piece);
    Bus::Broadcast<IHighlightOverlayTiles, CellCoord, int>(piece->RootPos(), outlineColor);
  }
}

void GamePieceHighlights::Unhighlight(const std::vector<std::string>& names, const std::vector<IsoPolyomino*>& pieces) {
  for (IsoPolyomino* piece : pieces) {
    if (!piece || !piece->gameObject()->activeInHierarchy() || !Matches(piece->gameObject()->name, names)) continue;
    Host::Outline* outline = BoardOutline::Find(*piece->gameObject());
    if (!outline) continue;
    outline->SetEnabled(false);
    // Handles whose piece has been destroyed are dropped in the same pass.
    std::erase_if(List(), [piece](const Host::Handle<IsoPolyomino>& h) { return h.Get() == piece || !h; });
    Bus::Broadcast<IUnhighlightOverlayTiles, CellCoord>(piece->RootPos());
  }
}

// The old cells are cleared before any piece is marked again. In the other order, a piece that
// moved onto a cell from oldPos would lose its new mark.
void GamePieceHighlights::MoveGamePiece(const std::vector<CellCoord>& oldPos) {
  Bus::Broadcast<IUnhighlightOverlayTiles, std::vector<CellCoord>>(oldPos);
  for (IsoPolyomino* piece : highlightedPieces())
    if (Host::Outline* outline = BoardOutline::Find(*piece->gameObject()))
      Bus::Broadcast<IHighlightOverlayTiles, CellCoord, int>(piece->RootPos(), outline->color);
}

}  // namespace Velmora::Logic::Iso
