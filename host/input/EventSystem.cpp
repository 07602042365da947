// The interface event system component.
#include "host/input/EventSystem.h"

#include "host/loop/World.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/FieldCodec.h"

namespace Host {

EventSystem* EventSystem::current() {
  auto* world = World::TryCurrent();
  return world ? world->FindObjectOfType<EventSystem>() : nullptr;
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::EventSystem)
