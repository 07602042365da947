/*
 * Shows the cloud layers when the component starts and hides them on the roll-out command. Both
 * directions go through StartLayers, which gives each layer its own coroutine and random delay, so
 * layers move independently.
 */
#include "transition/CloudEffectController.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Random.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "transition/TransitionKeys.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::CloudEffectController)

namespace Velmora::Transition {

void CloudEffectController::Describe(Host::ComponentSchema<CloudEffectController>& s) {
  s.Field("cloudLayers", &CloudEffectController::cloudLayers);
}

void CloudEffectController::Awake() {
  GrandCentralDispatch::RegisterCommand<IRollCloudsOut>({this, &CloudEffectController::RollOut});
}

void CloudEffectController::OnDestroy() { GrandCentralDispatch::DeregisterCommand<IRollCloudsOut>(); }

void CloudEffectController::Start() { StartCoroutine(RollIn()); }

// Returns at once; the layers begin to hide later, each after its own delay of up to
// MaxLayerDelayInSeconds.
void CloudEffectController::RollOut() { StartLayers(false); }

Host::Routine CloudEffectController::RollIn() {
  co_yield Host::Wait::NextFrame();
  StartLayers(true);
}

void CloudEffectController::StartLayers(bool show) {
  // Every roll draws new delays, so no two transitions stagger alike.
  for (const auto& layer : cloudLayers)
    StartCoroutine(ShowOrHideAfter(layer, Host::Random::Range(0.0f, MaxLayerDelayInSeconds), show));
}

// The handle is taken by value because the coroutine outlives the loop that started it, and a
// reference could dangle after the wait.
Host::Routine CloudEffectController::ShowOrHideAfter(Host::Handle<Host::AnimatedElement> layer, float delay, bool show) {
  co_yield Host::Wait::Seconds(delay);
  // Tested after the wait, since the layer may have been destroyed in the meantime; an unassigned
  // entry is skipped here too.
  if (!layer) co_return;
  if (show) layer->Show();
  else layer->Hide();
}

}  // namespace Velmora::Transition
