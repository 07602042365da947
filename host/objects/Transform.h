// Position, rotation and scale of a scene object, relative to its parent, with ordered children.
//
// World space: x right, y up, z away from the camera. Local values are relative to the parent;
// world values are composed through the parent chain (no shear).
//
// World values are cached. The local values are plain fields that code writes directly, so a cache
// cannot be told of a change: each read checks its cache against the local values (bit for bit) and
// the parent's cache it was made from, a few comparisons per level instead of the quaternion products
// of every level. While a ReadOnlyPass is open (a draw list being built, a hit test) nothing moves, and
// each transform is checked at its first read only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/math/Quaternion.h"
#include "host/math/Vector.h"

namespace Host {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  // Local space.
  Vector3 localPosition{};
  Quaternion localRotation = Quaternion::identity();
  Vector3 localScale = Vector3::one();

  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }

  // World space.
  Vector3 position() const { return Resolved().position; }
  void SetPosition(Vector3 world);
  Quaternion rotation() const { return Resolved().rotation; }
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const { return Resolved().scale; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  void Rotate(Vector3 eulerDegrees) { localRotation = localRotation * Quaternion::Euler(eulerDegrees); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world position, rotation and scale; otherwise the local values stay.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // "Child/Grandchild": a path of child names below this transform; null when nothing matches.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  void DetachChildren();

  // Opened around work that reads transforms and changes none (on the main thread, as all scene
  // work). Passes nest; a transform changed during one would read stale until the pass ends, which
  // a debug build reports with an assertion.
  class ReadOnlyPass {
   public:
    ReadOnlyPass();
    ~ReadOnlyPass();
    ReadOnlyPass(const ReadOnlyPass&) = delete;
    ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;
  };

 private:
  friend class GameObject;
  friend class World;
  void RemoveChild(Transform* child);

  struct WorldValues {
    Vector3 position{};
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
  };
  // The world values, worked out again only when a local value or the parent's changed.
  const WorldValues& Resolved() const;
  bool IsCacheCurrent(std::uint64_t parentStamp) const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // The cache and what it was made from: the local values, the parent (compared, never followed)
  // and the parent's stamp. Stamps come from one counter, so they never repeat; 0: never made.
  mutable WorldValues world_;
  mutable Vector3 madeFromPosition_{};
  mutable Quaternion madeFromRotation_ = Quaternion::identity();
  mutable Vector3 madeFromScale_ = Vector3::one();
  mutable const Transform* madeFromParent_ = nullptr;
  mutable std::uint64_t madeFromParentStamp_ = 0;
  mutable std::uint64_t stamp_ = 0;
  mutable std::uint64_t checkedInPass_ = 0;
};

}  // namespace Host
