#include "host/scenes/SceneEvent.h"

#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void SceneEvent::Invoke() const {
  // A copy: a listener may rebind the event.
  const auto authored = bindings;
  for (const auto& binding : authored)
    if (Component* target = binding.target.Get(); target && binding.method) binding.method->call(*target);
  runtime_.Invoke();
}

}  // namespace Host
