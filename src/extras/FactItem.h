// One awareness item's button on the facts tab: its title (half transparent while locked), the
// marble (shown once unlocked) and the click that asks to open the item's fact scene.
#pragma once

#include <functional>
#include <string>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "ui/config/TolvennAwarenessItem.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class Image;
class Text;
}  // namespace Host

namespace Velmora::UI {

class FactItem : public Host::Component {
 public:
  using Click = std::function<void(FactItem*)>;

  Host::Handle<Host::AnimatedButton> button;
  Host::Handle<Host::Text> titleLabel;
  Host::Handle<Host::Image> marble;

  const TolvennAwarenessItem& AwarenessItem() const { return item_; }
  bool IsLocked() const { return locked_; }

  // Locked while the active save's unlocked ids lack the item's nameID.
  void Initialize(const TolvennAwarenessItem& item, Click onClick);
  void Initialize(const std::string& displayName, bool locked);
  // Display only: nothing is saved.
  void Unlock();
  void HandleClick();

  static void Describe(Host::ComponentSchema<FactItem>& s);

 private:
  TolvennAwarenessItem item_;
  Click onClick_;
  bool locked_ = true;
};

}  // namespace Velmora::UI
