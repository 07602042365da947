// The iso projection and its inverse.
#include "host/iso/IsoProjection.h"

namespace Host {

Vector3 IsoProjection::IsoToWorld(Vector3 iso) {
  return {HalfTileWidth * (iso.x - iso.z), HalfTileHeight * (iso.x + iso.z) + UnitHeight * iso.y, iso.x + iso.z - iso.y};
}

Vector3 IsoProjection::WorldToIso(Vector3 w) {
  // From X = a(x - z), Y = b(x + z) + c y, Z = (x + z) - y with s = x + z, d = x - z:
  //   d = X / a;  Y = b s + c (s - Z)  =>  s = (Y + c Z) / (b + c);  y = s - Z.
  const float a = HalfTileWidth, b = HalfTileHeight, c = UnitHeight;
  const float d = w.x / a;
  const float s = (w.y + c * w.z) / (b + c);
  const float y = s - w.z;
  return {(s + d) * 0.5f, y, (s - d) * 0.5f};
}

}  // namespace Host
