// Base of every callout: a dock image in the screen's UI and a pointer image kept over a world point
// (by the overlay follower on the pointer's object), with a shown and a hidden dock position and a
// dock colour that can be changed and reset.
#pragma once

#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/ui/Image.h"

namespace Host {
template <class T>
class ComponentSchema;
class Renderer;
}  // namespace Host

namespace Velmora::Logic::Iso {

class CalloutController : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<CalloutController>& s);
  // The base fields, for every callout's own schema (include host/scenes/ComponentRegistry.h where
  // it is used).
  template <class T>
  static void DescribeCallout(Host::ComponentSchema<T>& s) {
    s.Field("dock", static_cast<Host::Handle<Host::Image> T::*>(&CalloutController::dock));
    s.Field("pointer", static_cast<Host::Handle<Host::Image> T::*>(&CalloutController::pointer));
    s.Field("activeDockPosition", static_cast<Host::Vector2 T::*>(&CalloutController::activeDockPosition));
    s.Field("activeDockPosition_iPhoneX", static_cast<Host::Vector2 T::*>(&CalloutController::activeDockPosition_iPhoneX));
    s.Field("inactiveDockPosition", static_cast<Host::Vector2 T::*>(&CalloutController::inactiveDockPosition));
  }

  // Where the pointer is parked while the callout is hidden (world units, off every board).
  static constexpr Host::Vector3 OffscreenPointerPosition{200, 200, 0};

  void EnableCallout(bool enabled);
  void SetCalloutColor(Host::Color color);
  void ResetCalloutColor();
  bool IsCalloutShown() const { return shown_; }
  Host::Vector3 PointerTarget() const { return _pointerTarget; }
  Host::Color DefaultColor() const { return _defaultColor; }
  // Every interface image in the callout's object and its children.
  std::vector<Host::Image*> Sprites() const;

  // The start-up step: remembers the dock's colour. Subclasses extend it.
  void Awake() override;

  Host::Handle<Host::Image> dock;
  Host::Handle<Host::Image> pointer;
  Host::Vector2 activeDockPosition{};
  Host::Vector2 activeDockPosition_iPhoneX{29, 0};
  Host::Vector2 inactiveDockPosition{};

 protected:
  Host::Vector3 _pointerTarget{};
  Host::Color _defaultColor = Host::Color::white();

 private:
  bool shown_ = false;
};

}  // namespace Velmora::Logic::Iso
