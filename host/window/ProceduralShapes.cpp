#include "host/window/ProceduralShapes.h"

#include <cmath>

#include "host/iso/IsoProjection.h"

namespace Host {

namespace {

using V = ProceduralShapes::WorldVertex;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Faded(Color c) { return {c.r, c.g, c.b, 0}; }

void Quad(std::vector<V>& out, V a, V b, V c, V d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

V Iso(Vector3 iso, Color color) { return {IsoProjection::IsoToWorld(iso), color}; }

// A flat quad in iso space over x in [x0, x1] and z in [z0, z1] at height y.
void IsoFloorQuad(std::vector<V>& out, Vector3 o, float x0, float x1, float z0, float z1, float y, Color c) {
  Quad(out, Iso({o.x + x0, o.y + y, o.z + z0}, c), Iso({o.x + x1, o.y + y, o.z + z0}, c),
       Iso({o.x + x1, o.y + y, o.z + z1}, c), Iso({o.x + x0, o.y + y, o.z + z1}, c));
}

void Tile(std::vector<V>& out, Vector3 o, float sx, float sz, Color c) {
  // A slightly lighter inner top on a darker rim, so neighbouring tiles stay apart.
  IsoFloorQuad(out, o, 0, sx, 0, sz, 0, Shade(c, 0.82f));
  const float inset = 0.05f;
  IsoFloorQuad(out, o, inset * sx, (1 - inset) * sx, inset * sz, (1 - inset) * sz, 0, c);
}

void Outline(std::vector<V>& out, Vector3 o, float sx, float sz, Color c) {
  const float w = 0.04f;
  IsoFloorQuad(out, o, 0, sx, 0, w * sz, 0, c);
  IsoFloorQuad(out, o, 0, sx, (1 - w) * sz, sz, 0, c);
  IsoFloorQuad(out, o, 0, w * sx, 0, sz, 0, c);
  IsoFloorQuad(out, o, (1 - w) * sx, sx, 0, sz, 0, c);
}

// The three faces the viewer sees of an iso box from `lo` to `hi`: it looks from low x and low z, so
// the faces at lo.x and at lo.z are the visible sides, and the top at hi.y.
void Box(std::vector<V>& out, Vector3 lo, Vector3 hi, Color c) {
  const Color left = Shade(c, ProceduralShapes::LeftShade), right = Shade(c, ProceduralShapes::RightShade);
  const float x0 = lo.x, x1 = hi.x, y0 = lo.y, y1 = hi.y, z0 = lo.z, z1 = hi.z;
  if (x1 > x0 && y1 > y0)
    Quad(out, Iso({x0, y0, z0}, right), Iso({x1, y0, z0}, right), Iso({x1, y1, z0}, right), Iso({x0, y1, z0}, right));
  if (z1 > z0 && y1 > y0)
    Quad(out, Iso({x0, y0, z0}, left), Iso({x0, y0, z1}, left), Iso({x0, y1, z1}, left), Iso({x0, y1, z0}, left));
  if (x1 > x0 && z1 > z0)
    Quad(out, Iso({x0, y1, z0}, c), Iso({x1, y1, z0}, c), Iso({x1, y1, z1}, c), Iso({x0, y1, z1}, c));
}

void Block(std::vector<V>& out, Vector3 o, float sx, float sz, float height, Color c) {
  // The block stands below the origin (a piece cell sits at its top face) on the whole tile, so the
  // cells of one piece join into one solid: a nearer cell, drawn later, covers the sides between them.
  Box(out, {o.x, o.y - height, o.z}, {o.x + sx, o.y, o.z + sz}, c);
}

void Edge(std::vector<V>& out, Vector3 o, Vector3 n, Color c) {
  const Vector3 t{-n.z, 0, n.x};
  const float w = ProceduralShapes::GradientWidth;
  const Vector3 a = o - t * 0.5f, b = o + t * 0.5f;
  Quad(out, Iso(a, c), Iso(b, c), Iso(b + n * w, Faded(c)), Iso(a + n * w, Faded(c)));
}

void Corner(std::vector<V>& out, Vector3 o, Vector3 n1, Vector3 n2, Color c) {
  const float w = ProceduralShapes::GradientWidth;
  Quad(out, Iso(o, c), Iso(o + n1 * w, Faded(c)), Iso(o + (n1 + n2) * w, Faded(c)), Iso(o + n2 * w, Faded(c)));
}

void Ellipse(std::vector<V>& out, Vector3 center, Vector2 size, Color c) {
  const int segments = 24;
  for (int k = 0; k < segments; ++k) {
    const float a0 = 6.2831853f * k / segments, a1 = 6.2831853f * (k + 1) / segments;
    out.push_back({center, c});
    out.push_back({center + Vector3{std::cos(a0) * size.x / 2, std::sin(a0) * size.y / 2, 0}, c});
    out.push_back({center + Vector3{std::cos(a1) * size.x / 2, std::sin(a1) * size.y / 2, 0}, c});
  }
}

}  // namespace

bool ProceduralShapes::IsIso(SpriteShape shape) {
  switch (shape) {
    case SpriteShape::Rect:
    case SpriteShape::Diamond:
    case SpriteShape::Ellipse:
      return false;
    default:
      return true;
  }
}

void ProceduralShapes::Build(const SpriteFrame& frame, Color color, Vector3 center, Vector2 size, Vector3 isoOrigin,
                             Vector3 scale, bool flipX, bool flipY, std::vector<WorldVertex>& out) {
  const Vector3 o = isoOrigin + frame.isoOffset;
  const float sx = std::fabs(scale.x), sz = std::fabs(scale.z == 0 ? scale.x : scale.z);
  const float hx = size.x / 2, hy = size.y / 2;
  switch (frame.shape) {
    case SpriteShape::Rect:
      Quad(out, {center + Vector3{-hx, -hy, 0}, color}, {center + Vector3{hx, -hy, 0}, color},
           {center + Vector3{hx, hy, 0}, color}, {center + Vector3{-hx, hy, 0}, color});
      break;
    case SpriteShape::Diamond:
      Quad(out, {center + Vector3{0, -hy, 0}, color}, {center + Vector3{hx, 0, 0}, color},
           {center + Vector3{0, hy, 0}, color}, {center + Vector3{-hx, 0, 0}, color});
      break;
    case SpriteShape::Ellipse:
      Ellipse(out, center, size, color);
      break;
    case SpriteShape::IsoTile:
      Tile(out, o, sx, sz, color);
      break;
    case SpriteShape::IsoOutline:
      Outline(out, o, sx, sz, color);
      break;
    case SpriteShape::IsoBlock:
      Block(out, o, sx, sz, frame.isoHeight * std::fabs(scale.y), color);
      break;
    case SpriteShape::IsoBox: {
      const Vector3 extent{frame.isoSize.x * sx, frame.isoSize.y * std::fabs(scale.y), frame.isoSize.z * sz};
      Box(out, o, o + extent, color);
      break;
    }
    case SpriteShape::IsoEdge: {
      const Vector3 n = !flipX && !flipY ? Vector3{1, 0, 0}
                        : flipX && !flipY ? Vector3{0, 0, 1}
                        : !flipX          ? Vector3{0, 0, -1}
                                          : Vector3{-1, 0, 0};
      Edge(out, o, n, color);
      break;
    }
    case SpriteShape::IsoCornerV:
    case SpriteShape::IsoCornerH: {
      const float turn = flipX != flipY ? -1.f : 1.f;
      const float z = frame.shape == SpriteShape::IsoCornerV ? 1.f : -1.f;
      Corner(out, o, Vector3{turn, 0, 0}, Vector3{0, 0, turn * z}, color);
      break;
    }
  }
}

}  // namespace Host
