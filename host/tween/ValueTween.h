// A tween of one value reached through a getter and a setter: float, vectors or colour.
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/tween/Tween.h"

namespace Host {

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  // Starts from this value instead of the one read on the first step.
  void ChangeStartValue(const T& start) {
    start_ = start;
    hasStart_ = true;
  }
  void ChangeEndValue(const T& end) { end_ = end; }
  // Positions land on whole units (vectors only).
  void SetSnapping(bool snapping) { snapping_ = snapping; }
  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void CaptureStart() override {
    if (!hasStart_ && getter_) start_ = getter_();
  }
  void Apply(float progress) override {
    T value = start_ + (end_ - start_) * progress;
    if constexpr (std::is_same_v<T, Vector3>) {
      if (snapping_) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    } else if constexpr (std::is_same_v<T, Vector2>) {
      if (snapping_) value = {std::round(value.x), std::round(value.y)};
    }
    if (setter_) setter_(value);
  }

 private:
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
  T start_{};
  T end_;
  bool hasStart_ = false;
  bool snapping_ = false;
};

}  // namespace Host
