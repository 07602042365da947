// Quads drawn straight to the view this frame, outside any renderer (full-screen fades and the like).
// Game code records them; the window front end draws and clears the list every frame.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"

namespace Host {

class Material;

struct ImmediateQuad {
  std::shared_ptr<const Material> material;
  int pass = 0;
  Color color;
  // Viewport coordinates 0..1 (orthographic over the view), in drawing order.
  std::array<Vector3, 4> vertices;
};

class ImmediateDraw {
 public:
  static void DrawQuad(ImmediateQuad quad);
  static const std::vector<ImmediateQuad>& Quads();
  static void Clear();
};

}  // namespace Host
