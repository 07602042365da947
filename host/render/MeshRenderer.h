// Draws the mesh of the object's mesh filter with the renderer's material.
#pragma once

#include "host/render/Renderer.h"

namespace Host {

class MeshRenderer : public Renderer {
 public:
  static void Describe(ComponentSchema<MeshRenderer>& s);
};

}  // namespace Host
