/*
 * Fires a scene event, authored bindings first and code listeners after, and gives the words for
 * argument kinds that the loader's error texts use.
 */
#include "host/scenes/SceneEvent.h"

#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void SceneEvent::Invoke() const {
  // A copy: a listener may rebind the event.
  const auto authored = bindings;
  // The handle is asked right before each call, so a target destroyed by an earlier listener is
  // skipped.
  for (const auto& binding : authored)
    if (Component* target = binding.target.Get(); target && binding.method) binding.method->call(*target, binding.argument);
  runtime_.Invoke();
}

const char* ToText(SceneArgumentKind kind) {
  switch (kind) {
    case SceneArgumentKind::None: return "nothing";
    case SceneArgumentKind::Bool: return "a flag";
    case SceneArgumentKind::Float: return "a number";
    case SceneArgumentKind::String: return "a text";
  }
  return "nothing";
}

}  // namespace Host
