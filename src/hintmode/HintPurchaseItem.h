// The view of one hint item in the hint window, cloned by the window's item pool.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class GameObject;
class Image;
class Text;
class UIButton;
}  // namespace Host

namespace Velmora::Puzzle::Hints {

class HintPurchaseItem : public Host::Component {
 public:
  Host::Handle<Host::Text> titleLabel;
  Host::Handle<Host::Text> descriptionLabel;
  Host::Handle<Host::Text> costLabel;
  // The butterfly picture after the cost text.
  Host::Handle<Host::Image> butterflyImage;
  Host::Handle<Host::UIButton> purchaseButton;

  static void Describe(Host::ComponentSchema<HintPurchaseItem>& s);
};

}  // namespace Velmora::Puzzle::Hints
