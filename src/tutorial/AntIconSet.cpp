/*
 * Gathers the mounds below its object once, at wake, so a mound added later is missing until the
 * set is built again; the set is findable only between wake and destruction.
 */
#include "tutorial/AntIconSet.h"

#include "framework/InstancesTracker.h"
#include "host/objects/GameObject.h"
#include "tutorial/TutorialAntIcon.h"

namespace Velmora::Tutorial {

void AntIconSet::Awake() {
  antIcons_ = gameObject()->GetComponentsInChildren<TutorialAntIcon>(true);
  InstancesTracker<AntIconSet>::Register(this);
}

void AntIconSet::OnDestroy() {
  InstancesTracker<AntIconSet>::Deregister(this);
  antIcons_.clear();
}

// Builds a new vector of borrowed pointers on each call.
std::vector<Puzzle::IFlag*> AntIconSet::Flags() const { return {antIcons_.begin(), antIcons_.end()}; }

void AntIconSet::SetActive(bool active) { gameObject()->SetActive(active); }

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::AntIconSet)
