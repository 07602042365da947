// The cloud loading scene's layers: when the scene starts they roll in, each after its own random
// delay of 0 to 0.33 s, and on IRollCloudsOut they roll out the same way with new delays.
#pragma once

#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
}  // namespace Host

namespace Velmora::Transition {

class CloudEffectController : public Host::Component {
 public:
  static constexpr float MaxLayerDelayInSeconds = 0.33f;

  static void Describe(Host::ComponentSchema<CloudEffectController>& s);

  void RollOut();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Each with its own authored show and hide animation.
  std::vector<Host::Handle<Host::AnimatedElement>> cloudLayers;

 private:
  Host::Routine RollIn();
  // Waits the delay (game time), then shows or hides the layer, animated.
  static Host::Routine ShowOrHideAfter(Host::Handle<Host::AnimatedElement> layer, float delay, bool show);
  void StartLayers(bool show);
};

}  // namespace Velmora::Transition
