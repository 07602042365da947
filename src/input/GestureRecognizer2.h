// Base of the shared gesture recognizers: one gesture history per touch index, state changes stored
// before any handler runs, and the choice of the one handler that gets each state.
//
// A new state goes to a single handler: once a handler has taken the running gesture (the active
// handler) its CHANGED and ENDED go to it wherever the finger is; otherwise the handler whose
// collider is hit and that lies nearest the touch, the first registered on equal distance.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/routines/Routine.h"
#include "input/GestureHandler.h"
#include "input/HGestureHistory.h"
#include "input/HTouch.h"

namespace Velmora::Input {

class TouchManager;

class GestureRecognizer2 {
 public:
  static constexpr int MAX_TOUCHES = 5;

  virtual ~GestureRecognizer2() = default;

  // Subscribe to / unsubscribe from the touch poller's events this recognizer needs.
  virtual void DisableTouches() = 0;
  virtual void EnableTouches() = 0;
  // Where the gesture started (screen pixels).
  virtual Host::Vector2 GetOrigin() = 0;

  // The first handler subscribes the recognizer to the poller; registering twice keeps one entry.
  void RegisterHandler(GestureHandler<>& handler);
  // The last one going unsubscribes it.
  void DeregisterHandler(GestureHandler<>& handler);
  // Drops every handler, unsubscribes and puts every history back to READY.
  void Clean();
  int GetTouchCount() const { return static_cast<int>(recognizedGestures.size()); }
  HGesture GetGestureForState(GestureState state) const { return gestureHistory.Slot(state); }
  bool HasHandler(const GestureHandler<>& handler) const;
  int HandlerCount() const;
  std::shared_ptr<GestureHandler<>> ActiveHandler() const { return activeHandler.lock(); }

  std::vector<std::weak_ptr<GestureHandler<>>> handlers;  // registration order
  std::array<HGestureHistory, MAX_TOUCHES> gestureHistories{};
  HGestureHistory gestureHistory;  // working copy of the touch being handled
  HGesture gesture;                // working gesture
  std::vector<HGesture> recognizedGestures;
  std::weak_ptr<GestureHandler<>> activeHandler;

 protected:
  virtual void GestureIsPossible(const HTouch& touch);
  virtual void GestureDidBegin(const HTouch& touch);
  virtual void GestureDidChange(const HTouch& touch);
  virtual void GestureDidEnd(const HTouch& touch);
  virtual void GestureDidFail(const HTouch& touch);
  Host::Vector2 GetRaycastVectorForState(GestureState state) const { return gestureHistory.Slot(state).position; }
  bool TryToFireGestureHandler(Host::Vector2 position, bool overUI);
  virtual Host::Routine WaitForGestureToEnd(HTouch touch);

  // False (and nothing loaded) for a touch index outside the histories.
  bool GetCurrentGesture(const HTouch& touch);
  void SetCurrentGesture(const HTouch& touch);
  void ResetCurrentGesture();
  void ResetGestureHistories();
  // A lifted finger ends a gesture under way and fails one still only possible.
  void EndOrFailOnRelease(const HTouch& touch);

  // Touch events of the poller, as bits for SubscribeTo / UnsubscribeFrom.
  static constexpr int BeganEvents = 1, MovedEvents = 2, StationaryEvents = 4, EndedEvents = 8;
  void SubscribeTo(int events);
  // Only when a poller exists; none is created for it.
  void UnsubscribeFrom(int events);
  virtual void OnTouchBegan(TouchManager*, HTouch) {}
  virtual void OnTouchMoved(TouchManager*, HTouch) {}
  virtual void OnTouchStationary(TouchManager*, HTouch) {}
  virtual void OnTouchEnded(TouchManager*, HTouch) {}

  // The poller, without bringing one into being when there is none.
  static TouchManager* ExistingPoller();
  static TouchManager* Poller();

 private:
  void HitTestAt(GestureState state, const HTouch& touch) {
    TryToFireGestureHandler(GetRaycastVectorForState(state), touch.overUI);
  }
};

}  // namespace Velmora::Input
