// A handler hit when the camera's ray through the touch meets its 3D collider within depth.
#pragma once

#include <limits>

#include "host/objects/GameObject.h"
#include "host/physics/Collider.h"
#include "input/GestureHandlerOfRecognizer.h"
#include "input/IGestureHandler3D.h"

namespace Velmora::Input {

// Joins a ray hit test with a distance measure so that a recognizer can rank this handler against
// others. The recognizer calls CheckForCollision first and asks DistanceFromTouch only after a
// hit. Both read targetCollider, and the camera choice and ray depth come from the common base.
template <class T>
class GestureHandler3D : public GestureHandler<T>, public IGestureHandler3D {
 public:
  using typename GestureHandler<T>::Callback;
  explicit GestureHandler3D(Callback handler) : GestureHandler<T>(std::move(handler)) {}

  // The constructor leaves this unset; while it is empty, no touch hits the handler.
  Host::Handle<Host::Collider> targetCollider;

  bool HasCollider() const override { return static_cast<bool>(targetCollider); }
  virtual void SetCollider(Host::Collider* collider) override {
    targetCollider = Host::Handle<Host::Collider>(collider);
  }
  Host::Collider* GetCollider() const { return targetCollider.Get(); }

  bool CheckForCollision(Host::Vector2 p) override {
    Host::Collider* collider = targetCollider.Get();
    Host::Camera* camera = this->ConversionCamera();
    if (!collider || !camera) return false;
    Host::RaycastHit hit;
    // The ray is put to this one collider, and targetLayer plays no part in the result.
    return collider->Raycast(camera->ScreenPointToRay({p.x, p.y, 0}), hit, this->depth);
  }

  float DistanceFromTouch(Host::Vector3 p) override {
    Host::Collider* collider = targetCollider.Get();
    Host::Vector3 world;
    // Infinity can never win, because the recognizer takes a handler only when its distance is
    // strictly below the best so far, which starts at infinity.
    if (!collider || !this->ScreenToWorld(p.xy(), world)) return std::numeric_limits<float>::infinity();
    return Host::Vector3::Distance(collider->transform().position(), world);
  }
};

}  // namespace Velmora::Input
