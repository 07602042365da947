// A handler over an ordered list of 2D colliders: list order is hit-test priority, and the collider
// matched by the last hit test is CurrentCollider, so the owner learns which of its colliders was
// touched.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "input/GestureHandlerOfRecognizer.h"

namespace Velmora::Input {

template <class T>
class CompositeGestureHandler2D : public GestureHandler<T> {
 public:
  using typename GestureHandler<T>::Callback;
  explicit CompositeGestureHandler2D(Callback handler) : GestureHandler<T>(std::move(handler)) {}

  // Absent until the first collider is added.
  std::optional<std::vector<Host::Handle<Host::Collider2D>>> targetColliders;
  Host::Handle<Host::Collider2D> CurrentCollider;

  std::vector<Host::Collider2D*> Colliders() const {
    std::vector<Host::Collider2D*> out;
    if (targetColliders)
      for (const auto& c : *targetColliders) out.push_back(c.Get());
    return out;
  }

  bool HasCollider() const override { return targetColliders && !targetColliders->empty(); }

  // Appends unless already listed; a missing collider is not listed.
  void AddCollider(Host::Collider2D* collider) {
    if (!targetColliders) targetColliders.emplace();
    if (!collider || Contains(collider)) return;
    targetColliders->push_back(Host::Handle<Host::Collider2D>(collider));
  }
  void AddColliders(const std::vector<Host::Collider2D*>& colliders) {
    for (auto* c : colliders) AddCollider(c);
  }
  void RemoveCollider(Host::Collider2D* collider) {
    if (!targetColliders) return;
    auto it =
        std::find_if(targetColliders->begin(), targetColliders->end(), [&](const auto& h) { return h == collider; });
    if (it != targetColliders->end()) targetColliders->erase(it);
  }
  void RemoveColliders(const std::vector<Host::Collider2D*>& colliders) {
    for (auto* c : colliders) RemoveCollider(c);
  }
  // Moves (or inserts) the collider to the front.
  void SetTopPriority(Host::Collider2D* collider) {
    if (!targetColliders) targetColliders.emplace();
    if (!collider) return;
    RemoveCollider(collider);
    targetColliders->insert(targetColliders->begin(), Host::Handle<Host::Collider2D>(collider));
  }
  // One after the other in array order, so the array's last element ends up first.
  void SetTopPriority(const std::vector<Host::Collider2D*>& colliders) {
    for (auto* c : colliders) SetTopPriority(c);
  }
  void ClearColliders() {
    if (targetColliders) targetColliders->clear();
  }
  // Replaces the list; a missing array changes nothing.
  void SetColliders(const std::vector<Host::Collider2D*>* colliders) {
    if (!colliders) return;
    SetColliders(*colliders);
  }
  void SetColliders(const std::vector<Host::Collider2D*>& colliders) {
    ClearColliders();
    for (auto* c : colliders) AddCollider(c);
  }

  bool CheckForCollision(Host::Vector2 p) override {
    if (!HasCollider()) return false;  // CurrentCollider keeps its last value
    CurrentCollider = {};
    Host::Vector3 world;
    if (!this->ScreenToWorld(p, world)) return false;
    for (const auto& c : *targetColliders) {
      if (Host::Collider2D* collider = c.Get(); collider && collider->OverlapPoint(world.xy())) {
        CurrentCollider = c;
        break;
      }
    }
    return static_cast<bool>(CurrentCollider);
  }

  float DistanceFromTouch(Host::Vector3 p) override {
    Host::Collider2D* collider = CurrentCollider.Get();
    Host::Vector3 world;
    if (!collider || !this->ScreenToWorld(p.xy(), world)) return std::numeric_limits<float>::infinity();
    return Host::Vector3::Distance(collider->transform().position(), world);
  }

 private:
  bool Contains(Host::Collider2D* collider) const {
    return std::any_of(targetColliders->begin(), targetColliders->end(), [&](const auto& h) { return h == collider; });
  }
};

}  // namespace Velmora::Input
