// Base of the scene components the game keeps exactly one of for the whole run: found in the loaded
// scenes or created on first use, then kept across scene loads.
#pragma once

#include <mutex>
#include <string>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/core/TypeName.h"
#include "host/loop/World.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"

namespace Velmora {

template <class T>
class SceneSingleton : public Host::Component {
 public:
  // The one T: the recorded one, else the first live T in the loaded scenes, else a new one on an object
  // named "(singleton) " + T's full name. Empty for the rest of the run once any T was destroyed.
  static T* Instance();
  // True when no live instance is recorded; never searches or creates.
  static bool IsNull() { return !State().instance; }

  void Awake() override { BindInstance(); }
  void OnDestroy() override { HandleDestroy(); }

 protected:
  // Records this object's T as the instance and keeps the object across scene loads. The component
  // that woke last is the recorded one.
  void BindInstance();
  // Once any T is destroyed no instance is handed out again (the application is quitting).
  void HandleDestroy() { State().applicationIsQuitting = true; }

 private:
  struct Statics {
    Host::Handle<T> instance;
    bool applicationIsQuitting = false;
    // Re-entrant: a T that reads Instance() while it wakes inside the creation below must not deadlock.
    std::recursive_mutex lock;
  };
  static Statics& State() {
    static Statics state;
    static Host::StaticReset reset([] {
      state.instance = {};
      state.applicationIsQuitting = false;
    });
    return state;
  }
};

template <class T>
T* SceneSingleton<T>::Instance() {
  auto& state = State();
  if (state.applicationIsQuitting) return nullptr;
  std::lock_guard<std::recursive_mutex> guard(state.lock);
  if (!state.instance) {
    auto* world = Host::World::TryCurrent();
    if (!world) return nullptr;
    const auto found = world->FindObjectsOfType<T>();
    if (!found.empty()) state.instance = Host::Handle<T>(found.front());
    if (found.size() > 1) {
      Host::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
      return state.instance.Get();
    }
    if (!state.instance) {
      Host::GameObject* object = world->CreateObject("singleton");
      // Waking records the instance and keeps the object across loads.
      T* created = object->AddComponent<T>();
      if (!state.instance) state.instance = Host::Handle<T>(created);
      object->name = "(singleton) " + Host::TypeName<T>();
    }
  }
  return state.instance.Get();
}

template <class T>
void SceneSingleton<T>::BindInstance() {
  State().instance = Host::Handle<T>(gameObject()->template GetComponent<T>());
  gameObject()->world().DontDestroyOnLoad(gameObject());
}

}  // namespace Velmora
