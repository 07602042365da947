// A handler hit when its 2D collider contains the world point of the touch.
#pragma once

#include <limits>

#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "input/GestureHandlerOfRecognizer.h"
#include "input/IGestureHandler2D.h"

namespace Velmora::Input {

template <class T>
class GestureHandler2D : public GestureHandler<T>, public IGestureHandler2D {
 public:
  using typename GestureHandler<T>::Callback;
  explicit GestureHandler2D(Callback handler) : GestureHandler<T>(std::move(handler)) {}

  Host::Handle<Host::Collider2D> targetCollider;

  bool HasCollider() const override { return static_cast<bool>(targetCollider); }
  virtual void SetCollider(Host::Collider2D* collider) override {
    targetCollider = Host::Handle<Host::Collider2D>(collider);
  }
  Host::Collider2D* GetCollider() const { return targetCollider.Get(); }

  bool CheckForCollision(Host::Vector2 p) override {
    Host::Collider2D* collider = targetCollider.Get();
    Host::Vector3 world;
    if (!collider || !this->ScreenToWorld(p, world)) return false;
    return collider->OverlapPoint(world.xy());
  }

  // World units from the collider's object to the touch's world point (screen depth 0).
  float DistanceFromTouch(Host::Vector3 p) override {
    Host::Collider2D* collider = targetCollider.Get();
    Host::Vector3 world;
    if (!collider || !this->ScreenToWorld(p.xy(), world)) return std::numeric_limits<float>::infinity();
    return Host::Vector3::Distance(collider->transform().position(), world);
  }
};

}  // namespace Velmora::Input
