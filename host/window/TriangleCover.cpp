#include "host/window/TriangleCover.h"

#include <limits>
#include <utility>

namespace Host::TriangleCover {

namespace {

// One side of a triangle, always taken from its upper end (the lower y; the lower x on a level side),
// so the two triangles sharing a side find the same x on every row.
struct Side {
  float x0, y0, slope;
  Side(SDL_FPoint a, SDL_FPoint b) {
    if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
    x0 = a.x;
    y0 = a.y;
    slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f;
  }
  float At(float y) const { return x0 + (y - y0) * slope; }
};

// A pixel index from a screen coordinate: the first pixel whose centre lies at or past it.
int FirstCentreAtOrPast(float v, int limit) {
  return static_cast<int>(std::ceil(std::clamp(v - 0.5f, 0.f, static_cast<float>(limit))));
}

}  // namespace

void TriangleRows(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, int width, int height, std::vector<SDL_FRect>& rows,
                  int rowBegin, int rowEnd) {
  // SDL's own filler drops the fraction of each corner (whole pixels); so do we, for the same picture.
  for (SDL_FPoint* p : {&p0, &p1, &p2}) {
    if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
    p->x = std::trunc(p->x);
    p->y = std::trunc(p->y);
  }
  if (p1.y < p0.y) std::swap(p0, p1);
  if (p2.y < p1.y) std::swap(p1, p2);
  if (p1.y < p0.y) std::swap(p0, p1);
  if (!(p2.y > p0.y)) return;
  const Side longSide(p0, p2), upper(p0, p1), lower(p1, p2);
  const int first = std::max(rowBegin, FirstCentreAtOrPast(p0.y, height)), end = std::min(rowEnd, FirstCentreAtOrPast(p2.y, height));
  for (int row = first; row < end; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    float a = longSide.At(y);
    float b = y < p1.y ? upper.At(y) : lower.At(y);
    if (b < a) std::swap(a, b);
    const int left = FirstCentreAtOrPast(a, width), right = FirstCentreAtOrPast(b, width);
    if (right > left)
      rows.push_back({static_cast<float>(left), static_cast<float>(row), static_cast<float>(right - left), 1.f});
  }
}

DirtyRegion::Box TriangleBox(const SDL_Vertex* t) {
  const float x0 = std::min({t[0].position.x, t[1].position.x, t[2].position.x});
  const float x1 = std::max({t[0].position.x, t[1].position.x, t[2].position.x});
  const float y0 = std::min({t[0].position.y, t[1].position.y, t[2].position.y});
  const float y1 = std::max({t[0].position.y, t[1].position.y, t[2].position.y});
  static constexpr float Far = 1 << 24;
  if (!std::isfinite(x0 + x1 + y0 + y1)) return {-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};
  const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -Far, Far)); };
  return {whole(std::floor(x0)) - 1, whole(std::floor(y0)) - 1, whole(std::ceil(x1)) + 2, whole(std::ceil(y1)) + 2};
}

void SpanInBand(const SDL_Vertex* t, float y0, float y1, float& lo, float& hi) {
  lo = std::numeric_limits<float>::infinity();
  hi = -lo;
  const auto take = [&](float x) {
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  };
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint a = t[i].position, b = t[(i + 1) % 3].position;
    if (a.y >= y0 && a.y <= y1) take(a.x);
    for (const float y : {y0, y1})
      if ((a.y - y) * (b.y - y) < 0) take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
  }
}

bool MayHalveRectangle(const SDL_Vertex* t) {
  bool column = false, row = false;
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint a = t[i].position, b = t[(i + 1) % 3].position;
    column = column || a.x == b.x;
    row = row || a.y == b.y;
  }
  return column && row;
}

Extent ExtentBetween(const SDL_Vertex* t, float ya, float yb) {
  SDL_FPoint v[3] = {t[0].position, t[1].position, t[2].position};
  std::sort(v, v + 3, [](SDL_FPoint a, SDL_FPoint b) { return a.y < b.y; });
  Extent e;
  const float a = std::max(ya, v[0].y), b = std::min(yb, v[2].y);
  if (!(a <= b)) return e;
  e.covers = true;
  e.full = v[0].y <= ya && v[2].y >= yb;
  const auto along = [](SDL_FPoint p, SDL_FPoint q, float y) { return q.y > p.y ? p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y) : std::min(p.x, q.x); };
  const auto longSide = [&](float y) { return along(v[0], v[2], y); };
  const auto chain = [&](float y) { return y < v[1].y ? along(v[0], v[1], y) : along(v[1], v[2], y); };
  // The chain through the middle corner is the left side when that corner lies left of the long one.
  const bool chainLeft = v[1].x < longSide(v[1].y);
  float chainLo = std::min(chain(a), chain(b)), chainHi = std::max(chain(a), chain(b));
  if (v[1].y > a && v[1].y < b) {
    chainLo = std::min(chainLo, v[1].x);
    chainHi = std::max(chainHi, v[1].x);
  }
  const float longLo = std::min(longSide(a), longSide(b)), longHi = std::max(longSide(a), longSide(b));
  e.leftLo = chainLeft ? chainLo : longLo;
  e.leftHi = chainLeft ? chainHi : longHi;
  e.rightLo = chainLeft ? longLo : chainLo;
  e.rightHi = chainLeft ? longHi : chainHi;
  return e;
}

}  // namespace Host::TriangleCover
