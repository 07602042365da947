// A handler over a list of 3D colliders, tested by the camera's ray in list order; duplicates are
// kept. CurrentCollider is the one matched by the last hit test.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "host/objects/GameObject.h"
#include "host/physics/Collider.h"
#include "input/GestureHandlerOfRecognizer.h"

namespace Velmora::Input {

// The first listed collider that the ray hits wins, even if a later one is nearer to the camera.
// DistanceFromTouch measures against the collider found by CheckForCollision, so the hit test has
// to run first.
template <class T>
class CompositeGestureHandler3D : public GestureHandler<T> {
 public:
  using typename GestureHandler<T>::Callback;
  explicit CompositeGestureHandler3D(Callback handler) : GestureHandler<T>(std::move(handler)) {}

  // Absent until AddCollider first runs, which creates the list even for a null collider;
  // HasCollider treats absent and empty alike.
  std::optional<std::vector<Host::Handle<Host::Collider>>> targetColliders;
  Host::Handle<Host::Collider> CurrentCollider;

  std::vector<Host::Collider*> Colliders() const {
    std::vector<Host::Collider*> out;
    // A collider that is gone yields a null entry, so callers must check each pointer.
    if (targetColliders)
      for (const auto& c : *targetColliders) out.push_back(c.Get());
    return out;
  }

  bool HasCollider() const override { return targetColliders && !targetColliders->empty(); }

  void AddCollider(Host::Collider* collider) {
    if (!targetColliders) targetColliders.emplace();
    if (collider) targetColliders->push_back(Host::Handle<Host::Collider>(collider));
  }
  void ClearColliders() {
    if (targetColliders) targetColliders->clear();
  }
  // A null pointer leaves the list as it is, whereas an empty vector clears it.
  void SetColliders(const std::vector<Host::Collider*>* colliders) {
    if (colliders) SetColliders(*colliders);
  }
  void SetColliders(const std::vector<Host::Collider*>& colliders) {
    ClearColliders();
    for (auto* c : colliders) AddCollider(c);
  }

  bool CheckForCollision(Host::Vector2 p) override {
    // Returns before the reset below, so with no colliders CurrentCollider keeps its last match.
    if (!HasCollider()) return false;
    CurrentCollider = {};
    Host::Camera* camera = this->ConversionCamera();
    if (!camera) return false;
    const Host::Ray ray = camera->ScreenPointToRay({p.x, p.y, 0});
    for (const auto& c : *targetColliders) {
      Host::RaycastHit hit;
      if (Host::Collider* collider = c.Get(); collider && collider->Raycast(ray, hit, this->depth)) {
        CurrentCollider = c;
        break;
      }
    }
    return static_cast<bool>(CurrentCollider);
  }

  float DistanceFromTouch(Host::Vector3 p) override {
    Host::Collider* collider = CurrentCollider.Get();
    Host::Vector3 world;
    // Infinity ranks a missing match behind every real distance. Otherwise the distance runs to
    // the collider's transform position, not to its surface.
    if (!collider || !this->ScreenToWorld(p.xy(), world)) return std::numeric_limits<float>::infinity();
    return Host::Vector3::Distance(collider->transform().position(), world);
  }
};

}  // namespace Velmora::Input
