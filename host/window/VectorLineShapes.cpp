/*
 * Turns a vector line into flat-coloured triangles in screen pixels, appended to the caller's
 * list. Points are projected first and widened afterwards, so lineWidth counts in pixels whatever
 * the camera's zoom. Loose points become squares and pairs separate quads, while a continuous path
 * first loses its coinciding points and is then joined as the line asks.
 */
#include "host/window/VectorLineShapes.h"

#include <algorithm>
#include <cmath>

#include "host/render/VectorLine.h"

namespace Host {

namespace {

// A weld corner never reaches further than this many half widths from its point.
constexpr float MiterLimit = 4;

// The direction from a to b, turned a quarter and of length one: (0,0) to (10,0) gives (0,1).
// Coinciding points give zero instead of a division by zero.
Vector2 Normal(Vector2 a, Vector2 b) {
  const Vector2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  return length > 0 ? Vector2{-d.y / length, d.x / length} : Vector2{0, 0};
}

void Triangle(std::vector<DrawVertex>& out, Vector2 a, Vector2 b, Vector2 c, Color color) {
  out.insert(out.end(), {{a, color}, {b, color}, {c, color}});
}

void Quad(std::vector<DrawVertex>& out, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
  Triangle(out, a, b, c, color);
  Triangle(out, a, c, d, color);
}

void Segment(std::vector<DrawVertex>& out, Vector2 a, Vector2 b, float half, Color color) {
  const Vector2 n = Normal(a, b) * half;
  Quad(out, a + n, b + n, b - n, a - n, color);
}

// The screen points with neighbours that coincide dropped (a path repeats each inner anchor).
void Distinct(const std::vector<Vector2>& in, std::vector<Vector2>& out) {
  // Compared with the last point kept, not the last one read, so steps of 0.004 pixels still add
  // up: the third is kept, at 0.012.
  for (const Vector2 p : in)
    if (out.empty() || std::fabs(p.x - out.back().x) + std::fabs(p.y - out.back().y) > 0.01f) out.push_back(p);
}

void Continuous(const std::vector<Vector2>& points, float half, Joins joins, Color color, std::vector<DrawVertex>& out) {
  const std::size_t n = points.size();
  if (n < 2) return;
  if (joins != Joins::Weld) {
    for (std::size_t i = 0; i + 1 < n; ++i) Segment(out, points[i], points[i + 1], half, color);
    if (joins == Joins::Fill)
      for (std::size_t i = 1; i + 1 < n; ++i) {
        // Both sides get a triangle, so the turn's direction need not be known: one fills the
        // outer wedge, the other falls where the segments overlap.
        const Vector2 n1 = Normal(points[i - 1], points[i]) * half, n2 = Normal(points[i], points[i + 1]) * half;
        Triangle(out, points[i], points[i] + n1, points[i] + n2, color);
        Triangle(out, points[i], points[i] - n1, points[i] - n2, color);
      }
    return;
  }
  // Weld: each point gets one left and one right corner, shared by the segments on both sides.
  std::vector<Vector2> left(n), right(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 before = i > 0 ? Normal(points[i - 1], points[i]) : Normal(points[i], points[i + 1]);
    const Vector2 after = i + 1 < n ? Normal(points[i], points[i + 1]) : before;
    Vector2 m = before + after;
    const float length = std::sqrt(m.x * m.x + m.y * m.y);
    // A path that doubles straight back has opposite normals whose sum is near zero; the incoming
    // normal then stands in.
    m = length > 1e-4f ? m * (1 / length) : before;
    const float cosine = m.x * before.x + m.y * before.y;
    // Dividing by the cosine keeps the full width through a bend. With half 2 and a right angle
    // the cosine is 0.707 and the reach 2.83; the cosine counts as at least 0.25, so the reach
    // stops at 8.
    const float reach = half / std::max(cosine, 1.f / MiterLimit);
    left[i] = points[i] + m * reach;
    right[i] = points[i] - m * reach;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) Quad(out, left[i], left[i + 1], right[i + 1], right[i], color);
}

}  // namespace

void VectorLineShapes::Build(const VectorLine& line, const std::function<Vector2(Vector3)>& toScreen,
                             std::vector<DrawVertex>& out) {
  if (line.points3.empty() || line.lineWidth <= 0 || line.color.a <= 0) return;
  const float half = line.lineWidth / 2;
  std::vector<Vector2> screen;
  screen.reserve(line.points3.size());
  for (const Vector3& p : line.points3) screen.push_back(toScreen(p));
  switch (line.lineType) {
    case LineType::Points:
      for (const Vector2 p : screen)
        Quad(out, p + Vector2{-half, -half}, p + Vector2{half, -half}, p + Vector2{half, half}, p + Vector2{-half, half},
             line.color);
      break;
    case LineType::Discrete:
      // Points are taken in pairs, so of five the last is left out.
      for (std::size_t i = 0; i + 1 < screen.size(); i += 2) Segment(out, screen[i], screen[i + 1], half, line.color);
      break;
    case LineType::Continuous: {
      std::vector<Vector2> distinct;
      Distinct(screen, distinct);
      Continuous(distinct, half, line.joins, line.color, out);
      break;
    }
  }
}

}  // namespace Host
