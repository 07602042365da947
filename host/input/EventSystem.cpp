// The interface event system component.
#include "host/input/EventSystem.h"

#include "host/loop/Remembered.h"
#include "host/loop/World.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/FieldCodec.h"

namespace Host {

// Null without a current world. The world is passed to Get on each call because `remembered` is
// static and a later call may find another world current.
EventSystem* EventSystem::current() {
  auto* world = World::TryCurrent();
  if (!world) return nullptr;
  static Remembered<EventSystem> remembered;
  return remembered.Get(*world, [world] { return world->FindObjectOfType<EventSystem>(); });
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::EventSystem)
