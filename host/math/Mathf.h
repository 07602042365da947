// Scalar helpers with the engine's conventions (rounding halves to even, approximate equality).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Host::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, not the rounding step at 1: 1.0f + Epsilon is still 1.0f.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float v) { return std::fabs(v); }

// Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
inline float Round(float v) { return std::nearbyint(v); }
// Halves go to even as in Round. The result must fit an int, or the conversion is undefined.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// The tolerance grows with the larger value: 1000 and 1000.0005 match, since 0.0005 < 0.001, but 0
// and 1e-7 do not.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Lands exactly on target once within maxDelta, so it never oscillates around it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor makes negatives wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. length must not be 0.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// PingPong(4, 3): Repeat(4, 6) is 4, then 3 - |4 - 3| = 2, on the way back down.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

}  // namespace Host::Mathf
