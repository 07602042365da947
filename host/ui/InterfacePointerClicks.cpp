#include "host/ui/InterfacePointerClicks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "host/core/Delegate.h"
#include "host/core/Statics.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/ui/Graphic.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/UIButton.h"

namespace Host {

namespace {

struct PendingPress {
  Handle<UIButton> button;
  Vector2 start;
  bool dragged = false;
};

// What one world's fingers are pressing, by finger id. The world's phase hook owns it; the registry
// below only watches it, so a destroyed world's entry expires with its hooks.
struct Presses {
  std::map<int, PendingPress> byFinger;
};

struct Registry {
  std::vector<std::pair<World*, std::weak_ptr<Presses>>> worlds;
};

Registry& S() {
  static Registry registry;
  return registry;
}
const StaticReset resetRegistry([] { S().worlds.clear(); });

UIButton* ButtonUnder(Vector2 screenPoint) {
  Graphic* hit = InterfaceRaycaster::RaycastTop(screenPoint);
  return hit ? hit->GetComponentInParent<UIButton>() : nullptr;
}

void Route(Presses& presses) {
  const float slop = InterfacePointerClicks::ClickSlop();
  for (const Touch& touch : Input::touches()) {
    auto found = presses.byFinger.find(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began:
        if (UIButton* button = ButtonUnder(touch.position))
          presses.byFinger[touch.fingerId] = PendingPress{Handle<UIButton>(button), touch.position, false};
        else if (found != presses.byFinger.end())
          presses.byFinger.erase(found);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (found != presses.byFinger.end() && (touch.position - found->second.start).magnitude() > slop)
          found->second.dragged = true;
        break;
      case TouchPhase::Ended: {
        if (found == presses.byFinger.end()) break;
        const PendingPress press = found->second;
        presses.byFinger.erase(found);
        const bool dragged = press.dragged || (touch.position - press.start).magnitude() > slop;
        UIButton* button = press.button.Get();
        if (!dragged && button && ButtonUnder(touch.position) == button) button->Press();
        break;
      }
      case TouchPhase::Canceled:
        if (found != presses.byFinger.end()) presses.byFinger.erase(found);
        break;
    }
  }
}

}  // namespace

void InterfacePointerClicks::InstallFor(World& world) {
  auto& worlds = S().worlds;
  std::erase_if(worlds, [](const auto& entry) { return entry.second.expired(); });
  if (std::any_of(worlds.begin(), worlds.end(), [&](const auto& entry) { return entry.first == &world; })) return;
  auto presses = std::make_shared<Presses>();
  worlds.emplace_back(&world, presses);
  world.AddPhaseHook(FramePhase::Input, Action([presses] { Route(*presses); }));
}

float InterfacePointerClicks::ClickSlop() {
  const EventSystem* system = EventSystem::current();
  return system ? static_cast<float>(system->pixelDragThreshold) : 10.0f;
}

}  // namespace Host
