// Gesture histories, state dispatch and the nearest-handler choice.
#include "input/GestureRecognizer2.h"

#include <algorithm>
#include <limits>

#include "input/TouchManager.h"

namespace Velmora::Input {

// Runs a touch's gesture through load, change, store and dispatch. GetCurrentGesture copies the
// history of the touch index into the working members, the caller changes gesture.state, and
// SetCurrentGesture writes the result back before calling the hook for that state. The default
// hooks either continue with activeHandler or run a hit test that picks a new one. The handler
// list also drives the subscription: its first entry enables the touch events and its emptying
// disables them.
TouchManager* GestureRecognizer2::ExistingPoller() {
  return TouchManager::IsNull() ? nullptr : TouchManager::Instance();
}
TouchManager* GestureRecognizer2::Poller() { return TouchManager::GetTouchManager(); }

void GestureRecognizer2::SubscribeTo(int events) {
  TouchManager* poller = Poller();
  if (!poller) return;
  // The bits are tested independently, so BeganEvents | EndedEvents, 1 | 8 = 9, adds just those
  // two listeners.
  if (events & BeganEvents) poller->onTouchBegan.AddListener({this, &GestureRecognizer2::OnTouchBegan});
  if (events & MovedEvents) poller->onTouchMoved.AddListener({this, &GestureRecognizer2::OnTouchMoved});
  if (events & StationaryEvents) poller->onTouchStationary.AddListener({this, &GestureRecognizer2::OnTouchStationary});
  if (events & EndedEvents) poller->onTouchEnded.AddListener({this, &GestureRecognizer2::OnTouchEnded});
}

void GestureRecognizer2::UnsubscribeFrom(int events) {
  TouchManager* poller = ExistingPoller();
  if (!poller) return;
  if (events & BeganEvents) poller->onTouchBegan.RemoveListener({this, &GestureRecognizer2::OnTouchBegan});
  if (events & MovedEvents) poller->onTouchMoved.RemoveListener({this, &GestureRecognizer2::OnTouchMoved});
  if (events & StationaryEvents)
    poller->onTouchStationary.RemoveListener({this, &GestureRecognizer2::OnTouchStationary});
  if (events & EndedEvents) poller->onTouchEnded.RemoveListener({this, &GestureRecognizer2::OnTouchEnded});
}

bool GestureRecognizer2::HasHandler(const GestureHandler<>& handler) const {
  return std::any_of(handlers.begin(), handlers.end(), [&](const auto& h) {
    auto strong = h.lock();
    return strong && strong->Equals(&handler);
  });
}

// Counts live handlers only, so it can be below handlers.size(): three entries with one owner gone
// give 2.
int GestureRecognizer2::HandlerCount() const {
  return static_cast<int>(std::count_if(handlers.begin(), handlers.end(), [](const auto& h) { return !h.expired(); }));
}

void GestureRecognizer2::RegisterHandler(GestureHandler<>& handler) {
  // Entries of handlers whose owners are gone stay until the next deregistration, so the count
  // that drives the subscription stays true.
  if (HasHandler(handler)) return;
  auto weak = handler.weak_from_this();
  // Recognizers keep weak references only; a handler not owned by a shared pointer cannot be kept.
  if (weak.expired()) {
    Host::Log::Error("A gesture handler must be made with std::make_shared to be registered.");
    return;
  }
  handlers.push_back(std::move(weak));
  // The size includes expired entries, so a handler joining a list that holds only dead ones makes
  // it 2 and does not subscribe again.
  if (handlers.size() == 1) EnableTouches();
}

void GestureRecognizer2::DeregisterHandler(GestureHandler<>& handler) {
  std::erase_if(handlers, [&](const auto& h) {
    auto strong = h.lock();
    // Dead entries go along with the given handler, so removing the last live one empties the list
    // and unsubscribes.
    return !strong || strong->Equals(&handler);
  });
  if (handlers.empty()) DisableTouches();
}

void GestureRecognizer2::Clean() {
  DisableTouches();
  handlers.clear();
  ResetGestureHistories();
  ResetCurrentGesture();
  // ResetCurrentGesture replaced only the READY slot of the working copy; this puts the states of
  // the other five back as well.
  gestureHistory.ResetStates(GestureState::READY);
  recognizedGestures.clear();
}

void GestureRecognizer2::ResetGestureHistories() {
  for (auto& history : gestureHistories) history.ResetStates(GestureState::READY);
}

void GestureRecognizer2::EndOrFailOnRelease(const HTouch& touch) {
  // Releasing in READY, ENDED or FAILED does nothing, so a finished gesture is not reported twice.
  if (gesture.state == GestureState::BEGAN || gesture.state == GestureState::CHANGED) {
    gesture.state = GestureState::ENDED;
    SetCurrentGesture(touch);
  } else if (gesture.state == GestureState::POSSIBLE) {
    gesture.state = GestureState::FAILED;
    SetCurrentGesture(touch);
  }
}

// Touches only the working members; the stored history of each touch index stays and comes back
// with the next GetCurrentGesture.
void GestureRecognizer2::ResetCurrentGesture() {
  gesture = HGesture(GestureState::READY);
  gestureHistory.currentState = GestureState::READY;
  gestureHistory.gestureReady = gesture;
  activeHandler.reset();
}

bool GestureRecognizer2::GetCurrentGesture(const HTouch& touch) {
  if (touch.touchId < 0 || touch.touchId >= MAX_TOUCHES) return false;
  // This is a copy, so later changes reach the stored history only through SetCurrentGesture.
  // Valid indices are 0 to 4.
  gestureHistory = gestureHistories[static_cast<std::size_t>(touch.touchId)];
  gesture = gestureHistory.Slot(gestureHistory.currentState);
  return true;
}

void GestureRecognizer2::SetCurrentGesture(const HTouch& touch) {
  if (touch.touchId < 0 || touch.touchId >= MAX_TOUCHES) return;
  // The state is kept in a local so that storing and dispatching use the same value. The hooks run
  // last because their hit tests read the position from the slot filled here.
  const GestureState s = gesture.state;
  gesture.position = touch.position;
  gesture.time = touch.time;
  gestureHistory.currentState = s;
  gestureHistory.Slot(s) = HGesture(s, touch.time, gesture.tapCount, touch.position);
  gestureHistories[static_cast<std::size_t>(touch.touchId)] = gestureHistory;
  switch (s) {
    case GestureState::READY: break;
    case GestureState::POSSIBLE: GestureIsPossible(touch); break;
    case GestureState::BEGAN: GestureDidBegin(touch); break;
    case GestureState::CHANGED: GestureDidChange(touch); break;
    case GestureState::ENDED: GestureDidEnd(touch); break;
    case GestureState::FAILED: GestureDidFail(touch); break;
  }
}

void GestureRecognizer2::GestureIsPossible(const HTouch& touch) { HitTestAt(GestureState::POSSIBLE, touch); }

void GestureRecognizer2::GestureDidBegin(const HTouch& touch) {
  // Without this, a BEGAN that hits nothing would leave the handler chosen at POSSIBLE active, and
  // it would receive the following CHANGED and ENDED.
  activeHandler.reset();
  HitTestAt(GestureState::BEGAN, touch);
}

void GestureRecognizer2::GestureDidChange(const HTouch& touch) {
  // The lock fails when no handler was chosen or its owner is gone; the hit test may then hand the
  // running gesture to another handler.
  if (auto active = activeHandler.lock())
    active->HandleGesture(this, gesture);
  else
    HitTestAt(GestureState::CHANGED, touch);
}

void GestureRecognizer2::GestureDidEnd(const HTouch& touch) {
  if (auto active = activeHandler.lock())
    active->HandleGesture(this, gesture);
  else
    HitTestAt(GestureState::ENDED, touch);
}

// Unlike CHANGED and ENDED, a failure is hit-tested afresh even when a handler is active.
void GestureRecognizer2::GestureDidFail(const HTouch& touch) { HitTestAt(GestureState::FAILED, touch); }

bool GestureRecognizer2::TryToFireGestureHandler(Host::Vector2 position, bool overUI) {
  float best = std::numeric_limits<float>::infinity();
  std::shared_ptr<GestureHandler<>> chosen;
  // A snapshot: a handler's hit test never changes the list, but be safe against owners that do.
  const auto snapshot = handlers;
  for (const auto& weak : snapshot) {
    auto handler = weak.lock();
    if (!handler) continue;
    // Every handler is tested, also one the over-interface rule then skips, so each composite
    // handler refreshes its current collider at every hit test.
    if (!handler->CheckForCollision(position)) continue;
    if (overUI && !handler->handleOverUI) continue;
    const float d = handler->DistanceFromTouch(Host::Vector3(position.x, position.y, 0));
    // Strictly less keeps the earlier handler on a tie: distances 3, 2, 2 choose the second.
    if (d < best) {
      best = d;
      chosen = handler;
    }
  }
  if (!chosen) return false;
  // Set before the callback, so that the callback already sees itself as ActiveHandler(). The
  // shared pointer in chosen keeps the handler alive until the call returns, even if its owner
  // lets go meanwhile.
  activeHandler = chosen;
  chosen->HandleGesture(this, gesture);
  return true;
}

// The default ignores the touch, yields once and finishes.
Host::Routine GestureRecognizer2::WaitForGestureToEnd(HTouch) { co_yield nullptr; }

}  // namespace Velmora::Input
