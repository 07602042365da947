// The scene component that hosts an operation's routine.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Velmora {

class ITargetComponent {
 public:
  virtual ~ITargetComponent() = default;
  virtual Host::Handle<Host::Component> GetTarget() const = 0;
  virtual void SetTarget(Host::Handle<Host::Component> target) = 0;
};

}  // namespace Velmora
