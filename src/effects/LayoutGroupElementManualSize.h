// A layout leaf whose preferred size is authored.
#pragma once

#include "effects/LayoutGroupElementSize.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class LayoutGroupElementManualSize : public LayoutGroupElementSize {
 public:
  // Left at 0, a leaf still counts in its fitter: it adds nothing to the stacked length but the
  // spacing.
  float _preferredWidth = 0;
  float _preferredHeight = 0;

  // Nothing is measured, so both fitting passes read the same number.
  float preferredWidth() const override { return _preferredWidth; }
  float preferredHeight() const override { return _preferredHeight; }

  static void Describe(Host::ComponentSchema<LayoutGroupElementManualSize>& s);
};

}  // namespace Velmora
