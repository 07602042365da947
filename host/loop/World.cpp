// Construction, the current world and the frame loop.
#include "host/loop/World.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

namespace {
// Every living world, the newest last. A world leaves wherever it stands, so replacing one (the new
// one made before the old one goes) never leaves a destroyed world current.
std::vector<World*>& Worlds() {
  static std::vector<World*> worlds;
  return worlds;
}

void FollowCurrentWorldFrames() {
  if (World* w = World::TryCurrent())
    Log::SetFrameSource([w] { return w->time().frameCount; });
  else
    Log::SetFrameSource({});
}
}  // namespace

const char* ToText(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

// ---- Construction ----

World::World(std::function<double()> realClock) : realClock_(std::move(realClock)) {
  static std::uint64_t serials = 0;
  serial_ = ++serials;
  Worlds().push_back(this);
  if (realClock_) realStart_ = realClock_();
  scenes_.push_back(std::make_unique<SceneData>(SceneData{PersistentSceneHandle, "DontDestroyOnLoad", "", true, {}}));
  sceneByHandle_[PersistentSceneHandle] = scenes_.front().get();
  activeScene_ = AddScene("Untitled", "").handle;
  FollowCurrentWorldFrames();
}

World::~World() {
  Quit();
  // Objects go in reverse creation order so children's owners outlive nothing they point to.
  while (!objects_.empty()) objects_.pop_back();
  std::erase(Worlds(), this);
  FollowCurrentWorldFrames();
}

World& World::Current() {
  World* w = TryCurrent();
  if (!w) {
    Log::Error("No world is running.");
    std::abort();
  }
  return *w;
}

World* World::TryCurrent() { return Worlds().empty() ? nullptr : Worlds().back(); }

void World::ReportCallbackError(const Component& component, const char* callback, const char* message) {
  std::string type;
  if (component.type()) {
    type = component.type()->name;
  } else {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    type = status == 0 && readable ? readable : typeid(component).name();
    std::free(readable);
  }
  const GameObject* owner = component.gameObject();
  Log::ErrorFormat("{0} of {1} on '{2}' failed: {3}", callback, type, owner ? owner->Path() : std::string(), message);
}

void World::ReportListenerError(const char* what, const char* message) {
  Log::ErrorFormat("A {0} listener failed: {1}", what, message);
}

// ---- Frame loop ----

void World::Step(float dt) {
  if (quitting_) return;
  if (dt < 0) dt = 0;
  inStep_ = true;
  // 1. Time.
  ++time_.frameCount;
  const float speed = time_.clockSpeed;
  dt *= speed;
  if (realClock_) {
    // The clock's own advance, sped up; summed rather than read whole, so a change of speed mid-run
    // does not make real time jump.
    const double now = realClock_() - realStart_;
    time_.unscaledDeltaTime = static_cast<float>((now - realRead_) * speed);
    realRead_ = now;
    time_.realtimeSinceStartup += time_.unscaledDeltaTime;
  } else {
    time_.unscaledDeltaTime = dt;
    time_.realtimeSinceStartup += dt;
  }
  const float clamped = std::min(dt, time_.maximumDeltaTime * std::max(speed, 1.0f));
  time_.deltaTime = clamped * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += clamped;
  scheduler_.SetClock(time_.frameCount, time_.time, time_.realtimeSinceStartup);

  // 2. Pending operations, in the order they were started; work queued meanwhile waits a frame.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& work : pending) {
    if (quitting_) break;  // quit from inside an operation: what is left does nothing
    try {
      work();
    } catch (const std::exception& e) {
      Log::ErrorFormat("A scene or resource operation failed: {0}", e.what());
    } catch (...) {
      Log::Error("A scene or resource operation failed: unknown error");
    }
  }

  // 3. Starts.
  RunStarts();
  // 4. Input.
  RunHooks(FramePhase::Input);
  // 5. Update.
  WalkPhase(updating_, [this](Component& c) {
    if (c.started_) Guarded(c, "Update", [&] { c.Update(); });
  });
  // 6. Routines.
  scheduler_.Tick();
  // 7. Tweens.
  RunHooks(FramePhase::Tweens);
  // 8. Late update.
  WalkPhase(lateUpdating_, [this](Component& c) {
    if (c.started_) Guarded(c, "LateUpdate", [&] { c.LateUpdate(); });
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
  // By index over raw pointers: nothing is freed or erased until the walk ends (WalkScope), and
  // objects and components added during the walk wait for the next frame.
  WalkScope walk(*this);
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
    GameObject* object = objects_[i].get();
    if (object->IsDestroyed() || !object->activeInHierarchy_) continue;
    const std::size_t componentCount = object->components_.size();
    for (std::size_t k = 0; k < componentCount && k < object->components_.size(); ++k) {
      Component* component = object->components_[k].get();
      if (component->IsDestroyed() || !component->live_) continue;
      if (!object->activeInHierarchy_) break;
      f(*component);
    }
  }
}

template <class F>
void World::WalkPhase(PhaseList& list, F&& f) {
  // The list's walk visits what a walk over every object would (see PhaseList); nothing is freed
  // until it ends.
  WalkScope walk(*this);
  list.Walk(nextObjectOrder_, [this] { return nextComponentOrder_; }, [&](Component& c) {
    const GameObject* object = c.owner_;
    if (object->IsDestroyed() || !object->activeInHierarchy_ || c.IsDestroyed() || !c.live_) return;
    f(c);
  });
}

void World::JoinPhases(Component& component) {
  if (!component.started_) starting_.Add(component, component.indexKey_);
  if (component.ownUpdates_ & OwnUpdates::Update) updating_.Add(component, component.indexKey_);
  if (component.ownUpdates_ & OwnUpdates::LateUpdate) lateUpdating_.Add(component, component.indexKey_);
}

void World::LeavePhases(const Component& component) {
  starting_.Remove(component.indexKey_);
  updating_.Remove(component.indexKey_);
  lateUpdating_.Remove(component.indexKey_);
}

void World::RunStarts() {
  WalkPhase(starting_, [this](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    starting_.Remove(c.indexKey_);
    Guarded(c, "Start", [&] { c.Start(); });
  });
}

void World::RunHooks(FramePhase phase) {
  static const char* const names[] = {"input", "tween", "render"};
  const char* name = names[static_cast<int>(phase)];
  hooks_[static_cast<int>(phase)].InvokeGuarded([name](const char* message) { ReportListenerError(name, message); });
}

void World::AddPhaseHook(FramePhase phase, Action hook) { hooks_[static_cast<int>(phase)].AddListener(std::move(hook)); }

void World::RemovePhaseHook(FramePhase phase, const Action& hook) {
  hooks_[static_cast<int>(phase)].RemoveListener(hook);
}

void World::QueuePending(std::function<void()> work) { pending_.push_back(std::move(work)); }

// ---- Application ----

void World::SetPaused(bool paused) {
  ForEachLiveComponent([this, paused](Component& c) { Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void World::SetFocused(bool focused) {
  ForEachLiveComponent([this, focused](Component& c) { Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void World::Quit() {
  if (quitting_) return;
  ForEachLiveComponent([this](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
  quitting_ = true;
  {
    WalkScope walk(*this);
    for (std::size_t s = 0; s < scenes_.size(); ++s)
      if (scenes_[s]->loaded) DestroyRootsOf(scenes_[s]->handle);
    for (std::size_t i = 0; i < objects_.size(); ++i) DestroyNow(*objects_[i]);
  }
  RemoveDestroyed();
}

}  // namespace Host
