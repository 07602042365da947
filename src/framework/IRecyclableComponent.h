// A pooled scene component that tells its pool which transform to park.
#pragma once

namespace Host {
class Transform;
}

namespace Velmora {

class IRecyclableComponent {
 public:
  virtual ~IRecyclableComponent() = default;
  virtual Host::Transform& GetTransform() = 0;
};

}  // namespace Velmora
