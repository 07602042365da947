// Planar dragging in iso space.
#include "board/play/IsoPlanarDragHandler.h"

#include <cmath>

#include "host/camera/Camera.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Logic::Iso {

// Moves the object by cutting the finger's camera ray with a plane in iso space. Awake caches the
// iso transform and hands the chosen colliders to the base handler. A drag then works in two
// steps: the start stores the offset from the object to the grabbed point, and each change
// subtracts it from the new point. Without a main camera, an iso transform or a cut, a step leaves
// the object where it is.
void IsoPlanarDragHandler::Describe(Host::ComponentSchema<IsoPlanarDragHandler>& s) {
  s.Field("useAttachedCollider", &IsoPlanarDragHandler::useAttachedCollider)
      .Field("colliders", &IsoPlanarDragHandler::colliders)
      .Field("dragPlane", &IsoPlanarDragHandler::dragPlane);
}

void IsoPlanarDragHandler::Awake() {
  IsoDragHandler::Awake();
  _isoTransform = Host::Handle<Host::IsoTransform>(gameObject()->GetComponent<Host::IsoTransform>());
  std::vector<Host::Collider2D*> list;
  if (useAttachedCollider) {
    if (auto* own = gameObject()->GetComponent<Host::Collider2D>()) list.push_back(own);
  } else {
    for (const auto& c : colliders)
      if (c) list.push_back(c.Get());
  }
  SetColliders(list);
}

std::optional<Host::Vector3> IsoPlanarDragHandler::PointOnDragPlane(Host::Vector2 screen) const {
  const Host::Camera* camera = Host::Camera::main();
  const Host::IsoTransform* iso = _isoTransform.Get();
  if (!camera || !iso) return std::nullopt;
  const Host::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  const Host::Vector3 origin = Host::IsoProjection::WorldToIso(ray.origin);
  const Host::Vector3 direction = Host::IsoProjection::WorldDirectionToIso(ray.direction);
  const Host::Vector3 normal = dragPlane == DragPlane::XZ ? Host::Vector3(0, 1, 0)
                               : dragPlane == DragPlane::XY ? Host::Vector3(0, 0, 1)
                                                            : Host::Vector3(1, 0, 0);
  const float along = Host::Vector3::Dot(direction, normal);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::fabs(along) < 1e-6f) return std::nullopt;
  // With the XZ plane, a ray from (0, 10, 0) along (1, -2, 0) and the object at height 2, along is
  // -2 and distance is (2 - 10) / -2 = 4, so the point is (4, 2, 0).
  const float distance = Host::Vector3::Dot(iso->Position() - origin, normal) / along;
  return origin + direction * distance;
}

void IsoPlanarDragHandler::DragBegan(Input::DragGestureRecognizer*, Input::HGesture gesture) {
  // The plane passes through the object, so the offset has no part along the normal and the drag
  // keeps that coordinate.
  if (const auto point = PointOnDragPlane(gesture.position); point && _isoTransform) _dragOffset = *point - _isoTransform->Position();
}

void IsoPlanarDragHandler::DragChanged(Input::DragGestureRecognizer*, Input::HGesture gesture) {
  if (const auto point = PointOnDragPlane(gesture.position); point && _isoTransform) _isoTransform->SetPosition(*point - _dragOffset);
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoPlanarDragHandler)
