/*
 * Moves a unit up and back with two tweens that share one tweener member. StartEffect stores the
 * start point, the end point and the action for the next round; the rise callbacks fire that
 * action, and completing the rise starts the fall.
 */
#include "effects/WaveEffectUnit.h"

#include "effects/WaveEffect.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora {

void WaveEffectUnit::StartEffect(Host::Action startNext) {
  startPos = transform().position();
  endPos = startPos + displacement;
  startNextElements = std::move(startNext);
  // A move still running, rise or fall, would otherwise keep driving the same transform alongside
  // the new one.
  if (tweener.IsActive() && !tweener.IsComplete()) tweener.Kill();
  tweener = Host::Tweens::Move(transform(), endPos, risingDuration)
                .SetEase(risingEaseType)
                .OnComplete({this, &WaveEffectUnit::OnRiseComplete});
  // A value of exactly 1 is left to OnRiseComplete, so no update callback is needed.
  if (nextElementStartPercentage != 1) tweener.OnUpdate({this, &WaveEffectUnit::OnRiseUpdate});
}

void WaveEffectUnit::FireStartNext() {
  if (!startNextElements) return;
  // Emptied before the call, so later updates find nothing to fire, and an action stored by a
  // restart during the call is not wiped afterwards.
  Host::Action next = std::move(startNextElements);
  startNextElements = {};
  next();
}

void WaveEffectUnit::OnRiseUpdate(float fraction) {
  // With 0.5, an update at 0.4 does nothing and one at 0.6 fires.
  if (fraction >= nextElementStartPercentage) FireStartNext();
}

void WaveEffectUnit::OnRiseComplete() {
  tweener = Host::Tweens::Move(transform(), startPos, fallingDuration).SetEase(fallingEaseType);
  if (nextElementStartPercentage == 1) FireStartNext();
}

void WaveEffectUnit::Describe(Host::ComponentSchema<WaveEffectUnit>& s) {
  s.Field("displacement", &WaveEffectUnit::displacement);
  s.Field("risingDuration", &WaveEffectUnit::risingDuration);
  s.Field("risingEaseType", &WaveEffectUnit::risingEaseType);
  s.Field("fallingDuration", &WaveEffectUnit::fallingDuration);
  s.Field("fallingEaseType", &WaveEffectUnit::fallingEaseType);
  s.Field("nextElementStartPercentage", &WaveEffectUnit::nextElementStartPercentage);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::WaveEffectUnit)
