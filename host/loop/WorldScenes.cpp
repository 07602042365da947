// Scenes: the handles, building a scene from JSON, loads and unloads, and the active scene.
//
// Only loaded scenes are kept (the persistent one first, then in load order); an unloaded scene is
// forgotten once its sceneUnloaded event has run, and its handle reads invalid from then on.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"
#include "host/scenes/SceneLoader.h"

namespace Host {

// ---- Scene handle ----

namespace {
const World::SceneData* DataOf(int handle) {
  auto* world = World::TryCurrent();
  return world ? world->FindScene(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return DataOf(handle) != nullptr; }
bool Scene::isLoaded() const {
  const auto* data = DataOf(handle);
  return data && data->loaded;
}
std::string Scene::name() const {
  const auto* data = DataOf(handle);
  return data ? data->name : std::string();
}
std::string Scene::path() const {
  const auto* data = DataOf(handle);
  return data ? data->path : std::string();
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  const auto* data = DataOf(handle);
  std::vector<GameObject*> out;
  if (data)
    for (auto* o : data->roots)
      if (!o->IsDestroyed()) out.push_back(o);
  return out;
}

// ---- Bookkeeping ----

const World::SceneData* World::FindScene(int handle) const {
  const auto found = sceneByHandle_.find(handle);
  return found == sceneByHandle_.end() ? nullptr : found->second;
}

World::SceneData* World::FindSceneData(int handle) {
  const auto found = sceneByHandle_.find(handle);
  return found == sceneByHandle_.end() ? nullptr : found->second;
}

World::SceneData& World::AddScene(std::string name, std::string path) {
  scenes_.push_back(std::make_unique<SceneData>(SceneData{nextSceneHandle_++, std::move(name), std::move(path), true, {}}));
  SceneData& scene = *scenes_.back();
  sceneByHandle_[scene.handle] = &scene;
  ++changeStamp_;
  return scene;
}

void World::ForgetScene(int handle) {
  ++changeStamp_;
  sceneByHandle_.erase(handle);
  std::erase_if(scenes_, [handle](const auto& s) { return s->handle == handle; });
}

World::SceneData& World::EnsureActiveScene() {
  if (SceneData* active = FindSceneData(activeScene_); active && active->loaded) return *active;
  SceneData& scene = AddScene("Untitled", "");
  activeScene_ = scene.handle;
  return scene;
}

World::SceneData& World::SceneOf(const GameObject& object) {
  if (SceneData* scene = FindSceneData(object.sceneHandle_)) return *scene;
  return EnsureActiveScene();
}

void World::PickActiveSceneOtherThan(int handle) {
  if (activeScene_ != handle) return;
  activeScene_ = 0;
  for (const auto& s : scenes_)
    if (s->loaded && s->handle != PersistentSceneHandle && s->handle != handle) activeScene_ = s->handle;
}

void World::DestroyRootsOf(int handle) {
  // To a fixed point: an OnDestroy may put new roots into the scene (a child moved up, say).
  for (int round = 0; round < 64; ++round) {
    SceneData* scene = FindSceneData(handle);
    if (!scene || scene->roots.empty()) return;
    const auto roots = scene->roots;
    for (GameObject* root : roots) DestroyNow(*root);
  }
}

// ---- Queries ----

int World::sceneCount() const {
  int n = 0;
  for (const auto& s : scenes_)
    if (s->loaded && s->handle != PersistentSceneHandle) ++n;
  return n;
}

Scene World::GetSceneAt(int index) const {
  int n = 0;
  for (const auto& s : scenes_) {
    if (!s->loaded || s->handle == PersistentSceneHandle) continue;
    if (n++ == index) return Scene{s->handle};
  }
  return Scene{0};
}

Scene World::GetSceneByName(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->loaded && s->handle != PersistentSceneHandle && s->name == name) return Scene{s->handle};
  return Scene{0};
}

bool World::SetActiveScene(Scene scene) {
  const SceneData* data = FindScene(scene.handle);
  if (!data || !data->loaded || scene.handle == PersistentSceneHandle) return false;
  if (activeScene_ == scene.handle) return true;
  const Scene previous{activeScene_};
  activeScene_ = scene.handle;
  activeSceneChanged.InvokeGuarded([](const char* m) { ReportListenerError("activeSceneChanged", m); }, previous, scene);
  return true;
}

// ---- Loading and unloading ----

Scene World::BuildScene(const std::string& name, const std::string& path, const nlohmann::json& json,
                        LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // By handle: the unload callbacks may load, unload or create scenes themselves.
    std::vector<int> loaded;
    for (const auto& s : scenes_)
      if (s->loaded && s->handle != PersistentSceneHandle) loaded.push_back(s->handle);
    for (int handle : loaded) UnloadNow(handle);
  }
  // Counted as loaded while its objects are built into it; forgotten again if the build fails.
  const int handle = AddScene(name, path).handle;
  const SceneData* active = FindScene(activeScene_);
  const bool makeActive = mode == LoadSceneMode::Single || !active || !active->loaded;
  const int previousActive = activeScene_;
  // Objects are built into the new scene while it is the active one, then activated together.
  activeScene_ = handle;
  auto roots = SceneLoader::BuildObjects(*this, json, nullptr, path.empty() ? name : path);
  if (!roots) {
    const SceneData* previous = FindScene(previousActive);
    activeScene_ = previous && previous->loaded ? previousActive : 0;
    PickActiveSceneOtherThan(handle);
    {
      // Whatever still stands in the failed scene goes with it, so nothing lives on unseen.
      WalkScope walk(*this);
      DestroyRootsOf(handle);
    }
    ForgetScene(handle);
    RemoveDestroyed();
    return Scene{0};
  }
  if (!makeActive) activeScene_ = previousActive;
  for (GameObject* root : *roots) RefreshActivation(*root);
  if (makeActive && previousActive != handle)
    activeSceneChanged.InvokeGuarded([](const char* m) { ReportListenerError("activeSceneChanged", m); },
                                     Scene{previousActive}, Scene{handle});
  sceneLoaded.InvokeGuarded([](const char* m) { ReportListenerError("sceneLoaded", m); }, Scene{handle}, mode);
  return Scene{handle};
}

void World::UnloadNow(int handle) {
  const SceneData* scene = FindScene(handle);
  if (!scene || !scene->loaded || handle == PersistentSceneHandle) return;
  // Another scene becomes active before the objects go, so what their OnDestroy creates joins a
  // scene that stays (before, it joined this one and lived on unseen once the roots were cleared).
  PickActiveSceneOtherThan(handle);
  {
    WalkScope walk(*this);
    DestroyRootsOf(handle);
  }
  if (SceneData* data = FindSceneData(handle)) {
    data->loaded = false;
    data->roots.clear();
    ++changeStamp_;
  }
  sceneUnloaded.InvokeGuarded([](const char* m) { ReportListenerError("sceneUnloaded", m); }, Scene{handle});
  ForgetScene(handle);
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
    // One line for a missing scene (the resource's own "does not exist" would say it twice); a file
    // that is not JSON has said where it breaks.
    if (!Resources::Exists(resource)) {
      Log::ErrorFormat("Scene '{0}' could not be loaded: no scene of that name exists.", name);
      op->Fail("unknown scene");
      return;
    }
    auto json = Resources::TryLoadJson(resource);
    if (!json) {
      Log::ErrorFormat("Scene '{0}' could not be loaded: its data is broken.", name);
      op->Fail("broken scene");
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
    for (const auto& s : scenes_) {
      if (s->loaded && s->handle != PersistentSceneHandle && s->name == name) {
        UnloadNow(s->handle);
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
    const SceneData* data = FindScene(scene.handle);
    if (data && data->loaded && scene.handle != PersistentSceneHandle) {
      UnloadNow(scene.handle);
      op->Complete();
      return;
    }
    Log::Error("A scene could not be unloaded: it is not loaded.");
    op->Fail("scene not loaded");
  });
  return op;
}

}  // namespace Host
