// The overlap of two rectangles.
#pragma once

#include "host/math/Rect.h"

namespace Velmora {

class RectExtensions {
 public:
  // Rectangles that only touch give a zero-width (or zero-height) rectangle at the contact; apart, the
  // zero rectangle (0, 0, 0, 0).
  static Host::Rect Intersect(const Host::Rect& lhs, const Host::Rect& rhs) {
    const float minX = lhs.xMin() > rhs.xMin() ? lhs.xMin() : rhs.xMin();
    const float minY = lhs.yMin() > rhs.yMin() ? lhs.yMin() : rhs.yMin();
    const float maxX = lhs.xMax() < rhs.xMax() ? lhs.xMax() : rhs.xMax();
    const float maxY = lhs.yMax() < rhs.yMax() ? lhs.yMax() : rhs.yMax();
    if (maxX - minX < 0 || maxY - minY < 0) return {0, 0, 0, 0};
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace Velmora
