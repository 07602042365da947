/*
 * Registers the outline component and exposes its colour index as a field.
 */
#include "host/render/Outline.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void Outline::Describe(ComponentSchema<Outline>& s) { s.Field("color", &Outline::color); }

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Outline)
