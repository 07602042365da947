/*
 * Turns an authored scene object into a hint target. Awake caches the iso transform and lists the
 * target in the tracker, the queries read name and position live, and OnDestroy takes it off the
 * list.
 */
#include "hints/CustomEnvironmentHintTarget.h"

#include <memory>

#include "framework/InstancesTracker.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Puzzle::Hints {

std::string CustomEnvironmentHintTarget::Name() const { return gameObject() ? gameObject()->name : std::string{}; }

Host::IsoTransform* CustomEnvironmentHintTarget::GetIsoTransform() const { return _isoTransform.Get(); }

Host::Vector3 CustomEnvironmentHintTarget::CalculateWorldPos() const { return Host::IsoProjection::IsoToWorld(IsoPosition()); }

Host::Vector3 CustomEnvironmentHintTarget::IsoPosition() const {
  const Host::IsoTransform* iso = _isoTransform.Get();
  return iso ? iso->Position() : Host::Vector3{};
}

// The aliasing constructor pairs the component's existing ownership with the interface pointer; a
// new shared_ptr built from this alone would be a second owner and delete the object twice.
Host::Handle<IEnvironmentHintTarget> CustomEnvironmentHintTarget::AsTarget() {
  // Shares the component's ownership, so the handle expires with the component.
  return Host::Handle<IEnvironmentHintTarget>(
      std::shared_ptr<IEnvironmentHintTarget>(shared_from_this(), static_cast<IEnvironmentHintTarget*>(this)));
}

void CustomEnvironmentHintTarget::Awake() {
  _isoTransform = Host::Handle<Host::IsoTransform>(gameObject()->GetComponent<Host::IsoTransform>());
  // Registered under the base type, so targets of derived kinds share one list and As<T>() tells
  // them apart.
  InstancesTracker<CustomEnvironmentHintTarget>::Register(this);
  _tracked = true;
}

void CustomEnvironmentHintTarget::OnDestroy() {
  // The flag skips a target that never woke and so was never registered.
  if (_tracked) InstancesTracker<CustomEnvironmentHintTarget>::Deregister(this);
  _tracked = false;
}

void CustomEnvironmentHintTarget::Describe(Host::ComponentSchema<CustomEnvironmentHintTarget>&) {}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::CustomEnvironmentHintTarget)
