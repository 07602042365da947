// Geometry for a mesh renderer: vertices in the object's local space, uvs, triangles, vertex colours.
#pragma once

#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"

namespace Host {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name_) : name(std::move(name_)) {}

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  // three vertex indices per triangle
  std::vector<Color> colors;   // one per vertex, or empty

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  void Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
    colors.clear();
  }
};

}  // namespace Host
