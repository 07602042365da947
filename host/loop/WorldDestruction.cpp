// Destruction: Destroy queues until the end of the frame, DestroyImmediate acts at once. Either way
// the callbacks run first (OnDisable, then OnDestroy), the objects are marked destroyed so handles
// read empty, and their memory goes only when no walk of the world's containers is under way.
#include <algorithm>

#include "host/core/Log.h"
#include "host/loop/World.h"

namespace Host {

void World::Destroy(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  destroyObjects_.push_back(object->weak_from_this());
}

void World::Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  destroyComponents_.push_back(component->weak_from_this());
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  DestroyNow(*object);
  RemoveDestroyed();
}

void World::DestroyImmediate(Component* component) {
  if (!component || component->IsDestroyed()) return;
  DestroyNow(*component);
  RemoveDestroyed();
}

void World::DestroyNow(Component& component) {
  if (component.IsDestroyed()) return;
  WalkScope walk(*this);
  ++changeStamp_;
  GameObject& owner = *component.owner_;
  if (owner.activeInHierarchy_) Deactivate(component);
  component.runner_.StopAll();
  if (component.IsDestroyed()) return;  // its own OnDisable destroyed it
  if (component.awoken_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
  component.MarkDestroyed();
  owner.ForgetLookups();
  if (!owner.dirty_) {
    owner.dirty_ = true;
    dirtyObjects_.push_back(&owner);
  }
}

void World::DestroyNow(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Nothing is freed while this walk runs, so the subtree's raw pointers stay valid whatever the
  // callbacks destroy; children made during the callbacks are caught by the next round.
  WalkScope walk(*this);
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    if (o.IsDestroyed()) return;
    subtree.push_back(&o);
    for (Transform* c : o.transform_.children_) collect(*c->gameObject());
  };
  for (int round = 0; round < 64; ++round) {
    subtree.clear();
    collect(object);
    if (subtree.empty()) break;
    // Disable the whole subtree first, then tell every component it is destroyed.
    for (GameObject* o : subtree) {
      if (!o->activeInHierarchy_) continue;
      o->activeInHierarchy_ = false;
      for (std::size_t k = 0; k < o->components_.size(); ++k) {
        Component& c = *o->components_[k];
        if (!c.IsDestroyed()) Deactivate(c);
      }
    }
    for (GameObject* o : subtree) {
      if (o->IsDestroyed()) continue;
      for (std::size_t k = 0; k < o->components_.size(); ++k) {
        Component& c = *o->components_[k];
        if (c.IsDestroyed()) continue;
        c.runner_.StopAll();
        if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.MarkDestroyed();
        o->ForgetLookups();
      }
      o->MarkDestroyed();
      ++changeStamp_;
      objectsDestroyed_ = true;
      if (!o->dirty_) {
        o->dirty_ = true;
        dirtyObjects_.push_back(o);
      }
    }
  }
  if (Transform* parent = object.transform_.parent_) {
    parent->RemoveChild(&object.transform_);
    object.transform_.parent_ = nullptr;
  } else if (object.sceneHandle_ != bulkRootsOf_) {
    // A root is listed by its own scene only. Roots of a scene going as a whole stay listed until
    // its sweep: leaving one at a time would shift the rest each time.
    if (SceneData* scene = FindSceneData(object.sceneHandle_)) std::erase(scene->roots, &object);
  }
}

void World::DrainDestroyQueue() {
  // Destroying may queue more destruction (OnDestroy destroying others): drain until settled.
  ++draining_;
  for (int round = 0;; ++round) {
    auto objects = std::move(destroyObjects_);
    auto components = std::move(destroyComponents_);
    destroyObjects_.clear();
    destroyComponents_.clear();
    if (objects.empty() && components.empty()) break;
    if (round == 1000) {
      Log::Error("Destruction kept queueing more destruction; the rest waits for the next frame.");
      destroyObjects_ = std::move(objects);
      destroyComponents_ = std::move(components);
      break;
    }
    for (auto& weak : components)
      if (auto c = weak.lock()) DestroyNow(*c);
    for (auto& weak : objects)
      if (auto o = weak.lock()) DestroyNow(*o);
  }
  --draining_;
}

void World::RemoveDestroyed() {
  DrainDestroyQueue();
  if (walking_ == 0) Compact();
}

void World::Compact() {
  // Only here are destroyed components and objects erased and freed: never during a walk.
  if (walking_ > 0) return;
  auto dirty = std::move(dirtyObjects_);
  dirtyObjects_.clear();
  std::vector<std::shared_ptr<Component>> deadComponents;
  for (GameObject* object : dirty) {
    object->dirty_ = false;
    auto& comps = object->components_;
    auto it = std::stable_partition(comps.begin(), comps.end(), [](const auto& c) { return !c->IsDestroyed(); });
    for (auto d = it; d != comps.end(); ++d) {
      index_.Remove(**d, (*d)->indexKey_);
      LeavePhases(**d);
      deadComponents.push_back(std::move(*d));
    }
    comps.erase(it, comps.end());
  }
  deadComponents.clear();
  if (objectsDestroyed_) {
    objectsDestroyed_ = false;
    // Keep the dead alive until the vector is rebuilt so no Transform dangles while it is.
    auto it = std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return !o->IsDestroyed(); });
    std::vector<std::shared_ptr<GameObject>> dead(std::make_move_iterator(it), std::make_move_iterator(objects_.end()));
    objects_.erase(it, objects_.end());
    dead.clear();
  }
}

}  // namespace Host
