// The sun rays behind the win screen: they grow from a tenth to one and a half times their size
// while their turning clip plays, and vanish at once when the screen closes.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class Animation;
}  // namespace Host

namespace Velmora::Puzzle {

class WinScreenParticleEffectController : public Host::Component {
 public:
  Host::Handle<Host::Animation> sunRayAnimation;

  static void Describe(Host::ComponentSchema<WinScreenParticleEffectController>& s);

  void Show(float revealEffectDuration);
  void Hide();
};

}  // namespace Velmora::Puzzle
