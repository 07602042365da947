// Fixed drag threshold by platform.
#include "input/SimpleDragThresholdSetter.h"

#include "host/input/Device.h"
#include "host/input/EventSystem.h"
#include "host/objects/GameObject.h"

namespace Velmora::Input {

void SimpleDragThresholdSetter::Awake() {
  // The event system must sit on this same object; without one nothing is changed.
  auto* eventSystem = gameObject()->GetComponent<Host::EventSystem>();
  if (!eventSystem) return;
  // The chosen field is copied once, here, so changing the fields after waking has no effect on
  // the threshold. Desktop and other platforms take the default.
  switch (Host::Device::platform()) {
    case Host::RuntimePlatform::Android: eventSystem->pixelDragThreshold = _androidDragThreshold; break;
    case Host::RuntimePlatform::IPhonePlayer: eventSystem->pixelDragThreshold = _iosDragThreshold; break;
    default: eventSystem->pixelDragThreshold = _defaultDragThreshold; break;
  }
}

}  // namespace Velmora::Input

HOST_REGISTER_COMPONENT(Velmora::Input::SimpleDragThresholdSetter)
