#include "commands/ActiveObjectByName.h"

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Velmora::Commands {

namespace {

Host::GameObject* FindBelow(Host::Transform& parent, std::string_view name) {
  for (Host::Transform* child : parent.children()) {
    Host::GameObject* object = child->gameObject();
    if (!object->activeInHierarchy()) continue;
    if (object->name == name) return object;
    if (Host::GameObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Host::GameObject* FindActiveObjectByName(std::string_view name) {
  Host::World* world = Host::World::TryCurrent();
  if (!world || name.empty()) return nullptr;
  // Root objects and paths as the world finds them; a plain name also below the roots, since the
  // data name interface pieces ("HintButton") that sit inside a canvas.
  if (Host::GameObject* found = world->Find(name)) return found;
  if (name.find('/') != std::string_view::npos) return nullptr;
  for (int i = 0; i < world->sceneCount(); ++i) {
    const Host::Scene scene = world->GetSceneAt(i);
    if (!scene.isLoaded()) continue;
    for (Host::GameObject* root : scene.GetRootGameObjects())
      if (root->activeInHierarchy())
        if (Host::GameObject* found = FindBelow(root->transform(), name)) return found;
  }
  return nullptr;
}

}  // namespace Velmora::Commands
