// Position, rotation and scale of a scene object, relative to its parent, with ordered children.
//
// World space: x right, y up, z away from the camera. Local values are relative to the parent;
// world values are composed through the parent chain (no shear).
#pragma once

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
  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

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

 private:
  friend class GameObject;
  friend class World;
  void RemoveChild(Transform* child);

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace Host
