// A leaf of a layout box that reports the size it would like.
#pragma once

#include "host/objects/Component.h"

namespace Host {
class RectTransform;
}

namespace Velmora {

class LayoutGroupElementSize : public Host::Component {
 public:
  virtual float preferredWidth() const = 0;
  virtual float preferredHeight() const = 0;
  Host::RectTransform* rectTransform() const;
};

}  // namespace Velmora
