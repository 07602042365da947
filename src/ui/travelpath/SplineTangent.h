// A Bezier handle relative to its anchor: a length and an angle in the XY plane.
#pragma once

#include <cmath>

#include "host/math/Vector.h"

namespace Velmora::UI {

struct SplineTangent {
  SplineTangent() = default;
  SplineTangent(float magnitude, float angle) : magnitude(magnitude), angle(angle) {}

  // World offset of the handle's control point from its anchor.
  Host::Vector3 Offset() const {
    const float radians = angle * 0.017453292f;
    return {magnitude * std::cos(radians), magnitude * std::sin(radians), 0};
  }
  // The handle pointing at a world offset from its anchor.
  static SplineTangent FromOffset(Host::Vector3 offset) {
    return {std::sqrt(offset.x * offset.x + offset.y * offset.y), std::atan2(offset.y, offset.x) * 57.29578f};
  }

  float magnitude = 0;  // world units
  float angle = 0;      // degrees, counter-clockwise from the x axis
};

}  // namespace Velmora::UI
