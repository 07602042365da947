// The fact scene's dimming overlay, driven by the fact conversations' custom actions
// "dim-background" (to alpha 0.5 over 1.5 s) and "undim-background" (to 0 over 1.5 s). Each fade
// starts from the overlay's alpha as it is; a fade still running is left to run.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class Image;
}  // namespace Host

namespace Velmora::UI {

class FactsScreenDimBackground : public Host::Component {
 public:
  static constexpr float dimEffectDuration = 1.5f;
  static constexpr float dimOpacity = 0.5f;

  Host::Handle<Host::Image> dimmingOverlay;

  void Dim();
  void Undim();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<FactsScreenDimBackground>& s);

 private:
  bool registered_ = false;
};

}  // namespace Velmora::UI
