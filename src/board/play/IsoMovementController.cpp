// Arrow layouts around the selected piece, the callout's place, and the arrows' flash.
#include "board/play/IsoMovementController.h"

#include <cmath>

#include "board/grid/BoardSortOrder.h"
#include "board/grid/CompassDirection.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoExtensions.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/WallGrid.h"
#include "board/play/IPersistentTargetManager.h"
#include "board/play/PlayConfig.h"
#include "board/play/PlayKeys.h"
#include "board/play/PuzzlePieceCalloutController.h"
#include "framework/CommonSettings.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;
using namespace Puzzle;

namespace {

// The middle of a span; the minimum when the span is (about) empty.
float Mid(float min, float max) { return std::fabs(max - min) < 1e-4f ? min : (min + max) / 2; }

// Falls back to 0 without main settings, which leaves the callout at its unshifted height.
float CalloutOffset() {
  const CommonSettings* settings = PlayConfig::Main();
  return settings ? settings->puzzlePieceCalloutOffset : 0;
}

}  // namespace

void IsoMovementController::Describe(Host::ComponentSchema<IsoMovementController>& s) {
  s.Field("callout", &IsoMovementController::callout)
      .Field("groundArrows", &IsoMovementController::groundArrows)
      .Field("wallArrows", &IsoMovementController::wallArrows)
      .Field("showArrows", &IsoMovementController::showArrows);
}

// The selection broadcast and the direct command lead to the same method, so other code can have
// the arrows laid out again without changing the selection.
void IsoMovementController::OnEnable() {
  Bus::RegisterBroadcastListener<IPersistentTargetManager, IsoPolyomino*>({this, &IsoMovementController::SetArrows});
  Bus::RegisterCommand<IsoMovementController, IsoPolyomino*>({this, &IsoMovementController::SetArrows});
  Bus::RegisterCommand<IHighlightMovementArrows, Host::Color, int>({this, &IsoMovementController::HighlightArrows});
  registered_ = true;
}

void IsoMovementController::OnDisable() {
  // Skips the deregistration when OnEnable has not run, so the commands, which are removed by type
  // alone, are not taken away from another owner.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<IPersistentTargetManager, IsoPolyomino*>({this, &IsoMovementController::SetArrows});
  Bus::DeregisterCommand<IsoMovementController, IsoPolyomino*>();
  Bus::DeregisterCommand<IHighlightMovementArrows, Host::Color, int>();
}

void IsoMovementController::HideAll() {
  for (const ArrowSet* set : {&groundArrows, &wallArrows})
    for (const auto* arrow : {&set->north, &set->south, &set->east, &set->west})
      if (Host::Sprite* sprite = arrow->Get()) sprite->gameObject()->SetActive(false);
}

// Lays out the arrows for the selected piece from the bounds of its cells. All arrows are hidden
// first, and Consider then shows only those whose direction is open, so none is left over from an
// earlier piece or position.
void IsoMovementController::SetArrows(IsoPolyomino* targetObject) {
  _targetObject = Host::Handle<IsoPolyomino>(targetObject);
  HideAll();
  if (!targetObject) {
    // A null piece tells the callout that nothing is selected; the position is only a filler here.
    if (PuzzlePieceCalloutController* c = callout.Get()) c->UpdateCallout(Host::Vector3{}, nullptr);
    return;
  }
  IsoGrid* grid = targetObject->TargetGrid();
  const auto cells = targetObject->IsoCells();
  // Without a grid or cells there are no bounds to work from: the arrows stay hidden and the
  // callout is not updated.
  if (!grid || cells.empty()) return;
  const Host::Vector3 min = IsoExtensions::Min(cells);
  const Host::Vector3 max = IsoExtensions::Max(cells);
  const float midX = Mid(min.x, max.x), midY = Mid(min.y, max.y), midZ = Mid(min.z, max.z);
  const float offset = CalloutOffset();
  auto* wall = dynamic_cast<WallGrid*>(grid);
  if (!wall && targetObject->targetGridType == IsoGridType::Floor) {
    // On the floor, up and down run along z and right and left along x, each arrow 0.6 beyond the
    // piece's edge. For cells from (2, 0, 3) to (4, 1, 3) the north arrow hangs at (3, 0.6, 3.6)
    // and the east one at (4.6, 0.6, 3).
    Consider(groundArrows.north.Get(), targetObject, Direction::UP, {midX, max.y - 0.4f, max.z + 0.6f});
    Consider(groundArrows.south.Get(), targetObject, Direction::DOWN, {midX, max.y - 0.4f, min.z - 0.6f});
    Consider(groundArrows.east.Get(), targetObject, Direction::RIGHT, {max.x + 0.6f, max.y - 0.4f, midZ});
    Consider(groundArrows.west.Get(), targetObject, Direction::LEFT, {min.x - 0.6f, max.y - 0.4f, midZ});
    UpdateCallout({midX, midY - 0.4f + offset, midZ}, targetObject);
    return;
  }
  if (!wall) return;
  struct WallArrow {
    Host::Sprite* image;
    Direction direction;
    Host::Vector3 at;
    float sx, sy;
  };
  std::array<WallArrow, 4> arrows{};
  Host::Vector3 calloutAt{};
  if (wall->wallDirection == CompassDirection::East) {
    // On an east wall the sideways arrows spread along z, and left points to smaller z. The scales
    // of 1 and -1 mirror the images, so one set of wall arrows serves both wall directions.
    arrows = {{{wallArrows.north.Get(), Direction::UP, {max.x, max.y + 1.0f, midZ}, 1, 1},
               {wallArrows.south.Get(), Direction::DOWN, {max.x, max.y - 0.2f, midZ}, -1, -1},
               {wallArrows.east.Get(), Direction::LEFT, {max.x, midY + 0.4f, min.z - 0.75f}, 1, 1},
               {wallArrows.west.Get(), Direction::RIGHT, {max.x, midY + 0.4f, max.z + 0.75f}, -1, -1}}};
    calloutAt = {min.x, max.y + offset, midZ};
  } else if (wall->wallDirection == CompassDirection::West) {
    // Here the sideways arrows spread along x instead, and the east image stands for right where
    // on an east wall it stands for left. The direction paired with each image, not its name,
    // decides whether it is shown.
    arrows = {{{wallArrows.north.Get(), Direction::UP, {max.x - 1.0f, max.y + 1.4f, midZ}, -1, 1},
               {wallArrows.south.Get(), Direction::DOWN, {max.x - 1.0f, max.y + 0.2f, midZ}, 1, -1},
               {wallArrows.east.Get(), Direction::RIGHT, {max.x - 0.25f, midY + 0.8f, max.z}, 1, -1},
               {wallArrows.west.Get(), Direction::LEFT, {min.x - 1.75f, midY + 0.8f, max.z}, -1, 1}}};
    calloutAt = {midX, max.y + offset, min.z};
  } else {
    return;  // north- and south-facing walls have no layout; the callout stays where it was
  }
  for (const WallArrow& a : arrows) {
    if (a.image) {
      Host::Vector3& scale = a.image->transform().localScale;
      // Only x and y are mirrored; the authored z scale is kept. This runs for hidden arrows as
      // well, since Consider decides on visibility afterwards.
      scale = {a.sx, a.sy, scale.z};
    }
    // The common shift of -0.5 in z also enters the sorting order, because Consider derives that
    // from the same position.
    Consider(a.image, targetObject, a.direction, a.at + Host::Vector3(0, 0, -0.5f));
  }
  UpdateCallout(calloutAt, targetObject);
}

// Shows and places one arrow if the piece may move at all and its grid lets it move that way;
// otherwise the arrow stays as HideAll left it.
void IsoMovementController::Consider(Host::Sprite* arrow, IsoPolyomino* piece, Direction direction, Host::Vector3 isoPosition) {
  if (!arrow || !piece->CanMove) return;
  IsoGrid* grid = piece->TargetGrid();
  if (!grid || !grid->CanItemMoveInDirection(piece, direction)) return;
  // With showArrows off the arrow is still placed and sorted, only not made visible.
  if (showArrows) arrow->gameObject()->SetActive(true);
  // An arrow with an IsoTransform takes the board position directly; any other is placed at the
  // projected world position.
  if (auto* iso = arrow->gameObject()->GetComponent<Host::IsoTransform>()) iso->SetPosition(isoPosition);
  else arrow->transform().SetPosition(Host::IsoProjection::IsoToWorld(isoPosition));
  // Just before its diagonal's band: over what lies behind it, under every piece on its diagonal or
  // nearer the viewer (it hangs at half a piece's height, inside any piece standing there). An
  // interface image over the board covered the tops of pieces in front of it.
  arrow->SetSortingLayer(BoardSortOrder::RestingLayer);
  arrow->sortingOrder = BoardSortOrder::Base(isoPosition) - 1;
}

// The callout works in world space, so the board position is projected before it is passed on.
void IsoMovementController::UpdateCallout(Host::Vector3 isoPosition, IsoPolyomino* piece) {
  if (PuzzlePieceCalloutController* c = callout.Get()) c->UpdateCallout(Host::IsoProjection::IsoToWorld(isoPosition), piece);
}

// Every grid type other than the floor uses the wall arrows; null means that no piece is selected.
const ArrowSet* IsoMovementController::ActiveArrowSet() const {
  const IsoPolyomino* piece = _targetObject.Get();
  if (!piece) return nullptr;
  return piece->targetGridType != IsoGridType::Floor ? &wallArrows : &groundArrows;
}

// Flashes the arrow set that fits the selected piece, including those currently hidden. Each loop
// lasts one second and alternates direction, so 4 loops go to the highlight colour and back twice,
// while an odd number ends on the highlight colour.
void IsoMovementController::HighlightArrows(Host::Color highlightColor, int numLoops) {
  const ArrowSet* set = ActiveArrowSet();
  if (!set) {
    Host::Log::Error("Attempted to highlight arrows when no polyomino is selected.");
    return;
  }
  for (const auto* arrow : {&set->north, &set->south, &set->east, &set->west}) {
    Host::Sprite* image = arrow->Get();
    if (!image) continue;
    // Rewinding before killing puts the colour back to where the running flash began. Killing
    // alone would leave a half-way tint, and the new flash would take that as its resting colour.
    Host::Tweens::Rewind(image);
    Host::Tweens::Kill(image);
    Host::Tweens::ColorTo(*image, highlightColor, 1.0f).SetEase(Host::Ease::InQuad).SetLoops(numLoops, Host::LoopType::Yoyo);
  }
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoMovementController)
