/*
 * Gives each world one input-phase hook that hands the frame's touches to a tap tracker, along
 * with two callbacks: one finds the button under a point, the other presses it if the finger is
 * still over it. The tap state is shared into the hook, while a static registry remembers which
 * worlds already have one.
 */
#include "host/ui/InterfacePointerClicks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/core/Delegate.h"
#include "host/core/Statics.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/input/PointerTaps.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/ui/Graphic.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/UIButton.h"

namespace Host {

namespace {

// What one world's fingers are pressing, by finger id. The world's phase hook owns it; the registry
// below only watches it, so a destroyed world's entry expires with its hooks.
struct Presses {
  PointerTaps<Handle<UIButton>> taps;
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
  presses.taps.Route(
      Input::touches(), InterfacePointerClicks::ClickSlop(),
      [](Vector2 at) -> std::optional<Handle<UIButton>> {
        if (UIButton* button = ButtonUnder(at)) return Handle<UIButton>(button);
        return std::nullopt;
      },
      [](const Handle<UIButton>& pressed, Vector2 at) {
        // The button can be destroyed while the finger is down, so the handle is resolved again
        // and the raycast repeated at the new point. A finger that went down on one button and
        // lifts over another presses neither.
        UIButton* button = pressed.Get();
        if (button && ButtonUnder(at) == button) button->Press();
      });
}

}  // namespace

void InterfacePointerClicks::InstallFor(World& world) {
  auto& worlds = S().worlds;
  // Expired entries must go first: a new world can be allocated at a destroyed world's address and
  // would then be taken for one that already has its hook.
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
