// Path editing and the even-odd point test of the polygon collider.
#include "host/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Host {

void PolygonCollider2D::SetPathCount(int count) { paths.resize(static_cast<std::size_t>(std::max(0, count))); }

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) return;
  // Calling this with index 2 on an empty list makes three paths; 0 and 1 stay empty and the point
  // test skips them.
  if (index >= pathCount()) SetPathCount(index + 1);
  paths[static_cast<std::size_t>(index)] = std::move(points);
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return {};
  return paths[static_cast<std::size_t>(index)];
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
  static const std::vector<Vector2> none;
  return paths.empty() ? none : paths.front();
}

namespace {
bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float cross = ab.x * ap.y - ab.y * ap.x;
  // The cross product is distance times edge length, so edges of length 1 or more allow 1e-5 units
  // off the line; one of length 0.1 allows 1e-4.
  if (std::abs(cross) > 1e-5f * std::max(1.0f, ab.magnitude())) return false;
  const float dot = Vector2::Dot(ap, ab);
  return dot >= 0 && dot <= ab.sqrMagnitude();
}
}  // namespace

bool PolygonCollider2D::ContainsLocal(Vector2 p) const {
  const Vector2 q = p - offset;
  bool inside = false;
  // Touching an edge ends the search at once, so the rim of a hole still counts as inside.
  for (const auto& path : paths) {
    if (path.size() < 3) continue;
    bool inPath = false;
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      const Vector2 a = path[i], b = path[j];
      // Edges count as inside, like the other shapes.
      if (OnSegment(q, a, b)) return true;
      // One end must be above q and the other not, so a vertex at q's height is not counted twice
      // and the division never meets a zero height.
      if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inPath = !inPath;
    }
    if (inPath) inside = !inside;
  }
  return inside;
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::PolygonCollider2D)
