// The class form of a gesture history: the current state and one gesture per state.
#pragma once

#include <array>

#include "input/HGesture.h"

namespace Velmora::Input {

class GestureHistory {
 public:
  const HGesture& GetCurrent() const { return gestures_[Index(current_)]; }
  const HGesture& Get(GestureState state) const { return gestures_[Index(state)]; }
  void Reset() {
    current_ = GestureState::READY;
    gestures_.fill(HGesture(GestureState::READY));
  }
  // Stores the gesture in its state's element and makes that state current.
  void Set(const HGesture& gesture) {
    gestures_[Index(gesture.state)] = gesture;
    current_ = gesture.state;
  }

 private:
  static std::size_t Index(GestureState s) {
    const auto i = static_cast<std::size_t>(s);
    return i < 6 ? i : 5;
  }
  GestureState current_ = GestureState::READY;
  std::array<HGesture, 6> gestures_{};
};

}  // namespace Velmora::Input
