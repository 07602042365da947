/*
 * Fades two sprites together by writing one alpha value to both, frame by frame in a coroutine,
 * and offers itself through GrandCentralDispatch so that other code can find it and start the
 * fades.
 */
#include "transition/BraceletTransitionEffectsController.h"

#include "framework/GrandCentralDispatch.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::BraceletTransitionEffectsController)

namespace Velmora::Transition {

void BraceletTransitionEffectsController::Describe(Host::ComponentSchema<BraceletTransitionEffectsController>& s) {
  s.Field("background", &BraceletTransitionEffectsController::background);
  s.Field("bracelet", &BraceletTransitionEffectsController::bracelet);
}

void BraceletTransitionEffectsController::Awake() {
  GrandCentralDispatch::RegisterRequest<BraceletTransitionEffectsController, BraceletTransitionEffectsController*>(
      {this, &BraceletTransitionEffectsController::Self});
}

void BraceletTransitionEffectsController::OnDestroy() {
  GrandCentralDispatch::DeregisterRequest<BraceletTransitionEffectsController, BraceletTransitionEffectsController*>();
}

Host::Routine BraceletTransitionEffectsController::FadeIn() { return Fade(true); }
Host::Routine BraceletTransitionEffectsController::FadeOut() { return Fade(false); }

Host::Routine BraceletTransitionEffectsController::Fade(bool in) {
  const float start = Host::Time::time();
  float t = 0;
  // Set before the first yield, so the opening frame shows the starting alpha and not the authored
  // one.
  SetAlpha(in ? 0.f : 1.f);
  co_yield Host::Wait::NextFrame();
  // Progress comes from the clock and not from counting frames, so slow frames do not lengthen the
  // fade. After 0.5 s of the 2 s, alpha is 0.25 fading in and 0.75 fading out.
  for (t = Host::Time::time() - start; t < FadeEffectDuration; t = Host::Time::time() - start) {
    SetAlpha(in ? t / FadeEffectDuration : 1 - t / FadeEffectDuration);
    co_yield Host::Wait::NextFrame();
  }
  // The loop ends without drawing its last step, so the exact final value is written here and
  // given a frame before the routine finishes.
  SetAlpha(in ? 1.f : 0.f);
  co_yield Host::Wait::NextFrame();
}

void BraceletTransitionEffectsController::SetAlpha(float alpha) {
  // Red, green and blue stay as authored.
  if (background) background->color.a = alpha;
  if (bracelet) bracelet->color.a = alpha;
}

}  // namespace Velmora::Transition
