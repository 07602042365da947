// A piece's facing as a four-state machine: Clockwise steps UP -> RIGHT -> DOWN -> LEFT -> UP and
// CounterClockwise the other way. Each step changes the state, then calls the step callback.
#pragma once

#include <functional>

#include "board/shapes/RotationDirection.h"
#include "framework/Direction.h"

namespace Velmora::Logic::Iso {

class FacingMachine {
 public:
  explicit FacingMachine(Direction initial = Direction::UP) : state_(initial) {}

  Direction CurrentState() const { return state_; }
  std::function<void()> onStep;

  // A facing outside the four has no transitions and stays where it is.
  void ExecuteCommand(RotationDirection command) {
    state_ = Next(state_, command);
    if (onStep) onStep();
  }
  void Reset(Direction state) { state_ = state; }

  static Direction Next(Direction d, RotationDirection command) {
    const bool cw = command == RotationDirection::Clockwise;
    switch (d) {
      case Direction::UP: return cw ? Direction::RIGHT : Direction::LEFT;
      case Direction::RIGHT: return cw ? Direction::DOWN : Direction::UP;
      case Direction::DOWN: return cw ? Direction::LEFT : Direction::RIGHT;
      case Direction::LEFT: return cw ? Direction::UP : Direction::DOWN;
      default: return d;
    }
  }

 private:
  Direction state_;
};

}  // namespace Velmora::Logic::Iso
