// A component's registration with one shared recognizer, as the recognizer and its owner see it.
#pragma once

#include "host/physics/LayerMask.h"
#include "input/HGesture.h"

namespace Host {
class Camera;
}

namespace Velmora::Input {

class GestureRecognizer2;

class IGestureHandler {
 public:
  virtual ~IGestureHandler() = default;
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual bool HasCollider() const = 0;
  // The camera that turns touch points into world points; none means the main camera.
  virtual void SetCamera(Host::Camera* camera) = 0;
  // Length of the ray of 3D hit tests, in world units.
  virtual void SetDepth(float depth) = 0;
  // Kept for the owner; no hit test of the gesture layer reads it.
  virtual void SetLayerMask(Host::LayerMask mask) = 0;
  virtual void HandleGesture(GestureRecognizer2* recognizer, HGesture gesture) = 0;
};

}  // namespace Velmora::Input
