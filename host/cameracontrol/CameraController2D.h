// Moves a 2D (orthographic) camera once per frame, at LateUpdate: the pre-move callback runs first
// (owners adjust what the player may do), then the player's pan and pinch from the pan-and-zoom part
// on the same object and any running view-size change apply, then the camera targets pull it (below),
// then the numeric boundaries of the same
// object hold the view inside its limits, a running shake offsets it, and the post-move callback runs
// (owners put world-anchored things back over their points). Both callbacks get the frame's delta time.
//
// The shake is an offset on top of the camera's own position, taken off again at the next frame, so
// it never moves the camera for good.
//
// Camera targets: on each axis the camera goes to the influence-weighted mean of its targets'
// positions (plus offsets); when the influences on an axis add up to less than 1 it goes only that
// part of the way. A target whose transform is gone is dropped. No targets: the camera stays put.
#pragma once

#include <string_view>
#include <vector>

#include "host/cameracontrol/CameraShakePreset.h"
#include "host/cameracontrol/CameraTarget.h"
#include "host/core/Delegate.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/tween/Ease.h"

namespace Host {

template <class T>
class ComponentSchema;
class Camera;
class CameraNumericBoundaries;
class CameraPanAndZoom;

class CameraController2D : public Component {
 public:
  static void Describe(ComponentSchema<CameraController2D>& s);

  // The camera on the same object (none when it has none), and the extensions on the same object.
  Camera* TargetCamera() const;
  CameraPanAndZoom* PanAndZoom() const;
  CameraNumericBoundaries* NumericBoundaries() const;
  Vector3 Position() const;
  // Puts the camera at a world position at once (cinematics and scripted moves).
  void MoveTo(Vector3 position);
  float ViewSize() const;
  // Duration 0 sets the size at once; otherwise it eases there over the duration (game seconds).
  void ChangeViewSize(float size, float duration, Ease ease);
  // Changes the size by a delta (positive zooms out), at once or over the duration.
  void ZoomBy(float delta, float duration, Ease ease) { ChangeViewSize(ViewSize() + delta, duration, ease); }
  bool IsChangingViewSize() const { return sizeDuration_ > 0 && sizeElapsed_ < sizeDuration_; }
  // The size the player's pinch is measured from: the last one code asked for.
  float ReferenceViewSize() const { return referenceSize_; }

  void Shake(const CameraShakePreset& preset);
  // False for an unknown preset name (nothing shakes).
  bool Shake(std::string_view presetName);
  bool IsShaking() const { return shakeElapsed_ < shake_.duration; }

  // A transform already targeted gets the new influences and offset instead of a second entry.
  void AddCameraTarget(Transform* target, float influenceH = 1, float influenceV = 1, float duration = 0,
                       Vector2 offset = {});
  void RemoveCameraTarget(const Transform* target);
  void RemoveAllCameraTargets() { targets_.clear(); }
  const std::vector<CameraTarget>& CameraTargets() const { return targets_; }

  void Awake() override;
  void LateUpdate() override;

  Delegate<void(float)> preMove;
  Delegate<void(float)> postMove;

 private:
  float sizeFrom_ = 0;
  float sizeTo_ = 0;
  float sizeDuration_ = 0;
  float sizeElapsed_ = 0;
  float referenceSize_ = 0;
  Ease sizeEase_ = Ease::Linear;
  CameraShakePreset shake_;
  float shakeElapsed_ = 0;
  Vector3 shakeOffset_{};
  std::vector<CameraTarget> targets_;

  void FollowTargets(float dt);
};

}  // namespace Host
