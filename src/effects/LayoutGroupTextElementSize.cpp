/*
 * Answers the layout's questions about preferred size from the text label on the same object,
 * reading it anew on each call and cutting a side to its maximum when that side's switch is on.
 */
#include "effects/LayoutGroupTextElementSize.h"

#include <algorithm>
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Text.h"

namespace Velmora {

float LayoutGroupTextElementSize::preferredWidth() const {
  const auto* label = GetComponent<Host::Text>();
  const float w = label ? label->preferredWidth() : 0;
  // The cap can only shrink the width: with maximumWidth 200, a label asking for 260 reports 200,
  // while one asking for 120 still reports 120.
  return usingMaxWidth ? std::min(w, maximumWidth) : w;
}

float LayoutGroupTextElementSize::preferredHeight() const {
  const auto* label = GetComponent<Host::Text>();
  const float h = label ? label->preferredHeight() : 0;
  return usingMaxHeight ? std::min(h, maximumHeight) : h;
}

void LayoutGroupTextElementSize::Describe(Host::ComponentSchema<LayoutGroupTextElementSize>& s) {
  s.Field("usingMaxWidth", &LayoutGroupTextElementSize::usingMaxWidth);
  s.Field("maximumWidth", &LayoutGroupTextElementSize::maximumWidth);
  s.Field("usingMaxHeight", &LayoutGroupTextElementSize::usingMaxHeight);
  s.Field("maximumHeight", &LayoutGroupTextElementSize::maximumHeight);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::LayoutGroupTextElementSize)
