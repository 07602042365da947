// A component pool that parks returned objects far off screen, unparented, recycled and inactive.
#pragma once

#include "framework/ComponentPool.h"
#include "framework/IRecyclable.h"
#include "framework/IRecyclableComponent.h"
#include "host/math/Vector.h"

namespace Velmora {

template <class T>
class RecyclableComponentPool : public ComponentPool<T> {
  static_assert(std::is_base_of_v<IRecyclable, T> && std::is_base_of_v<IRecyclableComponent, T>,
                "a recyclable component pool holds IRecyclable, IRecyclableComponent components");

 public:
  using Ref = Host::Handle<T>;

  RecyclableComponentPool() = default;
  RecyclableComponentPool(std::string resourcePath_, bool dontDestroyOnLoad_)
      : RecyclableComponentPool(15, std::move(resourcePath_), dontDestroyOnLoad_) {}
  // The base is built with NoInit and filled from this body, because a virtual call made during
  // base construction would not reach this class's ReturnToPool.
  RecyclableComponentPool(int size, std::string resourcePath_, bool dontDestroyOnLoad_)
      : ComponentPool<T>(typename ComponentPool<T>::NoInit{}, std::move(resourcePath_), dontDestroyOnLoad_) {
    this->InitPool(size);
  }

  void ReturnToPool(Ref t) override {
    // An empty handle skips the parking steps but is still passed on to the base.
    if (t) {
      Host::Transform& transform = t->GetTransform();
      transform.SetPosition(storagePosition);
      // Unparenting keeps the world position just set, so the object stays at storagePosition
      // whatever its old parent's transform was.
      transform.SetParent(nullptr, true);
      t->Recycle();
    }
    ComponentPool<T>::ReturnToPool(std::move(t));
  }

  // Initialised before the constructor body runs, so it is already valid while InitPool works.
  const Host::Vector3 storagePosition{20000, 20000, 0};

 protected:
  using typename ComponentPool<T>::NoInit;
  // For derived pools that must set their own members before calling InitPool, as
  // ParentingComponentPool does with its parent.
  RecyclableComponentPool(NoInit tag, std::string resourcePath_, bool dontDestroyOnLoad_)
      : ComponentPool<T>(tag, std::move(resourcePath_), dontDestroyOnLoad_) {}
};

}  // namespace Velmora
