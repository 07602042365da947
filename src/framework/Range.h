// A float interval with linear mapping between a value and its fraction of the interval.
#pragma once

namespace Velmora {

struct Range {
  float min = 0;
  float max = 0;

  Range() = default;
  Range(float min_, float max_) : min(min_), max(max_) {}

  // Not clamped: 0 gives min, 1 gives max, 1.5 lies beyond max.
  float rangeValueForPercent(float percent) const { return min + (max - min) * percent; }
  // Not clamped; an empty interval (min == max) gives the float division's infinity or NaN.
  float percentForValueInRange(float val) const { return (val - min) / (max - min); }
};

}  // namespace Velmora
