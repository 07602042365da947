// Where a triangle puts its pixels on the software renderer, as SDL's own filler places them give
// or take a pixel: its rows as rectangles, the boxes that hold it, and the boxes whose pixels change
// when it moves. Coordinates are SDL's: pixels, x to the right, y down from the top left.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "host/window/DirtyRegion.h"

namespace Host::TriangleCover {

// The pixels of an opaque one-colour triangle as rows of rectangles, cut to the screen. A pixel is inside when
// its centre is; centres on a left or top side are inside, on a right or bottom side outside, so
// triangles sharing a side neither overlap nor leave a gap. SDL's software triangle filler tests every
// pixel of the triangle's bounding box (at least twice its area); rows of rectangles are plain fills.
// Only rows from rowBegin up to rowEnd are made (the clip's, when the rest would be clipped away).
void TriangleRows(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, int width, int height, std::vector<SDL_FRect>& rows,
                  int rowBegin = 0, int rowEnd = std::numeric_limits<int>::max());

// The pixels a triangle (SDL's coordinates) may touch: its box and a pixel more on every side, as SDL
// cuts corners to whole pixels first. A corner that is not a number may reach anywhere.
DirtyRegion::Box TriangleBox(const SDL_Vertex* t);

// The x range a triangle (SDL's coordinates) covers between rows y0 and y1: its corners in the band
// and where its sides cross the band's edges.
void SpanInBand(const SDL_Vertex* t, float y0, float y1, float& lo, float& hi);

// A triangle larger than this (its box, in pixels) is taken in bands of Band rows: as a change, and
// when it is drawn see-through, where SDL blends every pixel of the box it is drawn in.
inline constexpr long LargeTriangle = 8192;
inline constexpr int Band = 16;

// Calls f(box) for boxes within `within` that together hold every pixel the triangle may touch: its
// whole box when that is small, else one box per band of rows, hugging its span there.
template <class F>
void TriangleBoxes(const SDL_Vertex* t, const DirtyRegion::Box& within, F&& f) {
  const DirtyRegion::Box whole = within.Intersection(TriangleBox(t));
  if (whole.Area() <= LargeTriangle) {
    if (!whole.IsEmpty()) f(whole);
    return;
  }
  for (int y = whole.y0; y < whole.y1; y += Band) {
    const int end = std::min(whole.y1, y + Band);
    // The band's rows as SDL's corners fall: whole pixels, up to a pixel off the exact ones.
    float lo = 0, hi = 0;
    SpanInBand(t, static_cast<float>(y) - 2, static_cast<float>(end) + 2, lo, hi);
    if (!(hi >= lo)) continue;
    const DirtyRegion::Box band = whole.Intersection({static_cast<int>(std::floor(lo)) - 2, y, static_cast<int>(std::ceil(hi)) + 3, end});
    if (!band.IsEmpty()) f(band);
  }
}

// A side along a row and one along a column: such a triangle may be half of a rectangle, which SDL
// fills as one (with other rounding) when both halves come in one call.
bool MayHalveRectangle(const SDL_Vertex* t);

// Where a triangle lies between two rows, as SDL's filler sees it give or take a pixel.
struct Extent {
  bool covers = false;  // the triangle reaches into the rows
  bool full = false;    // it spans all of them: one span per row, from its left side to its right
  float leftLo = 0, leftHi = 0, rightLo = 0, rightHi = 0;  // where its left and right sides run
};

Extent ExtentBetween(const SDL_Vertex* t, float ya, float yb);

// Calls f(box) for boxes within `within` that hold every pixel whose cover by the triangle differs
// between where it was (`was`) and where it is (`now`), band by band of rows: where both span a
// band, only along their left sides and along their right sides; elsewhere their whole spans.
template <class F>
void CoverChange(const SDL_Vertex* was, const SDL_Vertex* now, const DirtyRegion::Box& within, F&& f) {
  const DirtyRegion::Box reach = within.Intersection(TriangleBox(was).Union(TriangleBox(now)));
  const auto box = [&](float lo, float hi, int y, int end) {
    const DirtyRegion::Box b = reach.Intersection({static_cast<int>(std::floor(lo)) - 2, y, static_cast<int>(std::ceil(hi)) + 3, end});
    if (!b.IsEmpty()) f(b);
  };
  for (int y = reach.y0; y < reach.y1; y += Band) {
    const int end = std::min(reach.y1, y + Band);
    // Two rows more on each side: SDL cuts corners to whole pixels and fills by pixel centres.
    const float ya = static_cast<float>(y) - 2, yb = static_cast<float>(end) + 2;
    const Extent o = ExtentBetween(was, ya, yb), n = ExtentBetween(now, ya, yb);
    if (!o.covers && !n.covers) continue;
    if (o.full && n.full) {
      box(std::min(o.leftLo, n.leftLo), std::max(o.leftHi, n.leftHi), y, end);
      box(std::min(o.rightLo, n.rightLo), std::max(o.rightHi, n.rightHi), y, end);
      continue;
    }
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (const Extent* e : {&o, &n})
      if (e->covers) {
        lo = std::min(lo, e->leftLo);
        hi = std::max(hi, e->rightHi);
      }
    box(lo, hi, y, end);
  }
}

}  // namespace Host::TriangleCover
