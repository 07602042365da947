/*
 * Registers the outline settings as a component and resolves colour indices.
 */
#include "host/render/OutlineEffect.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

Color OutlineEffect::LineColor(int index) const {
  if (lineColors.empty()) return Color::white();
  // With the default red, green and blue, 1 gives green, while 3 and -1 both give red.
  if (index < 0 || index >= static_cast<int>(lineColors.size())) return lineColors.front();
  return lineColors[static_cast<std::size_t>(index)];
}

void OutlineEffect::Describe(ComponentSchema<OutlineEffect>& s) {
  s.Field("lineIntensity", &OutlineEffect::lineIntensity);
  s.Field("lineThickness", &OutlineEffect::lineThickness);
  s.Field("lineColors", &OutlineEffect::lineColors);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::OutlineEffect)
