/*
 * Keeps a 2D camera's view inside optional world-space edges. Limit turns the size and aspect into
 * half extents and clamps each axis on its own through LimitAxis. Apply calls Limit once with the
 * permitted overshoot and once without, then blends the two results. Nothing is remembered between
 * calls, so an overshoot shrinks over time only if the caller passes the returned position back
 * in.
 */
#include "host/cameracontrol/CameraNumericBoundaries.h"

#include <algorithm>
#include <cmath>

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void CameraNumericBoundaries::Describe(ComponentSchema<CameraNumericBoundaries>& s) {
  using B = CameraNumericBoundaries;
  s.Field("useNumericBoundaries", &B::useNumericBoundaries)
      .Field("useTopBoundary", &B::useTopBoundary)
      .Field("topBoundary", &B::topBoundary)
      .Field("useBottomBoundary", &B::useBottomBoundary)
      .Field("bottomBoundary", &B::bottomBoundary)
      .Field("useLeftBoundary", &B::useLeftBoundary)
      .Field("leftBoundary", &B::leftBoundary)
      .Field("useRightBoundary", &B::useRightBoundary)
      .Field("rightBoundary", &B::rightBoundary)
      .Field("useSoftBoundaries", &B::useSoftBoundaries)
      .Field("softness", &B::softness)
      .Field("softAreaSize", &B::softAreaSize);
}

namespace {
// One axis: the centre keeps its half extent inside [low, high]; a range narrower than the view
// centres it between the two limits.
float LimitAxis(float centre, float halfExtent, bool useLow, float low, bool useHigh, float high, float overshoot) {
  // Without this case the min below would win over the max: limits 0 and 4 with half extent 3
  // would give 1 and show space past the low edge only, instead of the middle, 2.
  if (useLow && useHigh && high - low < 2 * halfExtent) return (low + high) * 0.5f;
  if (useLow) centre = std::max(centre, low + halfExtent - overshoot);
  if (useHigh) centre = std::min(centre, high - halfExtent + overshoot);
  return centre;
}
}  // namespace

Vector3 CameraNumericBoundaries::Limit(Vector3 position, float orthographicSize, float aspect, float overshoot) const {
  if (!useNumericBoundaries) return position;
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect;
  position.y = LimitAxis(position.y, halfHeight, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary, overshoot);
  position.x = LimitAxis(position.x, halfWidth, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary, overshoot);
  return position;
}

Vector3 CameraNumericBoundaries::Apply(Vector3 position, float orthographicSize, float aspect, float deltaTime) const {
  if (!useNumericBoundaries || !isActiveAndEnabled()) return position;
  if (!useSoftBoundaries) return Limit(position, orthographicSize, aspect, 0);
  // Never past the soft area; inside it, the overshoot shrinks each frame.
  const Vector3 outer = Limit(position, orthographicSize, aspect, softAreaSize * 2 * orthographicSize);
  // Within the hard limits outer and inner are equal, so the blend below changes nothing there.
  const Vector3 inner = Limit(outer, orthographicSize, aspect, 0);
  // The exponent makes the easing independent of the frame rate: softness 0.5 keeps 0.5 of the
  // overshoot after 1/60 s and 0.25 after 1/30 s.
  const float keep = std::pow(std::clamp(softness, 0.0f, 1.0f), deltaTime * 60.0f);
  return inner + (outer - inner) * keep;
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CameraNumericBoundaries)
