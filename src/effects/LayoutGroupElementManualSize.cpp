/*
 * Registers the fixed-size layout leaf and describes its two sizes, under names that keep the
 * leading underscore of the members.
 */
#include "effects/LayoutGroupElementManualSize.h"

#include <algorithm>
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

void LayoutGroupElementManualSize::Describe(Host::ComponentSchema<LayoutGroupElementManualSize>& s) {
  s.Field("_preferredWidth", &LayoutGroupElementManualSize::_preferredWidth);
  s.Field("_preferredHeight", &LayoutGroupElementManualSize::_preferredHeight);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::LayoutGroupElementManualSize)
