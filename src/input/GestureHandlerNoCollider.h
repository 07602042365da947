// A handler hit anywhere on the screen while it has a target object; the distance is measured to
// that object.
#pragma once

#include <limits>

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "input/GestureHandlerOfRecognizer.h"

namespace Velmora::Input {

// Lets an object without a collider compete for gestures by distance alone. The hit test ignores
// the touch position, so the distance to targetGO decides whether this handler or a nearer one
// that was also hit gets the gesture.
template <class T>
class GestureHandlerNoCollider : public GestureHandler<T> {
 public:
  using typename GestureHandler<T>::Callback;
  GestureHandlerNoCollider(Callback handler, Host::GameObject* target) : GestureHandler<T>(std::move(handler)) {
    SetTargetObject(target);
  }

  Host::Handle<Host::GameObject> targetGO;

  void SetTargetObject(Host::GameObject* target) {
    // A null target is logged but still stored, replacing the earlier one; from then on
    // CheckForCollision returns false.
    if (!target) Host::Log::Error("The target object can not be null.");
    targetGO = Host::Handle<Host::GameObject>(target);
  }

  bool HasCollider() const override { return false; }
  bool CheckForCollision(Host::Vector2) override { return static_cast<bool>(targetGO); }

  float DistanceFromTouch(Host::Vector3 p) override {
    Host::GameObject* target = targetGO.Get();
    Host::Vector3 world;
    if (!target || !this->ScreenToWorld(p.xy(), world)) return std::numeric_limits<float>::infinity();
    // Measured from the object's position, so its size has no influence.
    return Host::Vector3::Distance(target->transform().position(), world);
  }
};

}  // namespace Velmora::Input
