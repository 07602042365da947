// The geometry of sprite frames that have no art: flat screen shapes (rectangle, diamond, ellipse)
// and the iso shapes, all as coloured triangles in world space (x right, y up).
//
// isoBlock is a solid on the whole tile hanging isoHeight below the origin (a piece cell sits at its
// top face); isoBox is a solid from the origin over isoSize (each extent times the sprite's scale on
// that axis), drawn by its visible faces, so a box of extent 0 on one axis is an upright wall face.
//
// Iso shapes are laid out in iso space from an origin (the owner's iso position plus the frame's
// isoOffset) and projected with IsoProjection. Tiles span [0, 1] on iso x and z from the origin,
// scaled by the sprite's scale. The gradient strips are a quarter tile wide and fade outwards; the
// sprite's flips choose the side, matching the skirt's regions:
//   isoEdge:   no flip +x, flip X +z, flip Y -z, both -x (the strip lies along that side of the origin)
//   isoCornerV: a square outwards towards (+x, +z); isoCornerH: towards (+x, -z); one flip (X or Y,
//              not both) turns either corner round by half a turn.
#pragma once

#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/sprites/SpriteCollection.h"
#include "host/window/DrawCommand.h"

namespace Host {

class ProceduralShapes {
 public:
  struct WorldVertex {
    Vector3 world;
    Color color;
  };
  // Appends the triangles in world space (three vertices each) to `out`, whose storage the caller
  // keeps from frame to frame. `center` is the world position of a flat shape; `isoOrigin` the iso
  // origin of an iso shape; `size` the flat shape's world size.
  static void Build(const SpriteFrame& frame, Color color, Vector3 center, Vector2 size, Vector3 isoOrigin,
                    Vector3 scale, bool flipX, bool flipY, std::vector<WorldVertex>& out);
  static bool IsIso(SpriteShape shape);
  // Face shades of raised blocks: the top is the colour itself, the two visible sides darker.
  static constexpr float LeftShade = 0.78f;
  static constexpr float RightShade = 0.6f;
  static constexpr float GradientWidth = 0.25f;  // iso units
};

}  // namespace Host
