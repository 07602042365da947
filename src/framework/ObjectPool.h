// A pool of plain objects made with their parameterless constructor.
#pragma once

#include "framework/GenericPool.h"

namespace Velmora {

template <class T>
class ObjectPool : public GenericPool<T> {
 public:
  ObjectPool() = default;
  explicit ObjectPool(int size) { this->InitPool(size); }

 protected:
  struct NoInit {};
  explicit ObjectPool(NoInit) {}

  void CreateNewPooledObject() override { this->ReturnToPool(std::make_shared<T>()); }
};

}  // namespace Velmora
