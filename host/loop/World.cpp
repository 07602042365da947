#include "host/loop/World.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/loop/ProjectSettings.h"
#include "host/resources/Resources.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneLoader.h"

namespace Host {

namespace {
World*& CurrentWorld() {
  static World* current = nullptr;
  return current;
}
}  // namespace

const char* ToText(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

// ---- Scene handle ----

bool Scene::IsValid() const {
  auto* world = World::TryCurrent();
  return world && world->FindScene(handle) != nullptr;
}
bool Scene::isLoaded() const {
  auto* world = World::TryCurrent();
  const auto* data = world ? world->FindScene(handle) : nullptr;
  return data && data->loaded;
}
std::string Scene::name() const {
  auto* world = World::TryCurrent();
  const auto* data = world ? world->FindScene(handle) : nullptr;
  return data ? data->name : std::string();
}
std::string Scene::path() const {
  auto* world = World::TryCurrent();
  const auto* data = world ? world->FindScene(handle) : nullptr;
  return data ? data->path : std::string();
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  auto* world = World::TryCurrent();
  const auto* data = world ? world->FindScene(handle) : nullptr;
  std::vector<GameObject*> out;
  if (data)
    for (auto* o : data->roots)
      if (!o->IsDestroyed()) out.push_back(o);
  return out;
}

// ---- Construction ----

World::World(std::function<double()> realClock) : realClock_(std::move(realClock)), previous_(CurrentWorld()) {
  CurrentWorld() = this;
  if (realClock_) realStart_ = realClock_();
  scenes_.push_back(SceneData{PersistentSceneHandle, "DontDestroyOnLoad", "", true, {}});
  scenes_.push_back(SceneData{nextSceneHandle_++, "Untitled", "", true, {}});
  activeScene_ = scenes_.back().handle;
  Log::SetFrameSource([this] { return time_.frameCount; });
}

World::~World() {
  Quit();
  // Objects go in reverse creation order so children's owners outlive nothing they point to.
  while (!objects_.empty()) objects_.pop_back();
  if (CurrentWorld() == this) CurrentWorld() = previous_;
  if (CurrentWorld()) {
    World* w = CurrentWorld();
    Log::SetFrameSource([w] { return w->time_.frameCount; });
  } else {
    Log::SetFrameSource({});
  }
}

World& World::Current() {
  World* w = CurrentWorld();
  if (!w) {
    Log::Error("No world is running.");
    std::abort();
  }
  return *w;
}

World* World::TryCurrent() { return CurrentWorld(); }

// ---- Frame loop ----

void World::Step(float dt) {
  if (quitting_) return;
  if (dt < 0) dt = 0;
  inStep_ = true;
  // 1. Time.
  ++time_.frameCount;
  if (realClock_) {
    const double now = realClock_() - realStart_;
    time_.unscaledDeltaTime = static_cast<float>(now - time_.realtimeSinceStartup);
    time_.realtimeSinceStartup = now;
  } else {
    time_.unscaledDeltaTime = dt;
    time_.realtimeSinceStartup += dt;
  }
  const float clamped = std::min(dt, time_.maximumDeltaTime);
  time_.deltaTime = clamped * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += clamped;
  scheduler_.SetClock(time_.frameCount, time_.time, time_.realtimeSinceStartup);

  // 2. Pending operations, in the order they were started; work queued meanwhile waits a frame.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) p.work();

  // 3. Starts.
  RunStarts();
  // 4. Input.
  RunHooks(FramePhase::Input);
  // 5. Update.
  ForEachLiveComponent([](Component& c) {
    if (c.started_) c.Update();
  });
  // 6. Routines.
  scheduler_.Tick();
  // 7. Tweens.
  RunHooks(FramePhase::Tweens);
  // 8. Late update.
  ForEachLiveComponent([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
  // 9. Render.
  RunHooks(FramePhase::Render);
  // 10. End of frame.
  scheduler_.TickEndOfFrame();
  // 11. Destruction.
  RemoveDestroyed();
  inStep_ = false;
  if (quitRequested_) Quit();
}

void World::RequestQuit() {
  if (inStep_) {
    quitRequested_ = true;
    return;
  }
  Quit();
}

void World::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames && !quitting_; ++i) Step(dt);
}

bool World::StepUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step(dt);
  }
  return condition();
}

template <class F>
void World::ForEachLiveComponent(F&& f) {
  // Objects and components added during the walk wait for the next frame.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
    auto object = objects_[i];
    if (object->IsDestroyed() || !object->activeInHierarchy_) continue;
    const std::size_t componentCount = object->components_.size();
    for (std::size_t k = 0; k < componentCount && k < object->components_.size(); ++k) {
      auto component = object->components_[k];
      if (component->IsDestroyed() || !component->live_) continue;
      if (!object->activeInHierarchy_) break;
      f(*component);
    }
  }
}

void World::RunStarts() {
  ForEachLiveComponent([](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.Start();
  });
}

void World::RunHooks(FramePhase phase) { hooks_[static_cast<int>(phase)].Invoke(); }

void World::AddPhaseHook(FramePhase phase, Action hook) { hooks_[static_cast<int>(phase)].AddListener(std::move(hook)); }

void World::RemovePhaseHook(FramePhase phase, const Action& hook) {
  hooks_[static_cast<int>(phase)].RemoveListener(hook);
}

void World::QueuePending(std::function<void()> work) { pending_.push_back(PendingWork{std::move(work)}); }

// ---- Objects ----

World::SceneData& World::EnsureActiveScene() {
  for (auto& s : scenes_)
    if (s.handle == activeScene_ && s.loaded) return s;
  scenes_.push_back(SceneData{nextSceneHandle_++, "Untitled", "", true, {}});
  activeScene_ = scenes_.back().handle;
  return scenes_.back();
}

GameObject* World::CreateObject(std::string name) { return CreateObject(std::move(name), nullptr); }

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(this, std::move(name));
  GameObject* raw = object.get();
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

GameObject* World::CreateDormant(std::string name, Transform* parent) {
  GameObject* object = CreateObject(std::move(name), parent);
  object->activeInHierarchy_ = false;
  return object;
}

const World::SceneData* World::FindScene(int handle) const {
  for (const auto& s : scenes_)
    if (s.handle == handle) return &s;
  return nullptr;
}

World::SceneData& World::SceneOf(const GameObject& object) {
  for (auto& s : scenes_)
    if (s.handle == object.sceneHandle_) return s;
  return EnsureActiveScene();
}

void World::OnComponentAdded(GameObject& object, Component& component) {
  if (!component.type_) component.type_ = ComponentRegistry::FindByRuntimeType(component);
  if (object.activeInHierarchy_ && !object.IsDestroyed()) Activate(component);
}

void World::Activate(Component& component) {
  GameObject* object = component.owner_;
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
    if (component.IsDestroyed() || !object->activeInHierarchy_) return;
  }
  if (component.enabled_ && !component.live_) {
    component.live_ = true;
    component.OnEnable();
  }
}

void World::Deactivate(Component& component) {
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  component.runner_.StopAll();
}

void World::OnEnabledChanged(Component& component) {
  if (!component.owner_->activeInHierarchy_) return;
  if (component.enabled_) {
    Activate(component);
  } else if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
}

void World::RefreshActivation(GameObject& object) {
  if (object.IsDestroyed()) return;
  const Transform* parent = object.transform_.parent_;
  const bool now = object.active_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now != object.activeInHierarchy_) {
    object.activeInHierarchy_ = now;
    // Copy: a callback may add components.
    auto components = object.components_;
    for (auto& c : components) {
      if (c->IsDestroyed()) continue;
      if (now && object.activeInHierarchy_)
        Activate(*c);
      else if (!now)
        Deactivate(*c);
    }
  }
  auto children = object.transform_.children_;
  for (Transform* child : children) RefreshActivation(*child->gameObject());
}

void World::OnActiveChanged(GameObject& object) { RefreshActivation(object); }

void World::OnParentChanged(GameObject& object) {
  Transform* parent = object.transform_.parent_;
  // Leave the old scene's root list, join the new one's when the object became a root.
  for (auto& s : scenes_) s.roots.erase(std::remove(s.roots.begin(), s.roots.end(), &object), s.roots.end());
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
    auto it = std::find(s.roots.begin(), s.roots.end(), &object);
    if (it != s.roots.end()) return static_cast<int>(it - s.roots.begin());
  }
  return 0;
}

void World::SetRootIndex(GameObject& object, int index) {
  auto& roots = SceneOf(object).roots;
  roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, &object);
}

void World::SetTagOf(GameObject& object, std::string tag) {
  if (!ProjectSettings::IsTag(tag)) {
    Log::ErrorFormat("Tag: {0} is not defined.", tag);
    return;
  }
  object.tag_ = std::move(tag);
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->IsDestroyed() || !object->activeInHierarchy_ || object->tag_ != tag) continue;
    const SceneData* scene = FindScene(object->sceneHandle_);
    if (scene && scene->loaded) return object.get();
  }
  return nullptr;
}

GameObject* World::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& s : scenes_) {
    if (!s.loaded) continue;
    for (GameObject* root : s.roots) {
      if (root->IsDestroyed() || root->name != first) continue;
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
  for (auto& s : scenes_) s.roots.erase(std::remove(s.roots.begin(), s.roots.end(), root), s.roots.end());
  std::function<void(GameObject&)> assign = [&](GameObject& o) {
    o.sceneHandle_ = PersistentSceneHandle;
    for (Transform* c : o.transform_.children_) assign(*c->gameObject());
  };
  assign(*root);
  scenes_.front().roots.push_back(root);
}

// ---- Destruction ----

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
  auto keep = component.shared_from_this();
  if (component.owner_->activeInHierarchy_) Deactivate(component);
  component.runner_.StopAll();
  if (component.awoken_) component.OnDestroy();
  component.MarkDestroyed();
}

void World::DestroyNow(GameObject& object) {
  if (object.IsDestroyed()) return;
  auto keep = object.shared_from_this();
  // Disable the whole subtree first, then tell every component it is destroyed.
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    subtree.push_back(&o);
    for (Transform* c : o.transform_.children_) collect(*c->gameObject());
  };
  collect(object);
  for (GameObject* o : subtree) {
    if (o->activeInHierarchy_) {
      o->activeInHierarchy_ = false;
      for (auto& c : o->components_)
        if (!c->IsDestroyed()) Deactivate(*c);
    }
  }
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      if (c->IsDestroyed()) continue;
      c->runner_.StopAll();
      if (c->awoken_) c->OnDestroy();
      c->MarkDestroyed();
    }
    o->MarkDestroyed();
  }
  if (Transform* parent = object.transform_.parent_) parent->RemoveChild(&object.transform_);
  object.transform_.parent_ = nullptr;
  for (auto& s : scenes_) s.roots.erase(std::remove(s.roots.begin(), s.roots.end(), &object), s.roots.end());
}

void World::RemoveDestroyed() {
  // Destroying may queue more destruction (OnDestroy destroying others): loop until settled.
  for (int guard = 0; guard < 64; ++guard) {
    auto objects = std::move(destroyObjects_);
    auto components = std::move(destroyComponents_);
    destroyObjects_.clear();
    destroyComponents_.clear();
    if (objects.empty() && components.empty()) break;
    for (auto& weak : components)
      if (auto c = weak.lock()) DestroyNow(*c);
    for (auto& weak : objects)
      if (auto o = weak.lock()) DestroyNow(*o);
  }
  for (auto& object : objects_) {
    auto& comps = object->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->IsDestroyed(); }),
                comps.end());
  }
  // Release destroyed objects; keep them alive until the vector is rebuilt so no Transform dangles.
  std::vector<std::shared_ptr<GameObject>> dead;
  auto it = std::stable_partition(objects_.begin(), objects_.end(), [](const auto& o) { return !o->IsDestroyed(); });
  dead.assign(std::make_move_iterator(it), std::make_move_iterator(objects_.end()));
  objects_.erase(it, objects_.end());
  dead.clear();
}

// ---- Instantiate ----

GameObject* World::Instantiate(GameObject* original, Transform* parent) {
  if (!original || original->IsDestroyed()) {
    Log::Error("Instantiate was given an object that does not exist.");
    return nullptr;
  }
  CloneMap map;
  std::function<GameObject*(GameObject&, Transform*)> copy = [&](GameObject& source, Transform* into) {
    GameObject* clone = CreateDormant(source.name, into);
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
        Log::ErrorFormat("Component {0} on '{1}' cannot be copied.", typeid(*c).name(), source.name);
        continue;
      }
      auto made = type->create();
      made->enabled_ = c->enabled_;
      map.components[c.get()] = made.get();
      clone->AddComponent(std::move(made), type);
    }
    for (Transform* child : source.transform_.children_) copy(*child->gameObject(), &clone->transform_);
    return clone;
  };
  GameObject* root = copy(*original, parent);
  if (!parent) root->transform_.localPosition = original->transform_.position();
  for (auto& [from, to] : map.components) {
    const ComponentType* type = to->type_;
    for (const auto& field : type->fields)
      if (field.copy) field.copy(*to, *from, map);
  }
  RefreshActivation(*root);
  return root;
}

// ---- Scenes ----

int World::sceneCount() const {
  int n = 0;
  for (const auto& s : scenes_)
    if (s.loaded && s.handle != PersistentSceneHandle) ++n;
  return n;
}

Scene World::GetSceneAt(int index) const {
  int n = 0;
  for (const auto& s : scenes_) {
    if (!s.loaded || s.handle == PersistentSceneHandle) continue;
    if (n++ == index) return Scene{s.handle};
  }
  return Scene{0};
}

Scene World::GetSceneByName(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s.loaded && s.handle != PersistentSceneHandle && s.name == name) return Scene{s.handle};
  return Scene{0};
}

bool World::SetActiveScene(Scene scene) {
  const SceneData* data = FindScene(scene.handle);
  if (!data || !data->loaded || scene.handle == PersistentSceneHandle) return false;
  if (activeScene_ == scene.handle) return true;
  const Scene previous{activeScene_};
  activeScene_ = scene.handle;
  activeSceneChanged.Invoke(previous, scene);
  return true;
}

Scene World::BuildScene(const std::string& name, const std::string& path, const nlohmann::json& json,
                        LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (auto& s : scenes_)
      if (s.loaded && s.handle != PersistentSceneHandle) UnloadNow(s);
  }
  // Counted as loaded while its objects are built into it; marked unloaded again if the build fails.
  scenes_.push_back(SceneData{nextSceneHandle_++, name, path, true, {}});
  const int handle = scenes_.back().handle;
  const SceneData* active = FindScene(activeScene_);
  const bool makeActive = mode == LoadSceneMode::Single || !active || !active->loaded;
  const int previousActive = activeScene_;
  // Objects are built into the new scene while it is the active one, then activated together.
  activeScene_ = handle;
  auto roots = SceneLoader::BuildObjects(*this, json, nullptr, path.empty() ? name : path);
  if (!roots) {
    activeScene_ = previousActive;
    for (auto& s : scenes_)
      if (s.handle == handle) s.loaded = false;
    return Scene{0};
  }
  if (!makeActive) activeScene_ = previousActive;
  for (GameObject* root : *roots) RefreshActivation(*root);
  if (makeActive && previousActive != handle) activeSceneChanged.Invoke(Scene{previousActive}, Scene{handle});
  sceneLoaded.Invoke(Scene{handle}, mode);
  return Scene{handle};
}

void World::UnloadNow(SceneData& sceneRef) {
  const int handle = sceneRef.handle;
  auto roots = sceneRef.roots;
  for (GameObject* root : roots) DestroyNow(*root);
  for (auto& s : scenes_)
    if (s.handle == handle) {
      s.loaded = false;
      s.roots.clear();
    }
  if (activeScene_ == handle) {
    activeScene_ = 0;
    for (auto& s : scenes_)
      if (s.loaded && s.handle != PersistentSceneHandle) activeScene_ = s.handle;
  }
  sceneUnloaded.Invoke(Scene{handle});
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  QueuePending([this, name, mode, op] {
    const std::string resource = "Scenes/" + name;
    if (!Resources::IsSafePath(resource)) {
      Log::ErrorFormat("Scene '{0}' could not be loaded: the name is not a valid scene name.", name);
      op->Fail("invalid scene name");
      return;
    }
    auto json = Resources::LoadJson(resource);
    if (!json) {
      Log::ErrorFormat("Scene '{0}' could not be loaded: no scene of that name exists.", name);
      op->Fail("unknown scene");
      return;
    }
    const Scene scene = BuildScene(name, resource, *json, mode);
    if (!scene.IsValid() || !scene.isLoaded()) {
      Log::ErrorFormat("Scene '{0}' could not be loaded: its data is broken.", name);
      op->Fail("broken scene");
      return;
    }
    op->Complete();
  });
  return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  QueuePending([this, name, op] {
    for (auto& s : scenes_) {
      if (s.loaded && s.handle != PersistentSceneHandle && s.name == name) {
        UnloadNow(s);
        op->Complete();
        return;
      }
    }
    Log::ErrorFormat("Scene '{0}' could not be unloaded: it is not loaded.", name);
    op->Fail("scene not loaded");
  });
  return op;
}

std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(Scene scene) {
  auto op = std::make_shared<AsyncOperation>();
  QueuePending([this, scene, op] {
    for (auto& s : scenes_) {
      if (s.handle == scene.handle && s.loaded && s.handle != PersistentSceneHandle) {
        UnloadNow(s);
        op->Complete();
        return;
      }
    }
    Log::Error("A scene could not be unloaded: it is not loaded.");
    op->Fail("scene not loaded");
  });
  return op;
}

// ---- Application ----

void World::SetPaused(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SetFocused(bool focused) {
  ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::Quit() {
  if (quitting_) return;
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
  quitting_ = true;
  for (auto& s : scenes_)
    if (s.loaded) {
      auto roots = s.roots;
      for (GameObject* root : roots) DestroyNow(*root);
    }
  for (auto& o : objects_) DestroyNow(*o);
  RemoveDestroyed();
}

}  // namespace Host
