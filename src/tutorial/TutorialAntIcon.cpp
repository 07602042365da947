/*
 * Runs one ant mound: a finished tap goes out as a selection command, and a mark set through
 * SetFlagState changes the sprite and is broadcast. Target changes and grid actions both lead to
 * UpdateBasedOnState, which works out the draw order and layer anew from the placed pieces and the
 * mound's cell. Awake caches the components, finds the cell and subscribes; OnDestroy removes the
 * same listeners, so the two lists must be kept in step.
 */
#include "tutorial/TutorialAntIcon.h"

#include <cmath>

#include "board/drawing/PieceGraphicController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IPersistentTargetManager.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/render/Renderer.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "input/GestureFactory.h"
#include "ui/tutorial/TutorialKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Logic::Iso::IISoGridAction;
using Logic::Iso::IsoPolyomino;

void TutorialAntIcon::Describe(Host::ComponentSchema<TutorialAntIcon>& s) {
  s.Field("nonActiveSortingLayer", &TutorialAntIcon::nonActiveSortingLayer);
  s.Field("activeSortingLayer", &TutorialAntIcon::activeSortingLayer);
  s.Field("gridRootPos", &TutorialAntIcon::gridRootPos);
  s.Field("isTasty", &TutorialAntIcon::isTasty);
}

void TutorialAntIcon::Awake() {
  // A mound built without a gesture layer (a content check) takes no taps.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) {
    _tapHandler = Input::GestureFactory::CompositeSingleTap2D({this, &TutorialAntIcon::OnTapped});
    // Taps stay off until IEnableAntIconTap or EnableTap(true) opens them.
    _tapHandler->Disable();
  }
  iso_ = Host::Handle<Host::IsoTransform>(GetComponent<Host::IsoTransform>());
  renderer_ = Host::Handle<Host::Renderer>(GetComponentInChildren<Host::Renderer>(true));
  sprite_ = Host::Handle<Host::Sprite>(GetComponentInChildren<Host::Sprite>(true));
  // Grid space from iso space: the integer parts of iso x and z, less the iso position of cell (0, 0).
  if (iso_) {
    const Host::Vector3 p = iso_->Position();
    // With the root at (1, 1), iso x 4.5 and z 6.5 give cell (3, 5). The cast cuts toward zero, so
    // x 3.99 counts as 3 and gives column 2.
    _gridCellPos = {static_cast<int>(p.x) - gridRootPos.x, static_cast<int>(p.z) - gridRootPos.y};
  }
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPersistentTargetManager, IsoPolyomino*>(
      {this, &TutorialAntIcon::OnPersistentTargetChanged});
  Bus::RegisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &TutorialAntIcon::OnGridAction});
  Bus::RegisterBroadcastListener<IEnableAntIconTap>({this, &TutorialAntIcon::OnEnableTap});
  Bus::RegisterBroadcastListener<IDisableAntIconTap>({this, &TutorialAntIcon::OnDisableTap});
  registered_ = true;
  InstancesTracker<TutorialAntIcon>::Register(this);
}

void TutorialAntIcon::Start() {
  // The colliders are those under the mound on its first frame (children made after the wake count).
  if (_tapHandler) _tapHandler->SetColliders(gameObject()->GetComponentsInChildren<Host::Collider2D>(true));
}

void TutorialAntIcon::OnDestroy() {
  // The pulse loops without end, so it has to be killed before its transform goes away.
  Unhighlight();
  InstancesTracker<TutorialAntIcon>::Deregister(this);
  if (_tapHandler) _tapHandler->Disable();
  _tapHandler.reset();
  // A mound destroyed without having woken has no listeners to remove.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPersistentTargetManager, IsoPolyomino*>(
      {this, &TutorialAntIcon::OnPersistentTargetChanged});
  Bus::DeregisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &TutorialAntIcon::OnGridAction});
  Bus::DeregisterBroadcastListener<IEnableAntIconTap>({this, &TutorialAntIcon::OnEnableTap});
  Bus::DeregisterBroadcastListener<IDisableAntIconTap>({this, &TutorialAntIcon::OnDisableTap});
}

Host::Renderer* TutorialAntIcon::CachedRenderer() const { return renderer_.Get(); }
Host::Sprite* TutorialAntIcon::CachedSprite() const { return sprite_.Get(); }

Host::Vector3 TutorialAntIcon::IsoPosition() const { return iso_ ? iso_->Position() : Host::Vector3{}; }

bool TutorialAntIcon::CorrectlyFlagged() const {
  return (_flagState == AntIconFlag::Tasty && isTasty) || (_flagState == AntIconFlag::Nasty && !isTasty);
}

void TutorialAntIcon::SetFlagState(AntIconFlag flag) {
  // The mark and sprite change before the broadcast, so listeners that read FlagState see the new
  // value. The broadcast goes out even when the mark is the same as before.
  SetFlagStateWithoutBroadcast(flag);
  Bus::Broadcast<IFlaggedAntIcon, TutorialAntIcon*>(this);
}

void TutorialAntIcon::SetFlagStateWithoutBroadcast(AntIconFlag flag) {
  _flagState = flag;
  UpdateSprite();
}

void TutorialAntIcon::UpdateSprite() {
  if (!sprite_) return;
  switch (_flagState) {
    case AntIconFlag::Neutral: sprite_->SetSprite(NeutralSpriteName); return;
    case AntIconFlag::Tasty: sprite_->SetSprite(TastySpriteName); return;
    case AntIconFlag::Nasty: sprite_->SetSprite(NastySpriteName); return;
  }
  sprite_->SetSprite("Unknown flag state");
}

void TutorialAntIcon::Highlight() {
  // Puts the scale back to rest first. A restart at scale 1.05 would otherwise pulse between 1.05
  // and 1.1.
  Unhighlight();
  Host::Tweens::LocalScale(transform(), ScaleFactor, HighlightDuration)
      .SetEase(Host::Ease::InQuad)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

void TutorialAntIcon::Unhighlight() {
  Host::Tweens::Rewind(&transform());
  Host::Tweens::Kill(&transform());
}

void TutorialAntIcon::EnableTap(bool enable) {
  if (!_tapHandler) return;
  if (enable) _tapHandler->Enable();
  else _tapHandler->Disable();
}

void TutorialAntIcon::OnPersistentTargetChanged(IsoPolyomino* target) {
  _persistentTarget = Host::Handle<IsoPolyomino>(target);
  UpdateBasedOnState();
}

// The arguments are ignored: whichever piece moved, the one covering this mound may have changed,
// so all are looked at again.
void TutorialAntIcon::OnGridAction(IsoPolyomino*, IISoGridAction) { UpdateBasedOnState(); }

void TutorialAntIcon::UpdateBasedOnState() {
  // When nobody answers the request for pieces, the draw order and layer stay as they are.
  if (!renderer_ || !Bus::IsRequestRegistered<IsoPolyomino, std::vector<IsoPolyomino*>>()) return;
  // The placed piece over the mound; a lifted one wins over one resting there.
  IsoPolyomino* covering = nullptr;
  for (IsoPolyomino* piece : Bus::Request<IsoPolyomino, std::vector<IsoPolyomino*>>()) {
    if (!piece || !piece->IsPlaced() || !piece->GetPolyomino() || !piece->GetPolyomino()->Contains(_gridCellPos)) continue;
    // The first match is taken, and after that only an unstable piece replaces it. With A resting
    // and B lifted over the same cell, B wins in either list order: after A it replaces it, and
    // before A it is kept because A is stable.
    if (!covering || !piece->IsStable()) covering = piece;
  }
  // The order for an uncovered mound, also kept when the covering piece has no sprites.
  int order = Logic::Iso::PieceGraphicController::CalculateBaseSortOrder(IsoPosition());
  if (covering) {
    if (auto* graphics = covering->GetComponentInChildren<Logic::Iso::PieceGraphicController>(true)) {
      // Lets the first sprite replace the base order even when it is lower; from then on the
      // highest wins. With base 40 and sprites at 12 and 15 the order becomes 15, and the mound
      // draws at 16, just above its piece.
      bool any = false;
      for (Host::Sprite* sprite : graphics->Sprites())
        if (sprite && (!any || sprite->sortingOrder > order)) {
          order = sprite->sortingOrder;
          any = true;
        }
    }
  }
  renderer_->sortingOrder = order + 1;
  // The target is tested on its own because an uncovered mound with no target would otherwise
  // compare null with null and land on the active layer.
  const bool active = _persistentTarget && covering == _persistentTarget.Get();
  renderer_->SetSortingLayer(active ? activeSortingLayer : nonActiveSortingLayer);
}

void TutorialAntIcon::OnTapped(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  // Only the end of the gesture counts, so its other states do not select the mound.
  if (gesture.state != Input::GestureState::ENDED) return;
  Bus::Command<ISelectAntIcon, TutorialAntIcon*>(this);
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialAntIcon)
