// A pool over components already placed under a parent in a scene; it grows by copying the first one.
//
// Available objects are inactive, lent ones active.
#pragma once

#include <memory>
#include <vector>

#include "framework/GenericPool.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"

namespace Velmora {

template <class T>
class ChildComponentPool : public GenericPool<T, Host::Handle<T>> {
 public:
  using Ref = Host::Handle<T>;

  // Every T on parent and its descendants, inactive ones too, in hierarchy order; copies make up
  // the difference to minPoolSize.
  static std::unique_ptr<ChildComponentPool> Create(Host::GameObject* parent, int minPoolSize) {
    auto pool = std::make_unique<ChildComponentPool>();
    std::vector<Ref> components;
    if (parent)
      for (T* c : parent->GetComponentsInChildren<T>(true)) components.emplace_back(c);
    pool->Initialize(std::move(components), minPoolSize);
    return pool;
  }

  void Initialize(std::vector<Ref> components, int minPoolSize) {
    PreExistingComponents = std::move(components);
    WarnOnInstantiate = false;
    InitializeFromPreExisting = true;
    this->InitPool(static_cast<int>(PreExistingComponents.size()));
    InitializeFromPreExisting = false;
    for (int i = static_cast<int>(PreExistingComponents.size()); i < minPoolSize; ++i) CreateNewPooledObject();
    WarnOnInstantiate = true;
  }

  Ref GetPooledObject() override {
    Ref t = GenericPool<T, Ref>::GetPooledObject();
    if (t) t->gameObject()->SetActive(true);
    return t;
  }

  void ReturnToPool(Ref t) override {
    GenericPool<T, Ref>::ReturnToPool(t);
    if (t) t->gameObject()->SetActive(false);
  }

  // The lent objects, live (not a copy).
  const std::vector<Ref>& LiveObjects() const { return this->releasePool; }

  bool InitializeFromPreExisting = false;
  bool WarnOnInstantiate = false;
  std::vector<Ref> PreExistingComponents;

 protected:
  void CreateNewPooledObject() override {
    if (WarnOnInstantiate)
      Host::Log::WarningFormat("Instantiating new game object with component of type {0} for pool.",
                               Host::TypeName<T>());
    if (InitializeFromPreExisting) {
      const auto index = static_cast<std::size_t>(this->Available());
      if (index >= PreExistingComponents.size()) return;
      Ref t = PreExistingComponents[index];
      if (!t) return;
      t->gameObject()->SetActive(false);
      this->pool.push_back(std::move(t));
      return;
    }
    T* original = PreExistingComponents.empty() ? nullptr : PreExistingComponents.front().Get();
    if (!original) {
      Host::Log::ErrorFormat("A pool of {0} has no object to copy.", Host::TypeName<T>());
      return;
    }
    Host::GameObject* copy =
        original->gameObject()->world().Instantiate(original->gameObject(), original->transform().parent());
    T* component = copy ? copy->GetComponent<T>() : nullptr;
    if (component) this->pool.emplace_back(component);
  }
};

}  // namespace Velmora
