// One anchor of a travel path with its two Bezier handles. The first anchor's in-handle and the
// last anchor's out-handle are not used.
#pragma once

#include <optional>

#include "host/math/Vector.h"
#include "ui/travelpath/SplineTangent.h"

namespace Velmora::UI {

struct SplineAnchor {
  SplineAnchor() = default;
  // No handles: the curve leaves and reaches the anchor straight.
  explicit SplineAnchor(Host::Vector3 position, bool isUniform = false) : position(position), isUniform(isUniform) {}
  SplineAnchor(Host::Vector3 position, SplineTangent tangentIn, SplineTangent tangentOut, bool isUniform)
      : position(position), tangentIn(tangentIn), tangentOut(tangentOut), isUniform(isUniform) {}

  // A missing handle reads as a zero offset (the design left it null and read through it).
  Host::Vector3 ControlIn() const { return position + (tangentIn ? tangentIn->Offset() : Host::Vector3{}); }
  Host::Vector3 ControlOut() const { return position + (tangentOut ? tangentOut->Offset() : Host::Vector3{}); }

  Host::Vector3 position;  // world units
  std::optional<SplineTangent> tangentIn;   // toward the previous anchor
  std::optional<SplineTangent> tangentOut;  // toward the next anchor
  // The two handles mirror each other (kept by the path editor).
  bool isUniform = false;
};

}  // namespace Velmora::UI
