/*
 * Turns a screen point into a point in an element's local space by meeting its plane with a ray,
 * and builds the hit test on that conversion.
 */
#include "host/ui/RectTransformUtility.h"

#include <cmath>

#include "host/camera/Camera.h"
#include "host/objects/Transform.h"
#include "host/ui/RectTransform.h"

namespace Host {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  const Transform& t = rect.transform();
  // Without a camera the ray starts at the pixel and runs straight along z, so (200, 150) meets an
  // unrotated element's plane at world x 200, y 150.
  Ray ray({screenPoint.x, screenPoint.y, -1000}, {0, 0, 1});
  if (camera) ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  // Intersect the ray with the rectangle's plane (through its origin, facing its local z).
  const Vector3 origin = t.position();
  const Vector3 normal = t.TransformDirection({0, 0, 1});
  const float denom = Vector3::Dot(ray.direction, normal);
  // A ray parallel to the plane has no single meeting point and would divide by almost zero;
  // localPoint is left as it was.
  if (std::fabs(denom) < 1e-6f) return false;
  const float distance = Vector3::Dot(origin - ray.origin, normal) / denom;
  const Vector3 hit = ray.GetPoint(distance);
  localPoint = t.InverseTransformPoint(hit).xy();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect.rect();
  // Points exactly on an edge count as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace Host
