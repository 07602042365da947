// The history of one touch index: its current state and the last event that entered each state, so a
// running gesture can still read where and when it became possible.
#pragma once

#include "input/HGesture.h"

namespace Velmora::Input {

struct HGestureHistory {
  GestureState currentState = GestureState::READY;
  HGesture gestureReady;
  HGesture gestureBegan;
  HGesture gestureChanged;
  HGesture gesturePossible;
  HGesture gestureEnded;
  HGesture gestureFailed;

  HGestureHistory() = default;
  explicit HGestureHistory(GestureState startState)
      : currentState(startState),
        gestureReady(startState),
        gestureBegan(startState),
        gestureChanged(startState),
        gesturePossible(startState),
        gestureEnded(startState),
        gestureFailed(startState) {}

  // The slot of a state; any value beyond ENDED is the FAILED slot.
  HGesture& Slot(GestureState state) {
    switch (state) {
      case GestureState::READY: return gestureReady;
      case GestureState::BEGAN: return gestureBegan;
      case GestureState::CHANGED: return gestureChanged;
      case GestureState::POSSIBLE: return gesturePossible;
      case GestureState::ENDED: return gestureEnded;
      default: return gestureFailed;
    }
  }
  const HGesture& Slot(GestureState state) const { return const_cast<HGestureHistory*>(this)->Slot(state); }

  // States only; times, counts and positions stay.
  void ResetStates(GestureState startState) {
    currentState = startState;
    for (HGesture* g : {&gestureReady, &gestureBegan, &gestureChanged, &gesturePossible, &gestureEnded, &gestureFailed})
      g->state = startState;
  }
};

}  // namespace Velmora::Input
