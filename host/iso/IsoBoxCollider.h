// A box in iso space (the owner's iso position is its minimum corner, the iso size its extent) that
// iso ray casts can hit. The object's layer is what layer masks select.
#pragma once

#include <optional>

#include "host/math/Ray.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;
class IsoTransform;

class IsoBoxCollider : public Component {
 public:
  static void Describe(ComponentSchema<IsoBoxCollider>& s);

  // World distance along the ray to the first crossing of the box; nothing on a miss or behind the origin.
  std::optional<float> Raycast(const Ray& worldRay) const;
  Vector3 MinCorner() const;
  Vector3 Extent() const;

  Vector3 center{};     // iso offset of the box's minimum corner from the iso position
  std::optional<Vector3> size;  // iso extent; the iso transform's size when not given
};

}  // namespace Host
