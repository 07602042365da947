// Outline highlights of sprites, the pulse of the main camera's outline intensity, and a yoyo alpha
// fade of a sprite.
#pragma once

#include <vector>

#include "host/objects/Handle.h"

namespace Host {
class Sprite;
class Outline;
class OutlineEffect;
}  // namespace Host

namespace Velmora {

class SpriteOutlineHighlight {
 public:
  // The outline component touched last.
  static Host::Handle<Host::Outline> outline;

  static void HighlightSprite(Host::Sprite& sprite);
  static void HighlightSprites(const std::vector<Host::Sprite*>& sprites);
  static void UnhighlightSprite(Host::Sprite& sprite);
  static void UnhighlightSprites(const std::vector<Host::Sprite*>& sprites);
  static void ActivateHighlightEffect();
  static void DeactivateHighlightEffect();
  static void FadeHighlightSprite(Host::Sprite& sprite, float startValue, float endValue, int numLoops);
  static void StopFadeHighlight(Host::Sprite& sprite);

  // The outline effect on the main camera (the object tagged "MainCamera"), or none.
  static Host::OutlineEffect* MainCameraOutlineEffect();
  // The shared line-intensity pulse: 0.5 to 2 over 1 s, in-quad, endless yoyo.
  static void StartIntensityPulse(Host::OutlineEffect& effect);
};

}  // namespace Velmora
