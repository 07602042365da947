// Moves a 2D (orthographic) camera once per frame, at LateUpdate: the pre-move callback runs first
// (owners adjust what the player may do), then the player's pan and pinch from the pan-and-zoom part
// on the same object and any running view-size change apply, then the post-move callback runs (owners
// put world-anchored things back over their points). Both callbacks get the frame's delta time.
#pragma once

#include "host/core/Delegate.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/tween/Ease.h"

namespace Host {

template <class T>
class ComponentSchema;
class Camera;
class CameraPanAndZoom;

class CameraController2D : public Component {
 public:
  static void Describe(ComponentSchema<CameraController2D>& s);

  // The camera on the same object (none when it has none).
  Camera* TargetCamera() const;
  CameraPanAndZoom* PanAndZoom() const;
  Vector3 Position() const;
  // Puts the camera at a world position at once (cinematics and scripted moves).
  void MoveTo(Vector3 position);
  float ViewSize() const;
  // Duration 0 sets the size at once; otherwise it eases there over the duration (game seconds).
  void ChangeViewSize(float size, float duration, Ease ease);
  bool IsChangingViewSize() const { return sizeDuration_ > 0 && sizeElapsed_ < sizeDuration_; }

  void LateUpdate() override;

  Delegate<void(float)> preMove;
  Delegate<void(float)> postMove;

 private:
  float sizeFrom_ = 0;
  float sizeTo_ = 0;
  float sizeDuration_ = 0;
  float sizeElapsed_ = 0;
  Ease sizeEase_ = Ease::Linear;
};

}  // namespace Host
