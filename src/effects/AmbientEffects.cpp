// The ambient tween effects placed in scenes: alpha pulse, bounce, scaling, interface bounce.
#include "effects/PulseAlphaEffect.h"
#include "effects/SimpleBounceEffect.h"
#include "effects/SimpleScalingEffect.h"
#include "effects/SimpleUIBounceEffect.h"
#include "host/render/Renderer.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"

namespace Velmora {

// Pulses between the two ends of alphaRange: the fade runs to the minimum, its start is moved to
// the maximum, and the yoyo loop plays it forth and back, so a full pulse takes twice
// loopDuration.
void PulseAlphaEffect::Start() {
  Host::Tweener last;
  if (auto* r = targetRenderer.Get()) last = Host::Tweens::Fade(r->material(), alphaRange.min, loopDuration);
  if (auto* i = targetImage.Get()) last = Host::Tweens::Fade(*i, alphaRange.min, loopDuration);
  if (auto* s = targetSprite.Get()) last = Host::Tweens::Fade(*s, alphaRange.min, loopDuration);
  // With no target set, no tween was made and there is nothing to configure.
  if (!last) return;
  // The start value replaces the authored alpha: with a range of 0.2 to 1, a target authored at
  // 0.5 still begins at 1.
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

// The end point is worked out once, in world space, from where the object stands at Start. From y
// 2 with a displacement of 0.5 it swings between 2 and 2.5, even if its parent moves later.
void SimpleBounceEffect::Start() {
  Host::Tweens::Move(transform(), transform().position() + displacement, duration)
      .SetEase(easeType)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

void SimpleBounceEffect::Describe(Host::ComponentSchema<SimpleBounceEffect>& s) {
  s.Field("displacement", &SimpleBounceEffect::displacement);
  s.Field("duration", &SimpleBounceEffect::duration);
  s.Field("easeType", &SimpleBounceEffect::easeType);
}

// Swings between the authored scale and maxScale on all three axes, so an object authored with
// unequal axes changes its proportions on the way.
void SimpleScalingEffect::Start() {
  Host::Tweens::LocalScale(transform(), Host::Vector3(maxScale, maxScale, maxScale), duration)
      .SetEase(Host::Ease::InBounce)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

// The ease is not a field here because Start fixes it.
void SimpleScalingEffect::Describe(Host::ComponentSchema<SimpleScalingEffect>& s) {
  s.Field("maxScale", &SimpleScalingEffect::maxScale);
  s.Field("duration", &SimpleScalingEffect::duration);
}

// Works like SimpleBounceEffect but in local space: the displacement is in the parent's units, and
// the swing goes along when the parent moves.
void SimpleUIBounceEffect::Start() {
  Host::Tweens::LocalMove(transform(), transform().localPosition + displacement, duration, false)
      .SetEase(easeType)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

void SimpleUIBounceEffect::Describe(Host::ComponentSchema<SimpleUIBounceEffect>& s) {
  s.Field("displacement", &SimpleUIBounceEffect::displacement);
  s.Field("duration", &SimpleUIBounceEffect::duration);
  s.Field("easeType", &SimpleUIBounceEffect::easeType);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::PulseAlphaEffect)
HOST_REGISTER_COMPONENT(Velmora::SimpleBounceEffect)
HOST_REGISTER_COMPONENT(Velmora::SimpleScalingEffect)
HOST_REGISTER_COMPONENT(Velmora::SimpleUIBounceEffect)
