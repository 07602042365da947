/*
 * Switches one object on at clip entry and off at exit; each call looks the object up afresh,
 * preferring the clip's own target and falling back to the track's actor.
 */
#include "host/timeline/ActivationClip.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void ActivationClip::Describe(ComponentSchema<ActivationClip>& s) {
  DescribeClip(s);
  s.Field("target", &ActivationClip::target);
}

GameObject* ActivationClip::Target() const {
  if (GameObject* object = target.Get()) return object;
  return Actor();
}

void ActivationClip::OnEnter() {
  if (GameObject* object = Target()) object->SetActive(true);
}

void ActivationClip::OnExit() {
  if (GameObject* object = Target()) object->SetActive(false);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::ActivationClip)
