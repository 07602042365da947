// The published easing equations as plain functions of (start, distance, elapsed, duration).
// Elapsed time is clamped at the duration, so every curve ends exactly at start + distance.
#pragma once

#include "host/core/Delegate.h"
#include "effects/EaseType.h"

namespace Velmora {

using EasingFunction = float (*)(float start, float distance, float elapsed, float duration);
// Any curve of that shape, for the effects that take one.
using EasingCurve = Host::Delegate<float(float, float, float, float)>;

class EasingFunctions {
 public:
  static EasingFunction Get(EaseType ease);

  static float Linear(float b, float c, float t, float d);
  static float EaseInQuad(float b, float c, float t, float d);
  static float EaseOutQuad(float b, float c, float t, float d);
  static float EaseInOutQuad(float b, float c, float t, float d);
  static float EaseInCubic(float b, float c, float t, float d);
  static float EaseOutCubic(float b, float c, float t, float d);
  static float EaseInOutCubic(float b, float c, float t, float d);
  static float EaseInQuart(float b, float c, float t, float d);
  static float EaseOutQuart(float b, float c, float t, float d);
  static float EaseInOutQuart(float b, float c, float t, float d);
  static float EaseInQuint(float b, float c, float t, float d);
  static float EaseOutQuint(float b, float c, float t, float d);
  static float EaseInOutQuint(float b, float c, float t, float d);
  static float EaseInSine(float b, float c, float t, float d);
  static float EaseOutSine(float b, float c, float t, float d);
  static float EaseInOutSine(float b, float c, float t, float d);
  static float EaseInExpo(float b, float c, float t, float d);
  static float EaseOutExpo(float b, float c, float t, float d);
  static float EaseInOutExpo(float b, float c, float t, float d);
  static float EaseInCirc(float b, float c, float t, float d);
  static float EaseOutCirc(float b, float c, float t, float d);
  static float EaseInOutCirc(float b, float c, float t, float d);
};

}  // namespace Velmora
