// A recyclable component pool that places every handed-out object under one parent.
#pragma once

#include "framework/RecyclableComponentPool.h"

namespace Velmora {

template <class T>
class ParentingComponentPool : public RecyclableComponentPool<T> {
 public:
  using Ref = Host::Handle<T>;

  ParentingComponentPool() = default;
  ParentingComponentPool(int size, std::string resourcePath_)
      : ParentingComponentPool(size, std::move(resourcePath_), nullptr) {}
  ParentingComponentPool(int size, std::string resourcePath_, Host::Transform* parent)
      : RecyclableComponentPool<T>(typename RecyclableComponentPool<T>::NoInit{}, std::move(resourcePath_), false),
        parentTransform(parent ? Host::Handle<Host::GameObject>(parent->gameObject()) : nullptr) {
    this->InitPool(size);
  }

  // Keeps the object's world position.
  Ref GetPooledObject() override {
    Ref t = RecyclableComponentPool<T>::GetPooledObject();
    if (t && parentTransform) t->transform().SetParent(&parentTransform->transform(), true);
    return t;
  }

  // Held by its object, so a destroyed parent reads empty.
  Host::Handle<Host::GameObject> parentTransform;
};

}  // namespace Velmora
