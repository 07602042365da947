// A 2D polygon collider of one or more closed paths in local units. A point is inside when it is
// inside an odd number of paths (so an inner path cuts a hole). Paths can be replaced at run time.
#pragma once

#include <vector>

#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<std::vector<Vector2>> paths;

  int pathCount() const { return static_cast<int>(paths.size()); }
  // Grows or shrinks the path list; new paths are empty.
  void SetPathCount(int count);
  // An index past the end grows the list to hold it; a negative index is ignored.
  void SetPath(int index, std::vector<Vector2> points);
  // Empty for an index out of range.
  std::vector<Vector2> GetPath(int index) const;
  // Path 0.
  const std::vector<Vector2>& points() const;
  void SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }

  static void Describe(ComponentSchema<PolygonCollider2D>& s) {
    s.Field("offset", static_cast<Vector2 PolygonCollider2D::*>(&PolygonCollider2D::offset))
        .Field("paths", &PolygonCollider2D::paths);
  }

 protected:
  bool ContainsLocal(Vector2 p) const override;
};

}  // namespace Host
