// A vector line's triangles in screen pixels, for the scene draw list (see VectorLine.h for the
// line types and joins).
#pragma once

#include <functional>
#include <vector>

#include "host/math/Vector.h"
#include "host/window/DrawCommand.h"

namespace Host {

class VectorLine;

class VectorLineShapes {
 public:
  // toScreen takes a world point to screen pixels (the line's camera). Appends to out; points that
  // fall together on screen are one point, so a line of repeated points draws nothing.
  static void Build(const VectorLine& line, const std::function<Vector2(Vector3)>& toScreen,
                    std::vector<DrawVertex>& out);
};

}  // namespace Host
