// The win screen's sun rays.
#include "puzzle/winscreen/WinScreenParticleEffectController.h"

#include "host/animation/Animation.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora::Puzzle {

void WinScreenParticleEffectController::Describe(Host::ComponentSchema<WinScreenParticleEffectController>& s) {
  s.Field("sunRayAnimation", &WinScreenParticleEffectController::sunRayAnimation);
}

// The scale is reset before the object is activated, so a reopened screen does not first show the
// rays at the 1.5 they grew to last time. The growth runs from there over the given duration.
void WinScreenParticleEffectController::Show(float revealEffectDuration) {
  transform().localScale = Host::Vector3(0.1f, 0.1f, 1);
  Host::Tweens::LocalScale(transform(), Host::Vector3(1.5f, 1.5f, 1), revealEffectDuration);
  gameObject()->SetActive(true);
  if (Host::Animation* animation = sunRayAnimation.Get()) animation->Play();
}

// Deactivates the whole object, which is why Show has to activate it each time.
void WinScreenParticleEffectController::Hide() { gameObject()->SetActive(false); }

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::WinScreenParticleEffectController)
