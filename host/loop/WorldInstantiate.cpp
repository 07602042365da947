// Instantiate: a copy of an object and its children with every registered field copied.
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

GameObject* World::Instantiate(GameObject* original, Transform* parent) {
  if (!original || original->IsDestroyed()) {
    Log::Error("Instantiate was given an object that does not exist.");
    return nullptr;
  }
  // The source hierarchy is taken whole before any copy exists: a copy made under the original (or
  // under one of its children) would otherwise be copied again, without end.
  struct Node {
    GameObject* source;
    int parent;  // index into nodes, -1 for the root
  };
  std::vector<Node> nodes;
  std::function<void(GameObject&, int)> collect = [&](GameObject& o, int up) {
    const int self = static_cast<int>(nodes.size());
    nodes.push_back(Node{&o, up});
    for (Transform* child : o.transform_.children_) collect(*child->gameObject(), self);
  };
  collect(*original, -1);

  CloneMap map;
  std::vector<GameObject*> clones(nodes.size(), nullptr);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    GameObject& source = *nodes[i].source;
    Transform* into = nodes[i].parent < 0 ? parent : &clones[static_cast<std::size_t>(nodes[i].parent)]->transform_;
    GameObject* clone = CreateDormant(source.name, into);
    clones[i] = clone;
    clone->active_ = source.active_;
    clone->layer = source.layer;
    clone->tag_ = source.tag_;
    clone->transform_.localPosition = source.transform_.localPosition;
    clone->transform_.localRotation = source.transform_.localRotation;
    clone->transform_.localScale = source.transform_.localScale;
    map.objects[&source] = clone;
    for (auto& c : source.components_) {
      if (c->IsDestroyed()) continue;
      const ComponentType* type = c->type_ ? c->type_ : ComponentRegistry::FindByRuntimeType(*c);
      if (!type || !type->create) {
        const Component& uncopied = *c;  // a plain reference, so typeid evaluates nothing
        Log::ErrorFormat("Component {0} on '{1}' cannot be copied.", typeid(uncopied).name(), source.name);
        continue;
      }
      auto made = type->create();
      made->enabled_ = c->enabled_;
      map.components[c.get()] = made.get();
      clone->AddComponent(std::move(made), type);
    }
  }
  GameObject* root = clones.front();
  if (!parent) root->transform_.localPosition = original->transform_.position();
  for (auto& [from, to] : map.components) {
    const ComponentType* type = to->type_;
    for (const auto& field : type->fields)
      if (field.copy) field.copy(*to, *from, map);
  }
  RefreshActivation(*root);
  return root;
}

}  // namespace Host
