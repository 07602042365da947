// Screen pixels per canvas unit for a root canvas authored at a reference resolution.
#include "host/ui/CanvasScaler.h"

#include <algorithm>

#include "host/scenes/ComponentRegistry.h"

namespace Host {

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (screenSize.x <= 0 || screenSize.y <= 0) return 1;
  return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

void CanvasScaler::Describe(ComponentSchema<CanvasScaler>& s) {
  s.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
  s.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CanvasScaler)
