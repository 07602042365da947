// The board's drag controller: selections, drag steps, drops, shelf landings and the deselect tap.
#include "board/play/IsoDragController.h"

#include <limits>

#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "board/play/PlayConfig.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "board/shapes/PolyominoFactory.h"
#include "framework/CommonSettings.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/iso/IsoPhysics.h"
#include "host/iso/IsoProjection.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/Physics2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureFactory.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;
using Input::GestureState;
using namespace Puzzle;

namespace {
// Tiles are hit on every layer but layer 2 (the layer that ignores ray casts).
constexpr int TileLayerMask = ~(1 << 2);
}  // namespace

void IsoDragController::Describe(Host::ComponentSchema<IsoDragController>& s) {
  s.Field("deselectCollider", &IsoDragController::deselectCollider);
}

IActiveObject* IsoDragController::ActiveObject() const { return _activeObject.Get(); }

// Creates the two gesture handlers only when the gesture layer has registered itself on the bus.
// Without it both pointers stay null, which is why the other methods test them before each use.
void IsoDragController::Awake() {
  // A scene built without a gesture layer (a content check, a tool) has no touches to follow.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::DragGestureRecognizer*>()) {
    dragHandler = Input::GestureFactory::CompositeDrag2D({this, &IsoDragController::HandleDrag});
    deselectTapHandler = Input::GestureFactory::SingleTap2D({this, &IsoDragController::HandleTap});
    // The tap counts only on the authored area; the handler stays off until UpdateDeselectHandler
    // finds a selected piece.
    deselectTapHandler->SetCollider(deselectCollider.Get());
  }
  const CommonSettings* settings = PlayConfig::Active();
  // With no active settings this is false, and drags then begin through the plain DragBegan.
  enableExtendedColliders = settings && settings->enableExtendedPieceColliders;
}

// Connects the controller to the bus. The drag handler is not switched on here: that happens when
// the IEnablePieceDragging command arrives at OnEnableDragging. Each registration needs its
// counterpart in OnDisable.
void IsoDragController::OnEnable() {
  Bus::RegisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &IsoDragController::SetActiveObject});
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &IsoDragController::OnGridChanged});
  Bus::RegisterBroadcastListener<IGamePieceUnloaded, IsoPolyomino*>({this, &IsoDragController::OnPieceGone});
  Bus::RegisterBroadcastListener<IGamePieceMadeEnvironmentPiece, IsoPolyomino*>({this, &IsoDragController::OnPieceGone});
  Bus::RegisterRequest<IPersistentTargetManager>({this, &IsoDragController::Self});
  Bus::RegisterRequest<IPersistentTargetManager, IsoPolyomino*>({this, &IsoDragController::PersistentTargetRequest});
  Bus::RegisterRequest<IActiveObjectManager, IActiveObject*>({this, &IsoDragController::ActiveObjectRequest});
  Bus::RegisterRequest<IIsPieceBeingDragged, bool>({this, &IsoDragController::IsDraggingRequest});
  Bus::RegisterCommand<IEnablePieceDragging, bool>({this, &IsoDragController::OnEnableDragging});
  registered_ = true;
  // A selection may have outlasted a disable, so the deselect tap is brought back in line with it.
  UpdateDeselectHandler();
}

void IsoDragController::OnDisable() {
  // The gestures stop before the registration check, so they are switched off even when nothing
  // was registered on the bus.
  if (dragHandler) dragHandler->Disable();
  if (deselectTapHandler) deselectTapHandler->Disable();
  // Keeps a disable without a preceding enable from deregistering requests and commands, which are
  // removed by type alone and not by owner.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &IsoDragController::SetActiveObject});
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &IsoDragController::OnGridChanged});
  Bus::DeregisterBroadcastListener<IGamePieceUnloaded, IsoPolyomino*>({this, &IsoDragController::OnPieceGone});
  Bus::DeregisterBroadcastListener<IGamePieceMadeEnvironmentPiece, IsoPolyomino*>({this, &IsoDragController::OnPieceGone});
  Bus::DeregisterRequest<IPersistentTargetManager>();
  Bus::DeregisterRequest<IPersistentTargetManager, IsoPolyomino*>();
  Bus::DeregisterRequest<IActiveObjectManager, IActiveObject*>();
  Bus::DeregisterRequest<IIsPieceBeingDragged, bool>();
  Bus::DeregisterCommand<IEnablePieceDragging, bool>();
}

void IsoDragController::OnDestroy() {
  dragHandler.reset();
  deselectTapHandler.reset();
}

// --- Selections.

void IsoDragController::SetActiveObject(IsoPolyomino* activeObject) {
  // Lifts a piece, or sets the lifted one down when given null. Lifting also selects the piece.
  // Setting down leaves the selection alone if that piece is placed on the board, and clears it if
  // it is not, so callout and arrows do not linger on a piece that has left. Passing the piece
  // already lifted changes nothing and broadcasts nothing.
  IsoPolyomino* current = _activeObject.Get();
  if (activeObject == current) return;
  if (current) current->SetActiveObject(false);
  if (activeObject) {
    SetPersistentTarget(activeObject);
  } else if (IsoPolyomino* target = _persistentTarget.Get(); target && !target->IsPlaced()) {
    ClearPersistentTarget();
  }
  // Stored after the selection change, so listeners to the selection broadcast that ask for the
  // active object still get the previous one.
  _activeObject = Host::Handle<IsoPolyomino>(activeObject);
  if (activeObject) {
    activeObject->SetActiveObject(true);
    // Where colliders overlap, the lifted piece's own should win the touch, so the next drag
    // continues with it.
    if (dragHandler) dragHandler->SetTopPriority(activeObject->Colliders());
  }
}

void IsoDragController::SetPersistentTarget(IsoPolyomino* puzzlePiece) {
  // The old piece is told before the new one, so at most one piece is marked at a time. Selecting
  // the same piece again unmarks it, marks it and repeats the broadcast, which makes listeners
  // such as the arrows lay themselves out anew.
  if (IsoPolyomino* old = _persistentTarget.Get()) old->SetAsPersistentTarget(false);
  _persistentTarget = Host::Handle<IsoPolyomino>(puzzlePiece);
  if (puzzlePiece) puzzlePiece->SetAsPersistentTarget(true);
  UpdateDeselectHandler();
  Bus::Broadcast<IPersistentTargetManager, IsoPolyomino*>(puzzlePiece);
}

// The deselect tap listens only while a piece is selected and this component is active, so
// otherwise the area behind the board takes no taps.
void IsoDragController::UpdateDeselectHandler() {
  if (!deselectTapHandler) return;
  if (_persistentTarget && isActiveAndEnabled()) deselectTapHandler->Enable();
  else deselectTapHandler->Disable();
}

void IsoDragController::AddColliders(const std::vector<Host::Collider2D*>& colliders) {
  if (dragHandler) dragHandler->AddColliders(colliders);
}

void IsoDragController::RemoveColliders(const std::vector<Host::Collider2D*>& colliders) {
  if (dragHandler) dragHandler->RemoveColliders(colliders);
}

// --- The drag gesture.

void IsoDragController::HandleDrag(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture) {
  switch (gesture.state) {
    case GestureState::BEGAN:
      if (enableExtendedColliders) DragBeganExtended(gesture);
      else DragBegan(gesture);
      // Set even when no piece was picked up, so it reports a running drag gesture; the steps in
      // between check the lifted piece themselves.
      isDraggingPiece = true;
      Bus::Broadcast<IsoDragController, GestureState>(GestureState::BEGAN);
      break;
    case GestureState::CHANGED:
      DragMoved(recognizer, gesture);
      break;
    case GestureState::POSSIBLE:
      Bus::Broadcast<IsoDragController, GestureState>(GestureState::POSSIBLE);
      break;
    case GestureState::ENDED:
      // Both fields are reset before DragEnded, so whatever runs during the placement already sees
      // the drag as over.
      currentTile = {};
      isDraggingPiece = false;
      DragEnded();
      Bus::Broadcast<IsoDragController, GestureState>(GestureState::ENDED);
      break;
    case GestureState::FAILED:
      isDraggingPiece = false;
      Bus::Broadcast<IsoDragController, GestureState>(GestureState::FAILED);
      break;
    default:
      break;
  }
}

// Makes the touched piece the lifted one and tells whether a drag may go on. A touch on the piece
// already lifted succeeds at once. Otherwise the old piece must first find a legal place, and the
// player action must allow the hard select; if either fails, the new piece is not lifted.
bool IsoDragController::PickUpTouchedPiece() {
  Host::Collider2D* touched = dragHandler ? dragHandler->CurrentCollider.Get() : nullptr;
  IsoPolyomino* piece = touched ? touched->GetComponentInParent<IsoPolyomino>() : nullptr;
  if (!piece) return false;
  if (piece == _activeObject.Get()) return true;
  if (_activeObject && !TryPlaceActiveObject()) {
    Bus::Broadcast<IIndicateIllegalPlacement>();
    return false;
  }
  // A request needs a registered answerer; with none, picking up counts as refused.
  if (!Bus::IsRequestRegistered<IPerformPlayerAction, PlayerAction, IsoPolyomino*, bool>()) return false;
  if (!Bus::Request<IPerformPlayerAction, PlayerAction, IsoPolyomino*, bool>(PlayerAction::HardSelect, piece)) return false;
  SetActiveObject(piece);
  return true;
}

void IsoDragController::DragBegan(Input::HGesture gesture) {
  if (!PickUpTouchedPiece()) return;
  currentTile = Host::Handle<IsoTile>(RaycastTile(gesture.position));
}

// Chooses what the drag is measured from: the tile under the finger or the lifted piece itself,
// whichever is nearer the camera. With a tile at 12 and a collider at 10, the piece wins and its
// root tile becomes the anchor.
void IsoDragController::DragBeganExtended(Input::HGesture gesture) {
  if (!PickUpTouchedPiece()) return;
  constexpr float infinity = std::numeric_limits<float>::infinity();
  float tileDistance = infinity;
  IsoTile* tile = RaycastTile(gesture.position, &tileDistance);
  // RaycastTile writes the distance for whatever it hits, even an object that is no tile, so the
  // value is discarded when no tile came back.
  if (!tile) tileDistance = infinity;
  // Mended: a piece is drawn over the tiles it stands on, so a press that reaches one of them went
  // through the piece; measured as a tile in front of the piece, it made the piece follow the tile
  // under the finger, and a drag from a tall piece's side by a cell's width left it where it was.
  if (tile && StandsOn(_activeObject.Get(), *tile)) tileDistance = infinity;
  // The 2D colliders lie in planes facing the camera: a collider under the finger is hit at its depth.
  float colliderDistance = infinity;
  Host::Camera* camera = Host::Camera::main();
  if (camera) {
    const Host::Ray ray = camera->ScreenPointToRay({gesture.position.x, gesture.position.y, 0});
    const Host::Vector3 world = camera->ScreenToWorldPoint({gesture.position.x, gesture.position.y, 0});
    for (Host::Collider2D* c : Host::Physics2D::OverlapPointAll(world.xy())) {
      const float d = c->transform().position().z - ray.origin.z;
      // Colliders behind the ray's origin have a negative depth and are skipped; among the rest
      // the nearest is kept.
      if (d >= 0 && d < colliderDistance) colliderDistance = d;
    }
  }
  // If neither a tile nor a collider is found, this stays empty and DragMoved ignores the rest of
  // the drag, though the piece remains lifted.
  currentTile = {};
  if (tileDistance < colliderDistance) {
    currentTile = Host::Handle<IsoTile>(tile);
    currentOffset = {};
  } else if (colliderDistance < infinity && camera) {
    IsoPolyomino* piece = _activeObject.Get();
    IsoGrid* grid = piece ? piece->TargetGrid() : nullptr;
    const IsoGridCell* cell = grid ? grid->GetGridCell(piece->RootPos()) : nullptr;
    if (cell && cell->tile) {
      currentTile = cell->tile;
      // The anchor is the middle of the root tile's top face, where a finger over the tile casts onto
      // it (our tiles' world position is their lower back corner, not their face's centre).
      const Host::Vector3 top = cell->tile->SurfacePosition() + Host::Vector3(0.5f, 0, 0.5f);
      const Host::Vector3 screen = camera->WorldToScreenPoint(Host::IsoProjection::IsoToWorld(top));
      // Remembers how far the finger is from the anchor in pixels. With the finger at (420, 310)
      // and the anchor at (400, 300) the offset is (20, 10); DragMoved subtracts it, so an unmoved
      // finger casts at (400, 300), onto the root tile, and the piece does not jump.
      currentOffset = gesture.position - screen.xy();
    }
  }
}

// Compares in grid coordinates, where the shape's points are the cells the piece covers; a tile of
// another grid never matches, even at equal coordinates.
bool IsoDragController::StandsOn(const IsoPolyomino* piece, const IsoTile& tile) {
  IsoGrid* grid = piece ? piece->TargetGrid() : nullptr;
  if (!grid || tile.TargetGrid() != grid || !piece->GetPolyomino()) return false;
  const CellCoord under = grid->GetPointOnGrid(&tile);
  for (const CellCoord& cell : piece->GetPolyomino()->Points())
    if (cell == under) return true;
  return false;
}

// Moves the lifted piece by the step between the last tile and the one under the finger. Nothing
// happens without an anchor tile, off the tiles, on the same tile or on a grid of another type.
void IsoDragController::DragMoved(Input::DragGestureRecognizer*, Input::HGesture gesture) {
  IsoTile* from = currentTile.Get();
  IsoPolyomino* piece = _activeObject.Get();
  if (!from || !piece) return;
  IsoTile* target = RaycastTile(gesture.position - currentOffset);
  if (!target || target == from) return;
  IsoGrid* targetGrid = target->TargetGrid();
  if (target->gridType != piece->TargetGridType() || !targetGrid) return;
  IsoGrid* pieceGrid = piece->TargetGrid();
  if (targetGrid == from->TargetGrid()) {
    const bool moved = targetGrid->Move(piece, from, target);
    piece->UpdateColor();
    // After a refused move the anchor tile is kept, so the next step is measured from where the
    // piece really stands. Advancing it would leave the piece trailing the finger by the refused
    // step.
    if (!moved) return;
  } else {
    // Crossing to another grid takes the piece out of one and places it in the other, which is not
    // done while several items are stacked in the selection.
    if (!pieceGrid || pieceGrid->activeSelectionState.HasMultiItemStack()) return;
    pieceGrid->RemoveItem(piece, false);
    targetGrid->PlaceItem(piece, target);
  }
  Bus::Broadcast<IPieceDragged, IsoPolyomino*>(piece);
  currentTile = Host::Handle<IsoTile>(target);
}

// Tries to set the piece down where the drag left it. On success a piece that can't rotate is also
// deselected, while one that can stays selected; on failure the selection is left as it is.
void IsoDragController::DragEnded() {
  IsoPolyomino* piece = _activeObject.Get();
  if (!piece) return;
  Bus::Broadcast<IPieceDragEnded, IsoPolyomino*>(piece);
  if (TryPlaceActiveObject() && !piece->CanRotate) ClearPersistentTarget();
}

// Asks for the lifted piece to be placed, and returns false with no lifted piece or no one to
// answer. The move broadcast goes out before the answer is known, so it also goes out for
// placements that are then refused.
bool IsoDragController::TryPlaceActiveObject() {
  IsoPolyomino* piece = _activeObject.Get();
  if (!piece) return false;
  Bus::Broadcast<IMovedPuzzlePiece, std::string>(piece->Name());
  if (!Bus::IsRequestRegistered<IPerformPlayerAction, PlayerAction, bool>()) return false;
  return Bus::Request<IPerformPlayerAction, PlayerAction, bool>(PlayerAction::Place);
}

// --- Shelf landings.

bool IsoDragController::IsValidPlacement(IsoPolyomino* poly, Host::Vector2 position, IsoTile*& tile) {
  tile = RaycastTile(position);
  if (!tile || !poly) return false;
  IsoGrid* grid = tile->TargetGrid();
  if (!grid || tile->gridType != poly->targetGridType) return false;
  auto shape = PolyominoFactory::MakePolyomino(poly->polyominoType, poly->shape);
  if (!shape) return false;
  // The test works on the piece itself: from here on its shape and facing are rebuilt, and they
  // stay so even when the result is false.
  poly->SetPolyomino(shape);
  // Facing is reset first, so the spawn facing is applied to a fresh shape from a known start
  // rather than on top of an earlier turn.
  poly->SetDirectionInternal(Direction::UP, false);
  poly->SetDirectionInternal(poly->spawnDirection, true);
  const auto& cells = poly->GetPolyomino()->Points();
  if (cells.empty()) return false;
  // Mended: the cells are tested relative to the shape's root, the same footprint the landing then
  // moves the root onto the tile with; raw shape coordinates could pass a test the placement fails.
  const CellCoord root = poly->GetPolyomino()->GetRoot();
  for (const CellCoord& c : cells) {
    // Each cell keeps its distance from the root. With the tile at (4, 3) and the root at (1, 0),
    // a cell at (2, 1) is tested at (5, 4).
    const float x = tile->gridPoint.x + static_cast<float>(c.x - root.x);
    const float y = tile->gridPoint.y + static_cast<float>(c.y - root.y);
    if (!grid->IsPointOnGrid(x, y)) return false;
  }
  return true;
}

bool IsoDragController::TryToPlaceShelfPiece(IsoPolyomino* poly, Host::Vector2 position) {
  IsoTile* tile = nullptr;
  // The fit is tested before the lifted piece is set down, so a shelf piece that does not fit
  // leaves the board's current piece lifted.
  if (!IsValidPlacement(poly, position, tile)) return false;
  if (_activeObject && !TryPlaceActiveObject()) return false;
  currentTile = Host::Handle<IsoTile>(tile);
  Bus::Command<IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::PlaceAndHardSelect, poly);
  if (IsoGrid* grid = poly->TargetGrid(); grid && poly->GetPolyomino()) {
    // Shifts the piece from where the action put it so that its root lands on the tile. With the
    // tile at (4, 3) and the root at (1, 1) the shift is (3, 2).
    const CellCoord translation = grid->GetPointOnGrid(tile) - poly->GetPolyomino()->GetRoot();
    grid->Move(poly, translation);
  }
  // The drag goes on from the tile under the finger, so no grab offset applies.
  currentOffset = {};
  return true;
}

// --- The deselect tap, bus handlers and ray casts.

void IsoDragController::HandleTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  if (gesture.state != GestureState::ENDED) return;
  // A lifted piece must be set down before anything is deselected; if it can't be, the tap only
  // signals the illegal placement and the selection stays.
  if (_activeObject && !TryPlaceActiveObject()) {
    Bus::Broadcast<IIndicateIllegalPlacement>();
    return;
  }
  ClearPersistentTarget();
}

// Stores the wish even while the component is inactive or has no gestures, but switches the
// handler on only when the component is active too. The broadcast reports the wish, not the
// handler's state.
void IsoDragController::OnEnableDragging(bool enable) {
  draggingEnabled = enable;
  if (dragHandler) {
    if (isActiveAndEnabled() && draggingEnabled) dragHandler->Enable();
    else dragHandler->Disable();
  }
  Bus::Broadcast<IPieceDraggingEnabled, bool>(draggingEnabled);
}

// Keeps the set of draggable colliders in step with the grids: placed pieces are added unless they
// belong to the environment, and removed ones are taken out whatever they are.
void IsoDragController::OnGridChanged(IsoPolyomino* piece, IISoGridAction action) {
  if (!piece) return;
  if (action == IISoGridAction::Place) {
    if (!piece->IsEnvironment) AddColliders(piece->Colliders());
  } else if (action == IISoGridAction::Remove) {
    RemoveColliders(piece->Colliders());
  }
}

void IsoDragController::OnPieceGone(IsoPolyomino* piece) {
  if (piece) RemoveColliders(piece->Colliders());
}

// Returns null with no main camera, no hit, or a hit on something that is not a tile. The distance
// is written only on a hit, so callers must give it a starting value.
IsoTile* IsoDragController::RaycastTile(Host::Vector2 screen, float* distance) {
  Host::Camera* camera = Host::Camera::main();
  if (!camera) return nullptr;
  const auto hit = Host::IsoPhysics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), TileLayerMask);
  if (!hit || !hit->gameObject) return nullptr;
  if (distance) *distance = hit->distance;
  return hit->gameObject->GetComponent<IsoTile>();
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoDragController)
