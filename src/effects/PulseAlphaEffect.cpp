/*
 * Start builds a fade for each target that is set, in the order renderer, image, sprite, and keeps
 * only the newest tweener; the start value, endless looping and easing are then put on that one.
 */
#include "effects/PulseAlphaEffect.h"

#include "host/objects/GameObject.h"
#include "host/render/Renderer.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"

namespace Velmora {

void PulseAlphaEffect::Start() {
  Host::Tweener last;
  if (auto* r = targetRenderer.Get()) {
    // A material has no scene object of its own: the tween lives as long as the renderer's object.
    last = Host::Tweens::Fade(r->material(), alphaRange.min, loopDuration)
               .SetLink(Host::Handle<Host::GameObject>(r->gameObject()));
  }
  if (auto* i = targetImage.Get()) last = Host::Tweens::Fade(*i, alphaRange.min, loopDuration);
  if (auto* s = targetSprite.Get()) last = Host::Tweens::Fade(*s, alphaRange.min, loopDuration);
  // With no target set, no tween was made and there is nothing to configure.
  if (!last) return;
  // Yoyo runs the fade back and forth, so with loopDuration 1 a full pulse from max to min and
  // back takes 2 seconds.
  last.ChangeStartValue(alphaRange.max).SetLoops(-1, Host::LoopType::Yoyo).SetEase(easeType);
}

void PulseAlphaEffect::Describe(Host::ComponentSchema<PulseAlphaEffect>& s) {
  s.Field("targetRenderer", &PulseAlphaEffect::targetRenderer);
  s.Field("targetImage", &PulseAlphaEffect::targetImage);
  s.Field("targetSprite", &PulseAlphaEffect::targetSprite);
  s.Field("alphaRange", &PulseAlphaEffect::alphaRange);
  s.Field("easeType", &PulseAlphaEffect::easeType);
  s.Field("loopDuration", &PulseAlphaEffect::loopDuration);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::PulseAlphaEffect)
