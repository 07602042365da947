// An endless alpha pulse of a renderer's material, an interface image or a sprite, started on Start.
#pragma once

#include "effects/Range.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/tween/Ease.h"

namespace Host {
class Renderer;
class Image;
class Sprite;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class PulseAlphaEffect : public Host::Component {
 public:
  Host::Handle<Host::Renderer> targetRenderer;
  Host::Handle<Host::Image> targetImage;
  Host::Handle<Host::Sprite> targetSprite;
  Range alphaRange;
  Host::Ease easeType = Host::Ease::Linear;
  float loopDuration = 1;

  // Each set target gets a fade to alphaRange.min; only the last one made pulses endlessly between
  // max and min (with one target set, that target pulses).
  void Start() override;

  static void Describe(Host::ComponentSchema<PulseAlphaEffect>& s);
};

}  // namespace Velmora
