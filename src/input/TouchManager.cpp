// Per-frame touch polling and the over-interface rule for lifted fingers.
#include "input/TouchManager.h"

#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Input {

bool TouchManager::IsTouchOverUI(int fingerId) const { return Host::PointerOverInterface::IsOver(fingerId); }

const HTouch* TouchManager::PreviousTouchInfo(int fingerId) const {
  auto it = _fingerIdToPrevTouchInfo.find(fingerId);
  return it == _fingerIdToPrevTouchInfo.end() ? nullptr : &it->second;
}

void TouchManager::OnEnable() {
  shouldProcessTouches = true;
  // A routine left from an earlier enabling in this same frame would poll a second time.
  StopCoroutine(polling_);
  polling_ = StartCoroutine(PollTouches());
}

void TouchManager::OnDisable() { shouldProcessTouches = false; }

Host::Routine TouchManager::PollTouches() {
  while (shouldProcessTouches) {
    processRealTouches();
    co_yield nullptr;
  }
}

void TouchManager::processRealTouches() {
  const int count = Host::Input::touchCount();
  if (count <= 0 || count > MaxTouches) return;
  // A copy: listeners may change the world, never this frame's list.
  const std::vector<Host::Touch> touches = Host::Input::touches();
  for (int i = 0; i < count; ++i) {
    const Host::Touch& t = touches[static_cast<std::size_t>(i)];
    touch.touchId = i;
    touch.position = t.position;
    touch.deltaPosition = t.deltaPosition;
    touch.phase = t.phase;
    touch.time = Host::Time::realtimeSinceStartup();
    touch.overUI = IsTouchOverUI(t.fingerId);
    switch (t.phase) {
      case Host::TouchPhase::Began: onTouchBegan.Invoke(this, touch); break;
      case Host::TouchPhase::Moved: onTouchMoved.Invoke(this, touch); break;
      case Host::TouchPhase::Stationary: onTouchStationary.Invoke(this, touch); break;
      case Host::TouchPhase::Ended:
      case Host::TouchPhase::Canceled: {
        touchEvent& event = t.phase == Host::TouchPhase::Ended ? onTouchEnded : onTouchCanceled;
        if (event.Count() > 0) {
          // A lifted finger is judged by where it was before it lifted. A finger first seen in its
          // last frame has no such record; it keeps this frame's test instead of failing the poll.
          if (const HTouch* previous = PreviousTouchInfo(t.fingerId)) touch.overUI = previous->overUI;
          event.Invoke(this, touch);
        }
        break;
      }
    }
    _fingerIdToPrevTouchInfo[t.fingerId] = touch;
  }
}

}  // namespace Velmora::Input

HOST_REGISTER_COMPONENT(Velmora::Input::TouchManager)
