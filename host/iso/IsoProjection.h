// Iso space to world space and back.
//
// Iso space: x and z span the floor, y is up; one unit is one tile. World space is the screen plane
// (x right, y up) plus a depth z that grows away from the camera. The projection is the 2:1 dimetric
// one that the face outlines of a unit cell imply: a tile's top face is a diamond 1.4 wide and 0.69
// tall (the iso x step goes 0.7 right and 0.345 up on screen, the iso z step 0.7 left and 0.345 up),
// and one unit of height is 0.7 on screen, so an east face spans (0, 0), (0.7, -0.345), (0.7, 0.345),
// (0, 0.7) as the wall colliders' outlines say.
//
//   world.x = 0.7 (x - z)
//   world.y = 0.345 (x + z) + 0.7 y
//   world.z = x + z - y          (depth: farther back and lower is deeper)
//
// The map is linear and invertible, so a world ray maps to an iso ray with the same parameter.
#pragma once

#include "host/math/Vector.h"

namespace Host {

class IsoProjection {
 public:
  static constexpr float HalfTileWidth = 0.7f;
  static constexpr float HalfTileHeight = 0.345f;
  static constexpr float UnitHeight = 0.7f;

  static Vector3 IsoToWorld(Vector3 iso);
  static Vector3 WorldToIso(Vector3 world);
  // A direction (no offset) through the same map.
  static Vector3 WorldDirectionToIso(Vector3 world) { return WorldToIso(world); }
  // The screen-plane point of an iso position (world x and y).
  static Vector2 IsoToScreenPlane(Vector3 iso) { return Vector2(IsoToWorld(iso)); }
  // Depth only: larger is farther from the camera, drawn earlier.
  static float Depth(Vector3 iso) { return iso.x + iso.z - iso.y; }
};

}  // namespace Host
