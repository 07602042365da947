// A pool of plain objects that are recycled to their blank state each time they come back (and once
// as they are created).
#pragma once

#include "framework/IRecyclable.h"
#include "framework/ObjectPool.h"

namespace Velmora {

template <class T>
class RecyclableObjectPool : public ObjectPool<T> {
  static_assert(std::is_base_of_v<IRecyclable, T>, "a recyclable pool holds IRecyclable objects");

 public:
  RecyclableObjectPool() : ObjectPool<T>(typename ObjectPool<T>::NoInit{}) {}
  explicit RecyclableObjectPool(int size) : ObjectPool<T>(typename ObjectPool<T>::NoInit{}) { this->InitPool(size); }

  // Returning twice recycles twice but lists the object once.
  void ReturnToPool(std::shared_ptr<T> t) override {
    if (t) t->Recycle();
    ObjectPool<T>::ReturnToPool(std::move(t));
  }
};

}  // namespace Velmora
