// Object life in the world: creation, components waking and sleeping, activation, parents, tags and
// the lookups by tag and path.
#include <algorithm>
#include <typeindex>

#include "host/core/Log.h"
#include "host/loop/ProjectSettings.h"
#include "host/loop/World.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

// Every object enters the world through CreateObject, which links it under its parent or into a
// scene's root list; only roots are listed, while each object carries its own scene handle.
// Components take part once OnComponentAdded has keyed and indexed them, and wake only while their
// owner's cached activeInHierarchy_ is true. RefreshActivation recomputes that flag from the
// parent downwards and runs the wake and sleep callbacks, so parents have to be settled before
// their children.
GameObject* World::CreateObject(std::string name) { return CreateObject(std::move(name), nullptr); }

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(this, std::move(name));
  GameObject* raw = object.get();
  raw->order_ = nextObjectOrder_++;
  ++changeStamp_;
  objects_.push_back(std::move(object));
  if (parent) {
    raw->sceneHandle_ = parent->gameObject()->sceneHandle_;
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    SceneData& scene = EnsureActiveScene();
    raw->sceneHandle_ = scene.handle;
    scene.roots.push_back(raw);
  }
  raw->activeInHierarchy_ = raw->active_ && (!parent || parent->gameObject()->activeInHierarchy_);
  return raw;
}

// Leaves active_ alone and clears only the cached flag, so components added now are indexed but
// not woken. Instantiate relies on this: it copies the fields first, then RefreshActivation sees
// the flag differ and wakes everything.
GameObject* World::CreateDormant(std::string name, Transform* parent) {
  GameObject* object = CreateObject(std::move(name), parent);
  object->activeInHierarchy_ = false;
  return object;
}

void World::OnComponentAdded(GameObject& object, Component& component) {
  if (!component.type_) component.type_ = ComponentRegistry::FindByRuntimeType(component);
  // Only an exact match with the runtime type counts; otherwise ownUpdates_ stays as it was.
  if (component.type_ && component.type_->type == std::type_index(typeid(component)))
    component.ownUpdates_ = component.type_->ownUpdates;
  // Object order fills the high half, component order the low half: object 3 with component 7
  // gives 3 * 2^32 + 7 = 12884901895. Keys thus sort by object first, then by order of adding.
  // Compact removes by this same key, so it must not change while the component is indexed.
  component.indexKey_ = (static_cast<std::uint64_t>(object.order_) << 32) | nextComponentOrder_++;
  ++changeStamp_;
  index_.Add(component, component.indexKey_);
  if (object.IsDestroyed()) {
    // Added to an object that is already gone (from its own OnDestroy): it goes with it.
    component.MarkDestroyed();
    object.ForgetLookups();
    if (!object.dirty_) {
      object.dirty_ = true;
      dirtyObjects_.push_back(&object);
    }
    return;
  }
  if (object.activeInHierarchy_) Activate(component);
}

// Awake runs once in a component's life, OnEnable each time it goes live. Both flags are set
// before their callback, so a callback that toggles the component and comes back here does not run
// it twice.
void World::Activate(Component& component) {
  GameObject* object = component.owner_;
  ++changeStamp_;
  if (!component.awoken_) {
    component.awoken_ = true;
    Guarded(component, "Awake", [&] { component.Awake(); });
    // Awake may have destroyed the component or switched its object off; OnEnable must not follow
    // then.
    if (component.IsDestroyed() || !object->activeInHierarchy_) return;
  }
  if (component.enabled_ && !component.live_) {
    component.live_ = true;
    JoinPhases(component);
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
  }
}

void World::Deactivate(Component& component) {
  ++changeStamp_;
  if (component.live_) {
    component.live_ = false;
    LeavePhases(component);
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
  }
  // Stopped even if the component was not live, since one disabled earlier through
  // OnEnabledChanged keeps its runner going.
  component.runner_.StopAll();
}

void World::OnEnabledChanged(Component& component) {
  ++changeStamp_;
  if (!component.owner_->activeInHierarchy_) return;
  if (component.enabled_) {
    Activate(component);
  } else if (component.live_) {
    component.live_ = false;
    LeavePhases(component);
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

void World::RefreshActivation(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Holds off Compact, so objects and components destroyed by the callbacks stay in memory until
  // the recursion is done.
  WalkScope walk(*this);
  const Transform* parent = object.transform_.parent_;
  const bool now = object.active_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now != object.activeInHierarchy_) {
    object.activeInHierarchy_ = now;
    ++changeStamp_;
    // By index: a callback may add components (those wake by themselves) or destroy some.
    const std::size_t count = object.components_.size();
    for (std::size_t k = 0; k < count && k < object.components_.size(); ++k) {
      Component& c = *object.components_[k];
      if (c.IsDestroyed()) continue;
      // If a callback switched the object off again, the remaining components are not woken.
      if (now && object.activeInHierarchy_)
        Activate(c);
      else if (!now)
        Deactivate(c);
    }
  }
  // A copy: a callback may reparent children. Destroyed ones stay in memory until the walk ends.
  const auto children = object.transform_.children_;
  for (Transform* child : children) RefreshActivation(*child->gameObject());
}

void World::OnActiveChanged(GameObject& object) { RefreshActivation(object); }

// Expects parent_ to hold the new parent already. Scene handles are assigned before activation is
// refreshed, so callbacks see the new scene.
void World::OnParentChanged(GameObject& object) {
  ++changeStamp_;
  Transform* parent = object.transform_.parent_;
  // Leave the old scene's root list, join the new one's when the object became a root.
  for (auto& s : scenes_) std::erase(s->roots, &object);
  // A child takes its parent's scene; an object that became a root stays in the scene it had.
  const int scene = parent ? parent->gameObject()->sceneHandle_ : object.sceneHandle_;
  std::function<void(GameObject&)> assign = [&](GameObject& o) {
    o.sceneHandle_ = scene;
    for (Transform* c : o.transform_.children_) assign(*c->gameObject());
  };
  assign(object);
  if (!parent) SceneOf(object).roots.push_back(&object);
  RefreshActivation(object);
}

int World::RootIndex(const GameObject& object) const {
  for (const auto& s : scenes_) {
    auto it = std::find(s->roots.begin(), s->roots.end(), &object);
    if (it != s->roots.end()) return static_cast<int>(it - s->roots.begin());
  }
  return 0;
}

void World::SetRootIndex(GameObject& object, int index) {
  auto& roots = SceneOf(object).roots;
  std::erase(roots, &object);
  // Clamped after the removal, so the index counts the other roots only: moving A to 5 in A, B, C
  // clamps to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, &object);
  ++changeStamp_;
}

void World::SetTagOf(GameObject& object, std::string tag) {
  if (!ProjectSettings::IsTag(tag)) {
    Log::ErrorFormat("Tag: {0} is not defined.", tag);
    return;
  }
  object.tag_ = std::move(tag);
  ++changeStamp_;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  // The earliest created match wins, as objects are appended and Compact keeps their order.
  for (const auto& object : objects_)
    if (object->tag_ == tag && IsFindable(*object, false)) return object.get();
  return nullptr;
}

GameObject* World::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& s : scenes_) {
    if (!s->loaded) continue;
    for (GameObject* root : s->roots) {
      if (root->IsDestroyed() || root->name != first) continue;
      // A path without a slash names the root itself. For "A/B/C" the root is A and "B/C" is
      // looked up below it. An inactive hit does not end the search: a later root of the same name
      // may still match.
      if (slash == std::string_view::npos) {
        if (root->activeInHierarchy_) return root;
        continue;
      }
      if (Transform* t = root->transform_.Find(path.substr(slash + 1)))
        if (t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
  }
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform_.root()->gameObject();
  if (root->sceneHandle_ == PersistentSceneHandle) return;
  // The whole tree moves, even when a child was passed in. The persistent scene has to stay first
  // in scenes_ for this.
  MoveRootToScene(*root, *scenes_.front());
}

bool World::MoveGameObjectToScene(GameObject* object, Scene scene) {
  if (!object || object->IsDestroyed() || object->transform_.parent()) return false;
  SceneData* target = FindSceneData(scene.handle);
  if (!target || !target->loaded) return false;
  // An object already in the target scene keeps its place among the roots and still counts as
  // success.
  if (object->sceneHandle_ != scene.handle) MoveRootToScene(*object, *target);
  return true;
}

// Takes a root only, as parent_ is left untouched. Activation does not change, so no callbacks
// run.
void World::MoveRootToScene(GameObject& root, SceneData& target) {
  ++changeStamp_;
  for (auto& s : scenes_) std::erase(s->roots, &root);
  std::function<void(GameObject&)> assign = [&](GameObject& o) {
    o.sceneHandle_ = target.handle;
    for (Transform* c : o.transform_.children_) assign(*c->gameObject());
  };
  assign(root);
  target.roots.push_back(&root);
}

}  // namespace Host
