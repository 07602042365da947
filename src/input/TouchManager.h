// The one entry of touch input: polls the platform's touches once per frame and raises one event per
// touch by its phase. The gesture recognizers are its listeners.
#pragma once

#include <map>

#include "framework/SceneSingleton.h"
#include "host/core/Event.h"
#include "host/routines/Routine.h"
#include "input/HTouch.h"

namespace Velmora::Input {

class TouchManager : public SceneSingleton<TouchManager> {
 public:
  // Listeners take the sender and the touch; called in the order they subscribed.
  using touchEvent = Host::Event<TouchManager*, HTouch>;
  using touchListener = touchEvent::Listener;

  // Five touches at most; with more fingers down no touch of that frame is processed.
  static constexpr int MaxTouches = 5;

  touchEvent onTouchBegan;
  touchEvent onTouchMoved;
  touchEvent onTouchStationary;
  touchEvent onTouchEnded;
  touchEvent onTouchCanceled;

  HTouch touch;
  bool shouldProcessTouches = false;

  // The singleton; none once it has been destroyed at shutdown.
  static TouchManager* GetTouchManager() { return Instance(); }

  // Given the platform's finger id (not the touch index).
  bool IsTouchOverUI(int fingerId) const;
  // What was last raised or recorded for a finger id, if anything.
  const HTouch* PreviousTouchInfo(int fingerId) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Host::Routine PollTouches();
  void processRealTouches();

  std::map<int, HTouch> _fingerIdToPrevTouchInfo;  // never cleared; reused finger ids overwrite
  Host::RoutineHandle polling_;
};

}  // namespace Velmora::Input
