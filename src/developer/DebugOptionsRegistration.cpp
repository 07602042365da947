/*
 * Forwards the component's enable and disable callbacks, and the two methods scene events can call
 * by name, to the static functions of DebugOptions. It keeps no state, so a call by name and an
 * enable have the same effect.
 */
#include "developer/DebugOptionsRegistration.h"

#include "developer/DebugOptions.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Developer::DebugOptionsRegistration)

namespace Velmora::Developer {

void DebugOptionsRegistration::Describe(Host::ComponentSchema<DebugOptionsRegistration>& s) {
  s.Method("AddOptions", &DebugOptionsRegistration::AddOptions)
      .Method("RemoveOptions", &DebugOptionsRegistration::RemoveOptions);
}

void DebugOptionsRegistration::OnEnable() { DebugOptions::AddOptions(0); }
void DebugOptionsRegistration::OnDisable() { DebugOptions::RemoveOptions(0); }

void DebugOptionsRegistration::AddOptions(float) { DebugOptions::AddOptions(0); }
void DebugOptionsRegistration::RemoveOptions(float) { DebugOptions::RemoveOptions(0); }

}  // namespace Velmora::Developer
