/*
 * Raises and lowers a sprite's alpha when the dialogue action fires, and lets other code find this
 * component through the dispatcher. Awake registers the request and publishes the action,
 * OnDestroy undoes both, and the action's handler runs Glow as a coroutine.
 */
#include "effects/PulseNalwehPendant.h"

#include "framework/GrandCentralDispatch.h"
#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "sequencer/CustomActionPublishing.h"

namespace Velmora {

using Custom::DialogueSystem::CustomActionCallback;
using Custom::DialogueSystem::CustomActionParam;

void PulseNalwehPendant::Awake() {
  GrandCentralDispatch::RegisterRequest<PulseNalwehPendant>({this, &PulseNalwehPendant::Self});
  Custom::DialogueSystem::PublishCustomAction(this, "pulse-nalweh-pendant", &PulseNalwehPendant::OnPulse);
}

void PulseNalwehPendant::OnDestroy() {
  GrandCentralDispatch::DeregisterRequest<PulseNalwehPendant>({this, &PulseNalwehPendant::Self});
  Custom::DialogueSystem::WithdrawCustomAction("pulse-nalweh-pendant");
}

void PulseNalwehPendant::OnPulse(const std::vector<CustomActionParam*>&) { StartCoroutine(Glow()); }

Host::Routine PulseNalwehPendant::Glow() {
  Host::Sprite* sprite = pendant.Get();
  if (!sprite) co_return;
  // The colour is copied once, so red, green and blue keep their values from the start of the
  // pulse while the alpha is rewritten on each step.
  Host::Color c = sprite->color;
  for (float elapsed = 0; elapsed < 1; elapsed += Host::Time::deltaTime()) {
    if (!(sprite = pendant.Get())) co_return;
    // The factor is 0.5 after 0.375 s and reaches 1 at 0.75 s; the last quarter second of the loop
    // holds the glow.
    c.a = Host::Mathf::Lerp(0, targetAlpha, elapsed / 0.75f);
    sprite->color = c;
    co_yield nullptr;
  }
  for (float elapsed = 0; elapsed < 1; elapsed += Host::Time::deltaTime()) {
    if (!(sprite = pendant.Get())) co_return;
    c.a = Host::Mathf::Lerp(targetAlpha, 0, elapsed / 0.75f);
    sprite->color = c;
    co_yield nullptr;
  }
}

void PulseNalwehPendant::Describe(Host::ComponentSchema<PulseNalwehPendant>& s) {
  s.Field("pendant", &PulseNalwehPendant::pendant);
  s.Field("targetAlpha", &PulseNalwehPendant::targetAlpha);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::PulseNalwehPendant)
