// A completion callback that receives a value (the scene operations hand over the scene). Kept apart
// from ICallback so one operation can offer both.
#pragma once

#include "host/core/Delegate.h"

namespace Velmora {

template <class... A>
class ICallbackOf {
 public:
  virtual ~ICallbackOf() = default;
  virtual const Host::Delegate<void(A...)>& GetValueCallback() const = 0;
  virtual void SetValueCallback(Host::Delegate<void(A...)> callback) = 0;
};

}  // namespace Velmora
