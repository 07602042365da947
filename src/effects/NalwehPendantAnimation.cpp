/*
 * Turns a dialogue action into a particle flight. Awake publishes the handler under a name and
 * OnDestroy withdraws that same name. When the action fires, the handler asks the dispatcher for
 * the pendant and passes both world positions to the trail controller.
 */
#include "effects/NalwehPendantAnimation.h"

#include "effects/PendantParticleController.h"
#include "effects/PulseNalwehPendant.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"
#include "sequencer/CustomActionPublishing.h"

namespace Velmora {

using Custom::DialogueSystem::CustomActionCallback;
using Custom::DialogueSystem::CustomActionParam;

void NalwehPendantAnimation::Awake() {
  Custom::DialogueSystem::PublishCustomAction(this, "pendant-animation", &NalwehPendantAnimation::OnPendantAnimation);
}

void NalwehPendantAnimation::OnDestroy() { Custom::DialogueSystem::WithdrawCustomAction("pendant-animation"); }

void NalwehPendantAnimation::OnPendantAnimation(const std::vector<CustomActionParam*>&) {
  // The pendant registers this request in its Awake and removes it in OnDestroy, so without a
  // living pendant the action ends here with a warning and no flight starts.
  if (!GrandCentralDispatch::IsRequestRegistered<PulseNalwehPendant>()) {
    Host::Log::Warning("pendant-animation: there is no pendant to fly to.");
    return;
  }
  PulseNalwehPendant* pendant = GrandCentralDispatch::Request<PulseNalwehPendant>();
  PendantParticleController* trail = particleController.Get();
  if (!pendant || !trail) return;
  trail->ActivateEffect(transform().position(), pendant->transform().position());
}

void NalwehPendantAnimation::Describe(Host::ComponentSchema<NalwehPendantAnimation>& s) {
  s.Field("particleController", &NalwehPendantAnimation::particleController);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::NalwehPendantAnimation)
