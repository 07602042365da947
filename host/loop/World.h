// The running game: every scene object, the loaded scenes and the frame loop.
//
// One Step(dt) is one frame, always in this order:
//   1. time advances (frame number, scaled and unscaled delta, game and real time)
//   2. pending scene and resource operations complete, in the order they were started
//   3. Start of every enabled component that has not started yet
//   4. input hooks
//   5. Update
//   6. routines (next frame, seconds, conditions, other routines, operations)
//   7. tween hooks
//   8. LateUpdate
//   9. render hooks
//  10. end-of-frame routines
//  11. deferred destruction (Destroy takes effect here; handles read empty afterwards)
// Headless runs step with a fixed dt and a real-time clock that advances by the same dt, so every
// run is repeatable.
//
// The world never runs a user callback while it walks one of its own containers by iterator: walks go
// by index over what was there when they began, destroyed objects and components stay in place (marked)
// until the outermost walk ends, and destruction queued by callbacks is drained to a fixed point. So a
// callback may destroy, create or load anything. An exception from a callback is logged with the
// object and component and the frame goes on with the next callback.
//
// The work is split by job: World.cpp (construction and the frame loop), WorldObjects.cpp (object
// life, activation, lookups), WorldDestruction.cpp, WorldScenes.cpp and WorldInstantiate.cpp.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/Event.h"
#include "host/loop/ComponentIndex.h"
#include "host/loop/PhaseList.h"
#include "host/objects/GameObject.h"
#include "host/routines/AsyncOperation.h"
#include "host/routines/RoutineScheduler.h"
#include <nlohmann/json_fwd.hpp>

namespace Host {

enum class LoadSceneMode { Single, Additive };
const char* ToText(LoadSceneMode mode);

enum class FramePhase { Input, Tweens, Render };

// A loaded (or once loaded) scene, by handle. Reads as invalid once unloaded.
struct Scene {
  int handle = 0;

  bool IsValid() const;
  bool isLoaded() const;
  std::string name() const;
  std::string path() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene& o) const { return handle == o.handle; }
};

struct TimeState {
  std::int64_t frameCount = 0;
  float deltaTime = 0;           // scaled, clamped to maximumDeltaTime
  float unscaledDeltaTime = 0;   // real frame time
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  // How many times faster than the clock every time runs, real time included (`--time-scale`):
  // the game's own timeScale still applies on top of it.
  float clockSpeed = 1;
  double time = 0;               // scaled game time since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
};

class World {
 public:
  // realClock returns seconds since an arbitrary start; empty means "advance by each step's dt".
  explicit World(std::function<double()> realClock = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  // Frames.
  void Step(float dt);
  void StepFrames(int frames, float dt = 1.0f / 60.0f);
  // Steps until the condition holds or the frame budget runs out; returns whether it held.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames, float dt = 1.0f / 60.0f);
  const TimeState& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void SetMaximumDeltaTime(float seconds) { time_.maximumDeltaTime = seconds; }
  // Each step's dt (and the real clock's advance) is multiplied by it; the hitch clamp grows with it,
  // so a sped-up frame is not cut back to a normal one. Not below 0.
  void SetClockSpeed(float speed) { time_.clockSpeed = speed < 0 ? 0 : speed; }
  RoutineScheduler& scheduler() { return scheduler_; }

  // Objects. New objects join the active scene.
  GameObject* CreateObject(std::string name);
  GameObject* CreateObject(std::string name, Transform* parent);
  // Takes effect at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  // A copy of the object and its children with every registered field copied; references into the
  // copied hierarchy point at the copies. Active copies wake and are enabled inside the call.
  GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
  void DontDestroyOnLoad(GameObject* object);
  // Moves a root object (children and state alive) into another loaded scene, so that it is unloaded
  // with that scene. False, nothing moved, for a child object or a scene that is not loaded.
  bool MoveGameObjectToScene(GameObject* object, Scene scene);

  // Lookups by type cost in proportion to the components of matching types, not to the whole world.
  // Results come in object creation order, then component order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The same into a vector the caller keeps (emptied first), so a lookup every frame allocates nothing.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  // Changes whenever an object or component is added, destroyed, (de)activated, enabled or disabled,
  // re-tagged, re-parented or moved among its siblings, or a scene comes or goes: a lookup's answer
  // stays true while it holds.
  std::uint64_t ChangeStamp() const { return changeStamp_; }
  // Unique for the process's lifetime, unlike the world's address.
  std::uint64_t Serial() const { return serial_; }
  // The first active root object of that name in the loaded scenes, or its path "Root/Child".
  GameObject* Find(std::string_view path) const;

  // Scenes. Loads and unloads complete at step 2 of a later frame, in the order they were started.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  Scene GetActiveScene() const { return Scene{activeScene_}; }
  bool SetActiveScene(Scene scene);
  int sceneCount() const;
  Scene GetSceneAt(int index) const;
  Scene GetSceneByName(std::string_view name) const;
  // Builds a scene from JSON at once (the loader uses it at step 2; tests may call it directly).
  Scene BuildScene(const std::string& name, const std::string& path, const nlohmann::json& json, LoadSceneMode mode);
  // Queues work to finish at step 2 of the next frame, in order with the scene operations.
  void QueuePending(std::function<void()> work);

  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;

  // Hooks of the host's other facilities (input, tweens, drawing), called at their frame phase.
  void AddPhaseHook(FramePhase phase, Action hook);
  void RemovePhaseHook(FramePhase phase, const Action& hook);

  // Application events.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();
  bool IsQuitting() const { return quitting_; }
  // The application's quit as game code asks for it (a menu's exit button): inside a frame the world
  // finishes the frame first and quits after its last step, so no callback sees its objects vanish
  // mid-walk; outside a frame it quits at once.
  void RequestQuit();
  bool IsQuitRequested() const { return quitRequested_ || quitting_; }

  // Building blocks of the scene loader: an object that stays dormant (no callbacks) until its
  // whole hierarchy exists, and the activation pass that then wakes it.
  GameObject* CreateDormant(std::string name, Transform* parent);
  void ActivateTree(GameObject& root) { RefreshActivation(root); }

  // Internal bookkeeping used by objects and components.
  struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    bool loaded = false;
    std::vector<GameObject*> roots;
  };
  // A scene that is loaded now (or being unloaded); unloaded scenes are forgotten. Constant time.
  const SceneData* FindScene(int handle) const;
  void OnComponentAdded(GameObject& object, Component& component);
  void OnActiveChanged(GameObject& object);
  void OnEnabledChanged(Component& component);
  void OnParentChanged(GameObject& object);
  void OnSiblingOrderChanged() { ++changeStamp_; }
  int RootIndex(const GameObject& object) const;
  void SetRootIndex(GameObject& object, int index);
  void SetTagOf(GameObject& object, std::string tag);
  static constexpr int PersistentSceneHandle = 1;

 private:
  // Held while the world walks objects_ or an object's components: nothing destroyed is erased or
  // freed meanwhile; the next RemoveDestroyed outside every walk (at the latest, the frame's end) does it.
  class WalkScope {
   public:
    explicit WalkScope(World& world) : world_(world) { ++world_.walking_; }
    ~WalkScope() { --world_.walking_; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

   private:
    World& world_;
  };

  SceneData* FindSceneData(int handle);
  SceneData& SceneOf(const GameObject& object);
  SceneData& EnsureActiveScene();
  SceneData& AddScene(std::string name, std::string path);
  void ForgetScene(int handle);
  void PickActiveSceneOtherThan(int handle);
  void MoveRootToScene(GameObject& root, SceneData& target);
  void DestroyRootsOf(int handle);
  void RefreshActivation(GameObject& object);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void RemoveDestroyed();
  void DrainDestroyQueue();
  void Compact();
  void UnloadNow(int handle);
  void RunStarts();
  template <class F>
  void ForEachLiveComponent(F&& f);
  // Walks one phase's list, visiting the live components of active objects.
  template <class F>
  void WalkPhase(PhaseList& list, F&& f);
  void JoinPhases(Component& component);
  void LeavePhases(const Component& component);
  void RunHooks(FramePhase phase);
  bool IsFindable(const GameObject& object, bool includeInactive) const;
  // Runs one user callback; an exception is logged with the object and component, never passed on.
  template <class F>
  void Guarded(Component& component, const char* callback, F&& call);
  static void ReportCallbackError(const Component& component, const char* callback, const char* message);
  static void ReportListenerError(const char* what, const char* message);

  std::function<double()> realClock_;
  double realStart_ = 0;
  double realRead_ = 0;  // the real clock at the last step, relative to realStart_
  TimeState time_;
  RoutineScheduler scheduler_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::uint32_t nextObjectOrder_ = 0;
  std::uint32_t nextComponentOrder_ = 0;
  ComponentIndex index_;
  // Live components by phase: not yet started, with an Update of their own, with a LateUpdate.
  PhaseList starting_;
  PhaseList updating_;
  PhaseList lateUpdating_;
  // Loaded scenes (the persistent one first) in load order; the map finds one by handle.
  std::vector<std::unique_ptr<SceneData>> scenes_;
  std::unordered_map<int, SceneData*> sceneByHandle_;
  int activeScene_ = 0;
  int nextSceneHandle_ = 2;
  std::vector<std::function<void()>> pending_;
  std::vector<std::weak_ptr<GameObject>> destroyObjects_;
  std::vector<std::weak_ptr<Component>> destroyComponents_;
  // Objects with components destroyed since the last compaction, and whether an object was destroyed.
  std::vector<GameObject*> dirtyObjects_;
  bool objectsDestroyed_ = false;
  int walking_ = 0;
  int draining_ = 0;
  int bulkRootsOf_ = 0;  // the scene whose roots are all being destroyed: they leave its list in one sweep
  std::uint64_t changeStamp_ = 0;
  std::uint64_t serial_ = 0;
  Event<> hooks_[3];
  bool quitting_ = false;
  bool quitRequested_ = false;
  bool inStep_ = false;
};

inline bool World::IsFindable(const GameObject& object, bool includeInactive) const {
  if (object.IsDestroyed()) return false;
  if (!includeInactive && !object.activeInHierarchy()) return false;
  const SceneData* scene = FindScene(object.sceneHandle());
  return scene && scene->loaded;
}

template <class F>
void World::Guarded(Component& component, const char* callback, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    ReportCallbackError(component, callback, e.what());
  } catch (...) {
    ReportCallbackError(component, callback, "unknown error");
  }
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  FindObjectsOfType(out, includeInactive);
  return out;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  index_.Visit<T>([&](const ComponentIndex::Entry& e) {
    Component* c = e.component;
    if (!c->IsDestroyed() && IsFindable(*c->gameObject(), includeInactive)) out.push_back(dynamic_cast<T*>(c));
    return false;
  });
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  index_.Visit<T>([&](const ComponentIndex::Entry& e) {
    Component* c = e.component;
    if (c->IsDestroyed() || !IsFindable(*c->gameObject(), includeInactive)) return false;
    found = dynamic_cast<T*>(c);
    return true;
  });
  return found;
}

}  // namespace Host
