// A scene object: a name, a transform, an active flag, a tag and a layer, and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/objects/Transform.h"

namespace Host {

class World;
struct ComponentType;

class GameObject : public Destroyable, public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World* world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  int sceneHandle() const { return sceneHandle_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Sets the flag alone, with no callbacks; for objects still being built (dormant).
  void SetActiveFlag(bool active) { active_ = active; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Adds a component; on an active object it wakes and is enabled inside this call.
  template <class T>
  T* AddComponent();
  // Adds a component made elsewhere (the scene loader does this); same wake rule.
  Component* AddComponent(std::shared_ptr<Component> component, const ComponentType* type);

  // The first live component that is a T. Answers are kept per type until a component is added
  // to the object or one of its components is destroyed, so asking every frame costs a short search,
  // not a dynamic_cast per component.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth-first, this object first, children in order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // "(Root/Child)": the names from the scene root down to this object.
  std::string Path() const;

 private:
  friend class Transform;
  friend class World;

  void OnParentChanged();
  void OnSiblingOrderChanged();
  int RootIndex() const;
  void SetRootIndex(int index);
  // Called when components_ changes or one of its components is destroyed.
  void ForgetLookups() { lookups_.clear(); }
  template <class F>
  void VisitChildren(bool includeInactive, F&& f) const;

  World* world_;
  int sceneHandle_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = false;  // kept by the world; false while an object is being built
  bool dirty_ = false;              // holds destroyed components the world has not yet removed
  std::uint32_t order_ = 0;         // creation order in the world
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  // GetComponent's answers: the type asked for and the component found (a T*, or null).
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  mutable std::vector<Lookup> lookups_;
};

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Host::Component");
  auto component = std::make_shared<T>();
  T* raw = component.get();
  raw->ownUpdates_ = OwnUpdatesOf<T>();
  AddComponent(std::move(component), nullptr);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  const std::type_info* type = &typeid(T);
  for (const Lookup& lookup : lookups_)
    if (lookup.type == type) return static_cast<T*>(lookup.found);
  T* found = nullptr;
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
  lookups_.push_back({type, found});
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->IsDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class F>
void GameObject::VisitChildren(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy_) return;
  f(*this);
  for (const Transform* child : transform_.children()) child->gameObject()->VisitChildren(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitChildren(includeInactive, [&](const GameObject& o) {
    if (!found) found = o.GetComponent<T>();
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitChildren(includeInactive, [&](const GameObject& o) {
    for (auto* t : o.GetComponents<T>()) out.push_back(t);
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (auto* found = t->gameObject()->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace Host
