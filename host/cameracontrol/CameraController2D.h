// Moves a 2D (orthographic) camera once per frame, at LateUpdate: the pre-move callback runs first
// (owners adjust what the player may do), then the player's pan and pinch from the pan-and-zoom part
// on the same object and any running view-size change apply, then the numeric boundaries of the same
// object hold the view inside its limits, a running shake offsets it, and the post-move callback runs
// (owners put world-anchored things back over their points). Both callbacks get the frame's delta time.
//
// The shake is an offset on top of the camera's own position, taken off again at the next frame, so
// it never moves the camera for good.
#pragma once

#include <string_view>

#include "host/cameracontrol/CameraShakePreset.h"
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
};

}  // namespace Host
