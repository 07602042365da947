// The puzzle camera's pan lock, image upkeep, zooms and pan reach.
#include "board/play/PuzzleCameraController.h"

#include "effects/OverlayController.h"
#include "board/play/IsoDragController.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/cameracontrol/CameraNumericBoundaries.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;
using Input::GestureState;

void PuzzleCameraController::Describe(Host::ComponentSchema<PuzzleCameraController>& s) {
  s.Field("zoomedOutSize", &PuzzleCameraController::zoomedOutSize).Field("zoomedInSize", &PuzzleCameraController::zoomedInSize);
}

void PuzzleCameraController::Awake() {
  _cameraController = Host::Handle<Host::CameraController2D>(gameObject()->GetComponent<Host::CameraController2D>());
  _panAndZoom = Host::Handle<Host::CameraPanAndZoom>(gameObject()->GetComponent<Host::CameraPanAndZoom>());
  if (Host::CameraController2D* c = _cameraController.Get()) {
    c->postMove = {this, &PuzzleCameraController::UpdateOverlayPositions};
    c->preMove = {this, &PuzzleCameraController::OnPreMoveUpdate};
  }
  Bus::RegisterBroadcastListener<IsoDragController, GestureState>({this, &PuzzleCameraController::OnDragState});
  Bus::RegisterRequest<PuzzleCameraController>({this, &PuzzleCameraController::Self});
  registered_ = true;
}

void PuzzleCameraController::Start() {
  // The scene's own framing, for puzzles whose flow never zooms (a zoom's end frames again).
  KeepInReach(transform().position());
}

void PuzzleCameraController::OnDestroy() {
  // The camera controller may outlive this component for the rest of its object's teardown.
  if (Host::CameraController2D* c = _cameraController.Get()) {
    c->postMove = {};
    c->preMove = {};
  }
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<IsoDragController, GestureState>({this, &PuzzleCameraController::OnDragState});
  Bus::DeregisterRequest<PuzzleCameraController>();
}

void PuzzleCameraController::OnDragState(GestureState state) {
  switch (state) {
    case GestureState::BEGAN:
    case GestureState::POSSIBLE:
      _draggingPuzzlePiece = true;
      break;
    case GestureState::ENDED:
    case GestureState::FAILED:
      if (Host::CameraPanAndZoom* pz = _panAndZoom.Get()) pz->resetPrevPanPoint = true;
      _draggingPuzzlePiece = false;
      break;
    default:
      break;
  }
}

void PuzzleCameraController::OnPreMoveUpdate(float) {
  if (Host::CameraPanAndZoom* pz = _panAndZoom.Get()) pz->allowPan = !_draggingPuzzlePiece;
}

void PuzzleCameraController::UpdateOverlayPositions(float) {
  // A copy, so a follower that goes away while the others update cannot upset the loop.
  const auto followers = InstancesTracker<OverlayController>::Instances();
  for (OverlayController* follower : followers) follower->UpdatePosition();
}

void PuzzleCameraController::ZoomIn() {
  if (Host::CameraController2D* c = _cameraController.Get()) c->ChangeViewSize(zoomedInSize, 0, Host::Ease::InOutQuad);
  zoomedIn = true;
}

void PuzzleCameraController::ZoomOut() {
  if (Host::CameraController2D* c = _cameraController.Get()) c->ChangeViewSize(zoomedOutSize, 0, Host::Ease::InOutQuad);
  zoomedIn = false;
}

void PuzzleCameraController::ZoomInOut() {
  if (zoomedIn) ZoomOut();
  else ZoomIn();
}

Host::Routine PuzzleCameraController::ZoomTo(float orthographicSize, Host::Vector3 worldPosition, float duration,
                                             std::function<void()> callback) {
  Host::Handle<PuzzleCameraController> self(this);
  if (Host::CameraPanAndZoom* pz = _panAndZoom.Get()) pz->SetEnabled(false);
  ReleaseReach();  // the zoom may head anywhere; the new framing sets the reach again
  if (Host::CameraController2D* c = _cameraController.Get()) c->ChangeViewSize(orthographicSize, duration, Host::Ease::InOutQuad);
  const Host::Vector3 from = transform().position();
  // The camera's own move: the default ease (out-quad), no snapping.
  for (float elapsed = 0; elapsed < duration;) {
    co_yield nullptr;
    if (!self) co_return;
    elapsed += Host::Time::deltaTime();
    const float t = elapsed >= duration ? 1 : elapsed / duration;
    transform().SetPosition(Host::Vector3::LerpUnclamped(from, worldPosition, 1 - (1 - t) * (1 - t)));
  }
  if (duration <= 0) {
    transform().SetPosition(worldPosition);
    co_yield nullptr;
    if (!self) co_return;
  }
  if (Host::CameraPanAndZoom* pz = _panAndZoom.Get()) {
    pz->SetEnabled(true);
    if (const Host::Camera* camera = gameObject()->GetComponent<Host::Camera>()) pz->CenterOnCamera(*camera, 1);
  }
  KeepInReach(worldPosition);
  if (callback) callback();
}

void PuzzleCameraController::KeepInReach(Host::Vector3 framed) {
  // Mended: nothing limited the pan, so the board could be dragged under the clue panel or out of
  // view for good.
  const Host::Camera* camera = gameObject()->GetComponent<Host::Camera>();
  if (!camera) return;
  auto* bounds = gameObject()->GetComponent<Host::CameraNumericBoundaries>();
  if (!bounds) bounds = gameObject()->AddComponent<Host::CameraNumericBoundaries>();
  if (bounds->useNumericBoundaries && !ownBoundaries_) return;  // the scene's own limits
  ownBoundaries_ = true;
  // The view's edges may go this far: the framed point then lies PanReach of a half extent off-centre.
  const float halfHeight = camera->orthographicSize * (1 + PanReach);
  const float halfWidth = camera->orthographicSize * camera->aspect() * (1 + PanReach);
  bounds->useNumericBoundaries = true;
  bounds->useLeftBoundary = bounds->useRightBoundary = bounds->useTopBoundary = bounds->useBottomBoundary = true;
  bounds->leftBoundary = framed.x - halfWidth;
  bounds->rightBoundary = framed.x + halfWidth;
  bounds->bottomBoundary = framed.y - halfHeight;
  bounds->topBoundary = framed.y + halfHeight;
}

void PuzzleCameraController::ReleaseReach() {
  if (!ownBoundaries_) return;
  if (auto* bounds = gameObject()->GetComponent<Host::CameraNumericBoundaries>()) bounds->useNumericBoundaries = false;
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::PuzzleCameraController)
