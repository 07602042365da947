/*
 * Blends colours with t held to 0..1 and compares them by squared distance over all four channels,
 * so tiny rounding differences still count as equal.
 */
#include "host/math/Color.h"

#include "host/math/Mathf.h"

namespace Host {

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::operator==(const Color& o) const {
  const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace Host
