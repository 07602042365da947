// A piece's tap: selection request, direct lift, and the tap handler's switch.
#include "board/play/IsoTouchController.h"

#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoGrid.h"
#include "board/play/IPersistentTargetManager.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureFactory.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;
using namespace Puzzle;

// Turns a finished tap on a piece into a selection request or a direct lift, and switches the tap
// handler on and off. Awake builds the handler if gestures are available, Start gives it colliders
// and begins to follow the active-object broadcast, and OnDestroy undoes both. Without a handler
// the collider and switching methods do nothing and IsTapEnabled stays false. The enable broadcast
// and ManageTapHandler set the same switch, so the latest call wins.
void IsoTouchController::Describe(Host::ComponentSchema<IsoTouchController>& s) {
  s.Field("colliders", &IsoTouchController::colliders);
}

void IsoTouchController::Awake() {
  // A piece built without a gesture layer (a content check, a tool) takes no taps.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) {
    tapHandler = Input::GestureFactory::CompositeSingleTap2D({this, &IsoTouchController::HandleTap});
    tapEnabled_ = true;
  }
  Bus::RegisterBroadcastListener<IEnableIsoPolyTouch, bool>({this, &IsoTouchController::EnableTouch});
}

void IsoTouchController::Start() {
  UpdateColliders();
  Bus::RegisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &IsoTouchController::ManageTapHandler});
  listening_ = true;
}

void IsoTouchController::OnDestroy() {
  Bus::DeregisterBroadcastListener<IEnableIsoPolyTouch, bool>({this, &IsoTouchController::EnableTouch});
  // The object can be destroyed before Start has run, and then this listener was not registered.
  if (listening_) Bus::DeregisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &IsoTouchController::ManageTapHandler});
  EnableTouch(false);
  tapHandler.reset();
}

void IsoTouchController::UpdateColliders() {
  if (!tapHandler) return;
  std::vector<Host::Collider2D*> list;
  for (const auto& c : colliders)
    if (c) list.push_back(c.Get());
  // Handles whose collider is gone were skipped above, so a list of only such handles also falls
  // back to the piece's own colliders.
  if (list.empty())
    if (IsoPolyomino* piece = ThisIsoPolyomino()) list = piece->Colliders();
  tapHandler->SetColliders(list);
}

void IsoTouchController::EnableTouch(bool enable) {
  if (!tapHandler) return;
  tapEnabled_ = enable;
  if (enable) tapHandler->Enable();
  else tapHandler->Disable();
}

void IsoTouchController::HandleTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  if (gesture.state != Input::GestureState::ENDED) return;
  IsoPolyomino* piece = ThisIsoPolyomino();
  if (!piece) return;
  if (Bus::IsRequestRegistered<IHandleIsoPolyTouch, IsoPolyomino*, bool>()) {
    // Read before the request, which may change the target. A refused tap is shown as illegal only
    // when the piece was not already the target; refusing the current target stays silent.
    const bool wasTarget = Bus::IsRequestRegistered<IPersistentTargetManager, IsoPolyomino*>() &&
                           Bus::Request<IPersistentTargetManager, IsoPolyomino*>() == piece;
    const bool accepted = Bus::Request<IHandleIsoPolyTouch, IsoPolyomino*, bool>(piece);
    if (!wasTarget && !accepted) Bus::Broadcast<IIndicateIllegalPlacement>();
    return;
  }
  if (piece->IsStable())
    if (IsoGrid* grid = piece->TargetGrid()) grid->TrySetItemUnstable(piece);
}

// The argument is not used: the piece judges its own stacking afresh, since a change to one piece
// can cover or free another.
void IsoTouchController::ManageTapHandler(IsoPolyomino*) {
  IsoPolyomino* piece = ThisIsoPolyomino();
  IsoGrid* grid = piece ? piece->TargetGrid() : nullptr;
  EnableTouch(grid && !grid->IsEffectivelyStackedOnAnother(piece));
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoTouchController)
