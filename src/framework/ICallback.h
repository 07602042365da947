// The completion callback of an operation. Containers (compound operations, queues) install their own
// through this interface, so every operation handed to them implements it.
#pragma once

#include "host/core/Delegate.h"

namespace Velmora {

class ICallback {
 public:
  virtual ~ICallback() = default;
  virtual const Host::Action& GetCallback() const = 0;
  virtual void SetCallback(Host::Action callback) = 0;
};

}  // namespace Velmora
