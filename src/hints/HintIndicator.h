// A hint marker on a HUD element: a small button that opens the hint window, showing whether every
// hint of its kind has been bought. The full hint mode is not in yet; this is the part the shelf uses.
#pragma once

#include <functional>

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle::Hints {

class HintIndicator : public Host::Component {
 public:
  // Set by the element that owns the marker.
  bool AllHintsPurchases = false;

  void Initialize(std::function<void()> onClickAction) { onClick_ = std::move(onClickAction); }
  // For the marker's button.
  void OnClick() {
    if (onClick_) onClick_();
  }

  static void Describe(Host::ComponentSchema<HintIndicator>& s);

 private:
  std::function<void()> onClick_;
};

}  // namespace Velmora::Puzzle::Hints
