// A pool of scene components, each on its own copy of a template object loaded by resource path.
//
// Available objects are inactive; objects are handed out still inactive. The pool owns its objects:
// Clear destroys them.
#pragma once

#include <string>

#include "framework/GenericPool.h"
#include "host/core/Log.h"
#include "host/core/TypeName.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/SceneLoader.h"

namespace Velmora {

// Fills a GenericPool with scene objects copied from the template at resourcePath.
// CreateNewPooledObject makes one copy, checks that it carries a T and passes it through
// ReturnToPool, the same path a borrower's object takes back. Clear reaches lent objects as well
// as available ones, so handles still held outside lose their objects.
template <class T>
class ComponentPool : public GenericPool<T, Host::Handle<T>> {
 public:
  using Ref = Host::Handle<T>;

  ComponentPool() = default;
  ComponentPool(std::string resourcePath_, bool dontDestroyOnLoad_)
      : ComponentPool(15, std::move(resourcePath_), dontDestroyOnLoad_) {}
  ComponentPool(int size, std::string resourcePath_, bool dontDestroyOnLoad_)
      : resourcePath(std::move(resourcePath_)), dontDestroyOnLoad(dontDestroyOnLoad_) {
    this->InitPool(size);
  }

  void ReturnToPool(Ref t) override {
    if (t) t->gameObject()->SetActive(false);
    GenericPool<T, Ref>::ReturnToPool(std::move(t));
  }

  void Clear() override {
    // Without a current world nothing is destroyed; the lists are still cleared.
    if (auto* world = Host::World::TryCurrent()) {
      for (auto* list : {&this->pool, &this->releasePool})
        for (auto& t : *list)
          if (t) world->Destroy(t->gameObject());
    }
    GenericPool<T, Ref>::Clear();
  }

 protected:
  // Selects the constructor that skips InitPool. Virtual calls made during this class's
  // construction cannot reach a subclass's overrides, so a subclass with its own creation step can
  // fill the pool from its own constructor.
  struct NoInit {};
  ComponentPool(NoInit, std::string resourcePath_, bool dontDestroyOnLoad_)
      : resourcePath(std::move(resourcePath_)), dontDestroyOnLoad(dontDestroyOnLoad_) {}

  void CreateNewPooledObject() override {
    // A default-constructed pool has no path and creates nothing, without logging.
    if (resourcePath.empty()) return;
    Host::GameObject* object = Host::InstantiateTemplate(resourcePath);
    if (!object) {
      Host::Log::ErrorFormat("A pool of {0} could not create an object from '{1}'.", Host::TypeName<T>(), resourcePath);
      return;
    }
    T* component = object->GetComponent<T>();
    if (!component) {
      Host::Log::ErrorFormat("The template '{0}' of a pool has no {1}.", resourcePath, Host::TypeName<T>());
      // The copy is already in the world, so it would stay there unowned if it were not destroyed
      // here.
      object->world().Destroy(object);
      return;
    }
    if (dontDestroyOnLoad) object->world().DontDestroyOnLoad(object);
    this->ReturnToPool(Ref(component));
  }

  std::string resourcePath;
  bool dontDestroyOnLoad = false;
};

}  // namespace Velmora
