/*
 * Computes eased values from a start b, a total change c, an elapsed time t and a duration d: a
 * curve gives b at t = 0 and b + c at t = d. The curves take their progress from U, so times
 * outside the duration hold the end values. Names and Table are both indexed by the number of an
 * EaseType, which ties text, enum and function together.
 */
#include "effects/EasingFunctions.h"

#include <array>
#include <cmath>

namespace Velmora {

namespace {
constexpr float Pi = 3.14159265358979f;

// Fraction of the duration, clamped to 0..1; a zero duration counts as finished.
float U(float t, float d) {
  // Tested first so that the division below never meets a zero duration; even t = 0 then gives 1.
  if (d <= 0) return 1;
  if (t <= 0) return 0;
  return t >= d ? 1 : t / d;
}

// The order must follow the numbers in EaseType, here and in Table; a swapped entry would still
// compile but pick the wrong curve.
constexpr std::array<const char*, 22> Names = {
    "Linear",       "EaseInQuad",   "EaseOutQuad",   "EaseInOutQuad",  "EaseInCubic",  "EaseOutCubic",
    "EaseInOutCubic", "EaseInQuart", "EaseOutQuart", "EaseInOutQuart", "EaseInQuint",  "EaseOutQuint",
    "EaseInOutQuint", "EaseInSine", "EaseOutSine",   "EaseInOutSine",  "EaseInExpo",   "EaseOutExpo",
    "EaseInOutExpo", "EaseInCirc",  "EaseOutCirc",   "EaseInOutCirc"};

constexpr std::array<EasingFunction, 22> Table = {
    &EasingFunctions::Linear,         &EasingFunctions::EaseInQuad,    &EasingFunctions::EaseOutQuad,
    &EasingFunctions::EaseInOutQuad,  &EasingFunctions::EaseInCubic,   &EasingFunctions::EaseOutCubic,
    &EasingFunctions::EaseInOutCubic, &EasingFunctions::EaseInQuart,   &EasingFunctions::EaseOutQuart,
    &EasingFunctions::EaseInOutQuart, &EasingFunctions::EaseInQuint,   &EasingFunctions::EaseOutQuint,
    &EasingFunctions::EaseInOutQuint, &EasingFunctions::EaseInSine,    &EasingFunctions::EaseOutSine,
    &EasingFunctions::EaseInOutSine,  &EasingFunctions::EaseInExpo,    &EasingFunctions::EaseOutExpo,
    &EasingFunctions::EaseInOutExpo,  &EasingFunctions::EaseInCirc,    &EasingFunctions::EaseOutCirc,
    &EasingFunctions::EaseInOutCirc};
}  // namespace

const char* ToText(EaseType ease) {
  const auto i = static_cast<std::size_t>(ease);
  // A negative value turns into a huge unsigned index, so this one comparison covers both ends.
  return i < Names.size() ? Names[i] : "Linear";
}

// The match is exact, including case; on failure out keeps its old value.
bool EnumFromText(std::string_view text, EaseType& out) {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (text == Names[i]) {
      out = static_cast<EaseType>(i);
      return true;
    }
  return false;
}

EasingFunction EasingFunctions::Get(EaseType ease) {
  const auto i = static_cast<std::size_t>(ease);
  // Falls back to the same curve as ToText, so the result is never null.
  return i < Table.size() ? Table[i] : &Linear;
}

float EasingFunctions::Linear(float b, float c, float t, float d) { return c * U(t, d) + b; }
float EasingFunctions::EaseInQuad(float b, float c, float t, float d) {
  const float u = U(t, d);
  return c * u * u + b;
}
// The mirror of EaseInQuad, fast first: at half time -c * 0.5 * (0.5 - 2) is 0.75c.
float EasingFunctions::EaseOutQuad(float b, float c, float t, float d) {
  const float u = U(t, d);
  return -c * u * (u - 2) + b;
}
// Doubling the progress gives each half its own range of 0 to 1: the first half eases in over c /
// 2, the second eases out over the rest. At three quarters u is 1.5, then 0.5, and the result is
// 0.875c.
float EasingFunctions::EaseInOutQuad(float b, float c, float t, float d) {
  float u = U(t, d) * 2;
  if (u < 1) return c / 2 * u * u + b;
  u -= 1;
  return -c / 2 * (u * (u - 2) - 1) + b;
}
float EasingFunctions::EaseInCubic(float b, float c, float t, float d) {
  const float u = U(t, d);
  return c * u * u * u + b;
}
float EasingFunctions::EaseOutCubic(float b, float c, float t, float d) {
  // Shifted to -1..0, where the cube rises from -1 to 0; adding 1 makes that 0 to 1. At half time
  // this gives 0.875c.
  const float u = U(t, d) - 1;
  return c * (u * u * u + 1) + b;
}
float EasingFunctions::EaseInOutCubic(float b, float c, float t, float d) {
  float u = U(t, d) * 2;
  if (u < 1) return c / 2 * u * u * u + b;
  // The second half also runs over -1..0. At the seam u is -1 and the result c / 2, where the
  // first half ends.
  u -= 2;
  return c / 2 * (u * u * u + 2) + b;
}
float EasingFunctions::EaseInQuart(float b, float c, float t, float d) {
  const float u = U(t, d);
  return c * u * u * u * u + b;
}
float EasingFunctions::EaseOutQuart(float b, float c, float t, float d) {
  const float u = U(t, d) - 1;
  // An even power loses the sign of u and falls from 1 to 0, hence -c and -1 where the cubic and
  // quintic have c and +1.
  return -c * (u * u * u * u - 1) + b;
}
float EasingFunctions::EaseInOutQuart(float b, float c, float t, float d) {
  float u = U(t, d) * 2;
  if (u < 1) return c / 2 * u * u * u * u + b;
  u -= 2;
  return -c / 2 * (u * u * u * u - 2) + b;
}
float EasingFunctions::EaseInQuint(float b, float c, float t, float d) {
  const float u = U(t, d);
  return c * u * u * u * u * u + b;
}
float EasingFunctions::EaseOutQuint(float b, float c, float t, float d) {
  const float u = U(t, d) - 1;
  return c * (u * u * u * u * u + 1) + b;
}
float EasingFunctions::EaseInOutQuint(float b, float c, float t, float d) {
  float u = U(t, d) * 2;
  if (u < 1) return c / 2 * u * u * u * u * u + b;
  u -= 2;
  return c / 2 * (u * u * u * u * u + 2) + b;
}
float EasingFunctions::EaseInSine(float b, float c, float t, float d) {
  // The cosine falls from 1 to 0 over a quarter turn, so c - c * cos climbs from 0 to c.
  return -c * std::cos(U(t, d) * (Pi / 2)) + c + b;
}
float EasingFunctions::EaseOutSine(float b, float c, float t, float d) { return c * std::sin(U(t, d) * (Pi / 2)) + b; }
float EasingFunctions::EaseInOutSine(float b, float c, float t, float d) {
  return -c / 2 * (std::cos(Pi * U(t, d)) - 1) + b;
}
float EasingFunctions::EaseInExpo(float b, float c, float t, float d) {
  const float u = U(t, d);
  // The power never reaches zero: at u = 0 it would still give 2^-10, about 0.001c, so the start
  // is returned exactly.
  return u == 0 ? b : c * std::pow(2.0f, 10 * (u - 1)) + b;
}
float EasingFunctions::EaseOutExpo(float b, float c, float t, float d) {
  const float u = U(t, d);
  // Likewise the power would stop about 0.001c short of the end. U returns exactly 1 when time is
  // up, which makes the comparison reliable.
  return u == 1 ? b + c : c * (-std::pow(2.0f, -10 * u) + 1) + b;
}
float EasingFunctions::EaseInOutExpo(float b, float c, float t, float d) {
  float u = U(t, d);
  if (u == 0) return b;
  if (u == 1) return b + c;
  u *= 2;
  if (u < 1) return c / 2 * std::pow(2.0f, 10 * (u - 1)) + b;
  u -= 1;
  return c / 2 * (-std::pow(2.0f, -10 * u) + 2) + b;
}
float EasingFunctions::EaseInCirc(float b, float c, float t, float d) {
  const float u = U(t, d);
  // A quarter circle: at half time 1 - sqrt(0.75) gives about 0.134c. The square root needs u
  // within -1..1, which the clamping in U ensures.
  return -c * (std::sqrt(1 - u * u) - 1) + b;
}
float EasingFunctions::EaseOutCirc(float b, float c, float t, float d) {
  const float u = U(t, d) - 1;
  return c * std::sqrt(1 - u * u) + b;
}
float EasingFunctions::EaseInOutCirc(float b, float c, float t, float d) {
  float u = U(t, d) * 2;
  if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
  // Moves the second half to -1..0, keeping the root real; at the seam the root is 0 and both
  // halves give c / 2.
  u -= 2;
  return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
}

}  // namespace Velmora
