// Marks the collider on which a tap clears puzzle 5-2's selection: the 2D collider of its own object,
// taken when it wakes. Listed in InstancesTracker<DeselectionCollider>; the script takes the first.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/physics/Collider2D.h"

namespace Host {
template <class T>
class ComponentSchema;
class Collider2D;
}  // namespace Host

namespace Velmora::Puzzle {

class DeselectionCollider : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<DeselectionCollider>&) {}

  Host::Collider2D* Collider() const { return collider_.Get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  Host::Handle<Host::Collider2D> collider_;
};

}  // namespace Velmora::Puzzle
