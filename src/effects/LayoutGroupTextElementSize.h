// A layout leaf sized by the text label on its object, each side optionally capped.
#pragma once

#include "effects/LayoutGroupElementSize.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class LayoutGroupTextElementSize : public LayoutGroupElementSize {
 public:
  bool usingMaxWidth = false;
  float maximumWidth = 0;
  bool usingMaxHeight = false;
  float maximumHeight = 0;

  // Zero without a label on the object.
  float preferredWidth() const override;
  float preferredHeight() const override;

  static void Describe(Host::ComponentSchema<LayoutGroupTextElementSize>& s);
};

}  // namespace Velmora
