// Drag from the shelf: finding the touched cell's piece, the sideways threshold, the drag icon and the
// hand-over to the board drag controller.
#include "hud/DragFromShelfController.h"

#include <cmath>

#include "board/BoardKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "board/play/IsoDragController.h"
#include "board/play/PlayKeys.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "input/GestureFactory.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;
using Input::GestureState;
using Logic::Iso::IsoDragController;

void DragFromShelfController::Describe(Host::ComponentSchema<DragFromShelfController>& s) {
  s.Field("dragController", &DragFromShelfController::dragController)
      .Field("uiCam", &DragFromShelfController::uiCam)
      .Field("dragFromShelfIcon", &DragFromShelfController::dragFromShelfIcon)
      .Field("minHorizontalDistance", &DragFromShelfController::minHorizontalDistance)
      .Field("dragFromShelfEnabled", &DragFromShelfController::dragFromShelfEnabled);
}

// Reads as off when no config is registered or the request yields null. The registration is
// checked first so that no request is made without a provider.
bool DragFromShelfController::FeatureEnabled() {
  if (!Bus::IsRequestRegistered<IMainGameConfig, GameConfig*>()) return false;
  const GameConfig* config = Bus::Request<IMainGameConfig, GameConfig*>();
  return config && config->commonSettings.enableDragFromShelf;
}

void DragFromShelfController::Awake() {
  // A scene built without a gesture layer (a content check, a tool) has no touches to follow.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::DragGestureRecognizer*>()) {
    dragHandler = Input::GestureFactory::CompositeDrag2D({this, &DragFromShelfController::HandleDrag});
    dragHandler->SetCamera(uiCam.Get());
    dragHandler->handleOverUI = true;
    // Set without going through SetHandlerEnabled, so a new handler counts as running until Start
    // or an update turns it off.
    handlerEnabled_ = true;
  }
  // These registrations don't depend on the handler. Without a gesture layer the collider commands
  // are still accepted and simply do nothing.
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPieceDraggingEnabled, bool>({this, &DragFromShelfController::OnPieceDragEnabled});
  Bus::RegisterBroadcastListener<IShelfInteractionEnabled, bool>({this, &DragFromShelfController::OnShelfInteractionEnabled});
  Bus::RegisterCommand<IRegisterDragFromShelfCollider, Host::Collider2D*>({this, &DragFromShelfController::RegisterCollider});
  Bus::RegisterCommand<IDeregisterDragFromShelfCollider, Host::Collider2D*>({this, &DragFromShelfController::DeregisterCollider});
  Bus::RegisterCommand<IEnableDragFromShelf, bool>({this, &DragFromShelfController::EnableDragFromShelf});
  registered_ = true;
  ShowIcon(false);
}

void DragFromShelfController::Start() {
  // The HUD template may sit in a scene whose board input it cannot name: take the scene's one.
  if (!dragController) dragController = Host::Handle<IsoDragController>(gameObject()->world().FindObjectOfType<IsoDragController>());
  if (!FeatureEnabled()) SetHandlerEnabled(false);
}

void DragFromShelfController::OnDisable() {
  // Comes before the guard, so the handler is stopped on every disable, while the bus entries are
  // removed only once.
  SetHandlerEnabled(false);
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPieceDraggingEnabled, bool>({this, &DragFromShelfController::OnPieceDragEnabled});
  Bus::DeregisterBroadcastListener<IShelfInteractionEnabled, bool>({this, &DragFromShelfController::OnShelfInteractionEnabled});
  Bus::DeregisterCommand<IRegisterDragFromShelfCollider, Host::Collider2D*>();
  Bus::DeregisterCommand<IDeregisterDragFromShelfCollider, Host::Collider2D*>();
  Bus::DeregisterCommand<IEnableDragFromShelf, bool>();
}

void DragFromShelfController::SetHandlerEnabled(bool enabled) {
  if (!dragHandler) return;
  handlerEnabled_ = enabled;
  if (enabled)
    dragHandler->Enable();
  else
    dragHandler->Disable();
}

void DragFromShelfController::RegisterCollider(Host::Collider2D* collider) {
  if (dragHandler) dragHandler->AddCollider(collider);
}

void DragFromShelfController::DeregisterCollider(Host::Collider2D* collider) {
  if (dragHandler) dragHandler->RemoveCollider(collider);
}

// Stores just one of the conditions; whether touches are followed is decided in
// UpdateDragHandlerEnabled.
void DragFromShelfController::EnableDragFromShelf(bool enable) {
  dragFromShelfEnabled = enable;
  UpdateDragHandlerEnabled();
}

void DragFromShelfController::UpdateDragHandlerEnabled() {
  // With the feature off the handler stays as Start left it, disabled.
  if (!FeatureEnabled()) return;
  IsoDragController* board = dragController.Get();
  const bool shelfInteraction = Bus::IsRequestRegistered<PuzzlePieceShelf>() && Bus::Request<PuzzlePieceShelf>()->InteractionEnabled();
  // All conditions must hold at once: this controller's own switch, a board that allows dragging
  // and a shelf that allows interaction. A missing board or shelf counts as a no.
  SetHandlerEnabled(dragFromShelfEnabled && board && board->DraggingEnabled() && shelfInteraction);
}

// Follows one gesture through its states and passes each stage on under the board controller's
// key. BEGAN is not taken from the recognizer but produced here, when a CHANGED first crosses the
// sideways threshold.
void DragFromShelfController::HandleDrag(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture) {
  switch (gesture.state) {
    case GestureState::POSSIBLE:
      DragPossible();
      Bus::Broadcast<IsoDragController, GestureState>(GestureState::POSSIBLE);
      break;
    case GestureState::CHANGED:
      if (!dragFromShelfBegan) {
        // Without a recognizer the distance comes out as 0, which stays below any positive
        // threshold.
        const float origin = recognizer ? recognizer->GetOrigin().x : gesture.position.x;
        horizontalDistanceDraggedSincePossible = std::fabs(gesture.position.x - origin);
        // Only sideways travel counts, in either direction. With a threshold of 30 and an origin
        // at x = 100, x = 120 gives 20 and does nothing, while x = 65 gives 35 and begins the
        // drag.
        if (horizontalDistanceDraggedSincePossible >= minHorizontalDistance) {
          Begin(gesture);
          Bus::Broadcast<IsoDragController, GestureState>(GestureState::BEGAN);
        }
      } else {
        Move(recognizer, gesture);
        Bus::Broadcast<IsoDragController, GestureState>(GestureState::CHANGED);
      }
      break;
    case GestureState::ENDED:
      End(gesture);
      Bus::Broadcast<IsoDragController, GestureState>(GestureState::ENDED);
      break;
    case GestureState::FAILED: Bus::Broadcast<IsoDragController, GestureState>(GestureState::FAILED); break;
    default: break;
  }
}

// Clears what the last gesture left behind, then notes the touched cell and its piece. The later
// stages rely on this reset, since End leaves the flags as they are.
void DragFromShelfController::DragPossible() {
  currentPuzzlePiece = {};
  cellView = {};
  Host::Collider2D* collider = dragHandler ? dragHandler->CurrentCollider.Get() : nullptr;
  if (collider) {
    auto* cell = collider->GetComponentInParent<PuzzlePieceShelfCellView>();
    cellView = Host::Handle<PuzzlePieceShelfCellView>(cell);
    // A piece already on the board is not taken. The cell is still remembered, but with no piece
    // Begin shows no icon, and Move and End leave early.
    if (cell && cell->Piece() && !cell->Piece()->IsPlaced())
      currentPuzzlePiece = Host::Handle<Logic::Iso::IsoPolyomino>(cell->Piece());
  }
  horizontalDistanceDraggedSincePossible = 0;
  dragFromShelfBegan = false;
  piecePlaced = false;
}

void DragFromShelfController::PlaceIcon(Host::Vector2 screen) {
  Host::Image* icon = dragFromShelfIcon.Get();
  Host::Camera* camera = uiCam.Get();
  if (!icon) return;
  // Without a camera the screen position is used as the world position. The depth is set to 0
  // below in both cases.
  const Host::Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Host::Vector3{screen.x, screen.y, 0};
  icon->transform().SetPosition({world.x, world.y, 0});
}

void DragFromShelfController::ShowIcon(bool show) {
  if (Host::Image* icon = dragFromShelfIcon.Get()) icon->gameObject()->SetActive(show);
}

void DragFromShelfController::Begin(Input::HGesture gesture) {
  // Set before the check, so a drag that starts on no usable piece isn't measured against the
  // threshold again on each move.
  dragFromShelfBegan = true;
  PuzzlePieceShelfCellView* cell = cellView.Get();
  if (!cell || !currentPuzzlePiece.Get()) return;
  if (Host::Image* icon = dragFromShelfIcon.Get()) {
    if (Host::Image* picture = cell->image.Get()) {
      // The collection and the sprite are copied together, since the icon must show the same
      // picture as the cell.
      icon->spriteCollection = picture->spriteCollection;
      icon->sprite = picture->sprite;
    }
    if (auto* label = icon->gameObject()->GetComponentInChildren<Host::Text>(true))
      label->text = cell->text.Get() ? cell->text.Get()->text : "";
  }
  PlaceIcon(gesture.position);
  ShowIcon(true);
  // Dims the cell while its piece is being carried; End has the cell work out its opacity again if
  // the piece was not placed.
  cell->SetOpacity(PuzzlePieceShelfCellView::halfOpacity);
}

// Has two phases. Until the piece is on the board the icon follows the pointer and each move tries
// to place it; after that the moves go to the board controller and the icon plays no further part.
void DragFromShelfController::Move(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture) {
  IsoDragController* board = dragController.Get();
  if (piecePlaced) {
    if (board) board->DragMoved(recognizer, gesture);
    return;
  }
  Logic::Iso::IsoPolyomino* piece = currentPuzzlePiece.Get();
  if (!piece) return;
  PlaceIcon(gesture.position);
  // The first successful try hands the piece over for the rest of the gesture, because piecePlaced
  // is cleared only by the next DragPossible.
  if (board && board->TryToPlaceShelfPiece(piece, gesture.position)) {
    ShowIcon(false);
    piecePlaced = true;
  }
}

void DragFromShelfController::End(Input::HGesture gesture) {
  IsoDragController* board = dragController.Get();
  // A piece already handed over is finished by the board controller, and the shelf's icon was
  // hidden at the hand-over.
  if (piecePlaced) {
    if (board) board->DragEnded();
    return;
  }
  Logic::Iso::IsoPolyomino* piece = currentPuzzlePiece.Get();
  if (!piece) return;
  // Also reached when the touch ended below the threshold; the icon is hidden already then, and
  // this changes nothing.
  ShowIcon(false);
  if (PuzzlePieceShelfCellView* cell = cellView.Get()) cell->UpdateCellOpacity();
  Logic::Iso::IsoTile* tile = nullptr;
  if (board && board->IsValidPlacement(piece, gesture.position, tile))
    Bus::Broadcast<Logic::Iso::Puzzle::IIndicateIllegalPlacement>();
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::DragFromShelfController)
