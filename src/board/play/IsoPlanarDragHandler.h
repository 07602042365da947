// Drags its own object freely across one axis-aligned iso plane through the object's iso position,
// keeping the finger's grab point: the finger's iso ray is cut with the plane at each step.
#pragma once

#include <optional>
#include <vector>

#include "board/play/DragPlane.h"
#include "board/play/IsoDragHandler.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class Collider2D;
class IsoTransform;
}  // namespace Host

namespace Velmora::Logic::Iso {

class IsoPlanarDragHandler : public IsoDragHandler {
 public:
  static void Describe(Host::ComponentSchema<IsoPlanarDragHandler>& s);

  void DragBegan(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture) override;
  void DragChanged(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture) override;
  void Awake() override;
  // The iso point under a screen point on the drag plane; nothing when the ray runs along the plane.
  std::optional<Host::Vector3> PointOnDragPlane(Host::Vector2 screen) const;

  bool useAttachedCollider = true;
  std::vector<Host::Handle<Host::Collider2D>> colliders;
  DragPlane dragPlane = DragPlane::XZ;

 private:
  Host::Handle<Host::IsoTransform> _isoTransform;
  Host::Vector3 _dragOffset{};
};

}  // namespace Velmora::Logic::Iso
