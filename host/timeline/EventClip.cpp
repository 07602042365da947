/*
 * Describes and registers a clip whose only action, invoking its listeners, is inline in the
 * header.
 */
#include "host/timeline/EventClip.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void EventClip::Describe(ComponentSchema<EventClip>& s) {
  DescribeClip(s);
  s.Field("onStart", &EventClip::onStart);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::EventClip)
