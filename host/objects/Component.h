// A behaviour attached to a scene object, with the frame loop's callbacks and its own routines.
//
// Callback order: Awake (once, when the object is first active), OnEnable (each time it becomes
// active and enabled), Start (once, before its first Update, at the start of a frame), Update,
// LateUpdate, OnDisable, OnDestroy. Disabling a component keeps its routines; deactivating or
// destroying its object stops them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/objects/Handle.h"
#include "host/routines/RoutineRunner.h"

namespace Host {

class GameObject;
class Transform;
struct ComponentType;

// The frame phases a component type has its own work in: the frame loop visits a component in
// Update or LateUpdate only when its type overrides that callback.
namespace OwnUpdates {
constexpr std::uint8_t Update = 1;
constexpr std::uint8_t LateUpdate = 2;
constexpr std::uint8_t All = Update | LateUpdate;
}  // namespace OwnUpdates

class Component : public Destroyable, public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const ComponentType* type() const { return type_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  RoutineHandle StartCoroutine(const Routine& routine) { return runner_.Start(routine); }
  RoutineHandle StartCoroutine(std::shared_ptr<IEnumerator> routine) { return runner_.Start(std::move(routine)); }
  void StopCoroutine(const RoutineHandle& handle) { runner_.Stop(handle); }
  void StopCoroutine(const IEnumerator* routine) { runner_.Stop(routine); }
  void StopAllCoroutines() { runner_.StopAll(); }
  RoutineRunner& Routines() { return runner_; }

  // Lifecycle callbacks, called by the frame loop.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;     // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  std::uint8_t ownUpdates_ = OwnUpdates::All;  // until its type is known, every phase
  std::uint64_t indexKey_ = 0;  // the world's order key: owner's creation order, then this component's
  RoutineRunner runner_;
};

// Which of Update and LateUpdate T overrides, read from its declarations. A callback T cannot name
// from here (declared private or protected) counts as overridden.
template <class T>
constexpr std::uint8_t OwnUpdatesOf() {
  std::uint8_t own = 0;
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) own |= OwnUpdates::Update;
  } else {
    own |= OwnUpdates::Update;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) own |= OwnUpdates::LateUpdate;
  } else {
    own |= OwnUpdates::LateUpdate;
  }
  return own;
}

}  // namespace Host
