// The bracelet loading scene's pictures: a full-screen background and the bracelet, faded in over the
// old screen and out over the new one, linearly over 2 s of scaled game time (so a time scale other
// than 1 changes their length, unlike the overlay fades). The bracelet handler finds the controller
// through the request keyed by this class, served from wake-up to destruction.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
class Sprite;
}  // namespace Host

namespace Velmora::Transition {

class BraceletTransitionEffectsController : public Host::Component {
 public:
  static constexpr float FadeEffectDuration = 2.0f;

  static void Describe(Host::ComponentSchema<BraceletTransitionEffectsController>& s);

  // Alpha 0 up to 1 (2 s and one frame); FadeOut the other way.
  Host::Routine FadeIn();
  Host::Routine FadeOut();

  void Awake() override;
  void OnDestroy() override;

  Host::Handle<Host::Sprite> background;
  Host::Handle<Host::Sprite> bracelet;

 private:
  BraceletTransitionEffectsController* Self() { return this; }
  Host::Routine Fade(bool in);
  void SetAlpha(float alpha);
};

}  // namespace Velmora::Transition
