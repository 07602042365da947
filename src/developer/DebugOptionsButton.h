// The developer menu's way into the debug options: a button at the screen's bottom right that opens
// the panel (the one kept for the run in developer mode, else one that goes with the menu). Hidden
// while the panel is open; the panel's own Close shuts it.
#pragma once

#include "host/math/Rect.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Developer {

class DebugOptionsButton : public Host::Component {
 public:
  static constexpr const char* Label = "Debug Options";

  static void Describe(Host::ComponentSchema<DebugOptionsButton>& s);

  // Where the button sits on a screen of that size (pixels from the top left, y down).
  static Host::Rect Placement(int screenWidth, int screenHeight);
  void OpenPanel();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnGUI();
  bool pressed_ = false;
};

}  // namespace Velmora::Developer
