// The puzzle camera: no panning while a piece is being dragged, world-anchored images put back over
// their points after every camera move, zooming (a fixed in/out toggle and an animated zoom to a
// size and position for the puzzle flow and the hint mode), and a pan that keeps the board in reach.
#pragma once

#include <functional>

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "input/GestureState.h"

namespace Host {
template <class T>
class ComponentSchema;
class CameraController2D;
class CameraPanAndZoom;
}  // namespace Host

namespace Velmora::Logic::Iso {

class PuzzleCameraController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<PuzzleCameraController>& s);

  void ZoomIn();
  void ZoomOut();
  void ZoomInOut();
  // A routine for the caller to start: eases the view size and the camera to the point over the
  // duration (game seconds) with the player's pan and pinch off, then back on and the callback.
  Host::Routine ZoomTo(float orthographicSize, Host::Vector3 worldPosition, float duration, std::function<void()> callback);
  bool ZoomedIn() const { return zoomedIn; }
  bool DraggingPuzzlePiece() const { return _draggingPuzzlePiece; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  float zoomedOutSize = 5;
  float zoomedInSize = 3;

  // How far the player may pan from the view an animated zoom framed: the framed point stays within
  // this share of the view's half width and half height from the view's middle, so the board can be
  // dragged neither under the clue panel nor out of view. Scenes that author their own numeric
  // boundaries keep them.
  static constexpr float PanReach = 0.4f;

 private:
  void OnDragState(Input::GestureState state);
  void OnPreMoveUpdate(float deltaTime);
  void UpdateOverlayPositions(float deltaTime);
  // The camera's numeric boundaries put around the framed point (added when the camera has none).
  void KeepInReach(Host::Vector3 framed);
  void ReleaseReach();
  PuzzleCameraController* Self() { return this; }

  bool zoomedIn = false;
  bool _draggingPuzzlePiece = false;
  Host::Handle<Host::CameraController2D> _cameraController;
  Host::Handle<Host::CameraPanAndZoom> _panAndZoom;
  bool registered_ = false;
  bool ownBoundaries_ = false;  // the numeric boundaries are this controller's, not the scene's
};

}  // namespace Velmora::Logic::Iso
