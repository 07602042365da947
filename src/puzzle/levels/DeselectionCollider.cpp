/*
 * Finds its collider on waking and keeps itself in the tracker until destroyed.
 */
#include "puzzle/levels/DeselectionCollider.h"

#include "framework/InstancesTracker.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle {

void DeselectionCollider::Awake() {
  // Taken before registering, so whoever finds this object in the tracker can already ask for its
  // collider.
  collider_ = Host::Handle<Host::Collider2D>(GetComponent<Host::Collider2D>());
  InstancesTracker<DeselectionCollider>::Register(this);
}

void DeselectionCollider::OnDestroy() { InstancesTracker<DeselectionCollider>::Deregister(this); }

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::DeselectionCollider)
