// The three story effects the dialogue fires as custom actions: pendant trail, pendant glow, win waves.
#include "effects/NalwehPendantAnimation.h"
#include "effects/PendantParticleController.h"
#include "effects/Puzzle1_1WinEffect.h"
#include "effects/PulseNalwehPendant.h"
#include "effects/WaveEffect.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "sequencer/CustomSequenceActionRegistrar.h"

namespace Velmora {

using Custom::DialogueSystem::CustomActionCallback;
using Custom::DialogueSystem::CustomActionParam;
using Custom::DialogueSystem::CustomSequenceActionRegistrar;

namespace {
// With no registrar instance the action is silently not registered. The callbacks passed in are
// bound to a component's `this`, so the component has to deregister the same name in its
// OnDestroy, or the registrar would keep a callback into a destroyed object.
void RegisterAction(const char* name, CustomActionCallback callback) {
  if (auto* registrar = CustomSequenceActionRegistrar::Instance()) registrar->Register(name, std::move(callback));
}

// The registry may be gone already when the game shuts down.
void DeregisterAction(const char* name) {
  if (!CustomSequenceActionRegistrar::IsNull()) CustomSequenceActionRegistrar::Instance()->Deregister(name);
}
}  // namespace

void NalwehPendantAnimation::Awake() {
  RegisterAction("pendant-animation", {this, &NalwehPendantAnimation::OnPendantAnimation});
}

void NalwehPendantAnimation::OnDestroy() { DeregisterAction("pendant-animation"); }

// Needs a PulseNalwehPendant that has run Awake, since that is where the request is registered.
// Without one it logs a warning; with a missing trail handle it returns silently. The trail runs
// from this object's position to the pendant's, both read when the action fires.
void NalwehPendantAnimation::OnPendantAnimation(const std::vector<CustomActionParam*>&) {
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

void PulseNalwehPendant::Awake() {
  GrandCentralDispatch::RegisterRequest<PulseNalwehPendant>({this, &PulseNalwehPendant::Self});
  RegisterAction("pulse-nalweh-pendant", {this, &PulseNalwehPendant::OnPulse});
}

// Undoes both registrations of Awake with the same method pair and the same action name.
void PulseNalwehPendant::OnDestroy() {
  GrandCentralDispatch::DeregisterRequest<PulseNalwehPendant>({this, &PulseNalwehPendant::Self});
  DeregisterAction("pulse-nalweh-pendant");
}

void PulseNalwehPendant::OnPulse(const std::vector<CustomActionParam*>&) { StartCoroutine(Glow()); }

// Raises the sprite's alpha from 0 to targetAlpha, then lowers it again, in two loops of about one
// second each. Red, green and blue are captured once at the start, so a colour change made
// elsewhere during the glow is overwritten on the next step.
Host::Routine PulseNalwehPendant::Glow() {
  Host::Sprite* sprite = pendant.Get();
  if (!sprite) co_return;
  Host::Color c = sprite->color;
  for (float elapsed = 0; elapsed < 1; elapsed += Host::Time::deltaTime()) {
    // The handle is resolved again after each yield, because the sprite may have been destroyed
    // while the routine was suspended.
    if (!(sprite = pendant.Get())) co_return;
    // The fraction is measured against 0.75 s although the loop runs to 1 s. At 0.375 s it is 0.5,
    // which gives half of targetAlpha; from 0.75 s on it is 1 or more.
    c.a = Host::Mathf::Lerp(0, targetAlpha, elapsed / 0.75f);
    sprite->color = c;
    co_yield nullptr;
  }
  // The second loop counts from zero again, so its first step writes targetAlpha and the fall
  // starts where the rise was heading.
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

void Puzzle1_1WinEffect::Awake() {
  RegisterAction("play-single-wave-effect", {this, &Puzzle1_1WinEffect::PlaySingleWave});
  RegisterAction("play-double-wave-effect", {this, &Puzzle1_1WinEffect::PlayDoubleWave});
}

void Puzzle1_1WinEffect::OnDestroy() {
  DeregisterAction("play-single-wave-effect");
  DeregisterAction("play-double-wave-effect");
}

// The action's parameters are ignored, and an unset wave handle makes this do nothing.
void Puzzle1_1WinEffect::PlaySingleWave(const Params&) {
  if (auto* wave = singleDirectionWave.Get()) wave->StartEffect();
}

void Puzzle1_1WinEffect::PlayDoubleWave(const Params&) { StartCoroutine(DoubleWave()); }

// Starts round 1, waits its configured duration, then starts round 2. A missing first wave does
// not shorten the wait, and the second handle is resolved after it, so a wave destroyed in the
// meantime is skipped.
Host::Routine Puzzle1_1WinEffect::DoubleWave() {
  if (auto* wave = doubleDirectionWaveRound1.Get()) wave->StartEffect();
  co_yield Host::Wait::Seconds(doubleDirectionWaveRound1Duration);
  if (auto* wave = doubleDirectionWaveRound2.Get()) wave->StartEffect();
}

void Puzzle1_1WinEffect::Describe(Host::ComponentSchema<Puzzle1_1WinEffect>& s) {
  s.Field("singleDirectionWave", &Puzzle1_1WinEffect::singleDirectionWave);
  s.Field("doubleDirectionWaveRound1", &Puzzle1_1WinEffect::doubleDirectionWaveRound1);
  s.Field("doubleDirectionWaveRound2", &Puzzle1_1WinEffect::doubleDirectionWaveRound2);
  s.Field("doubleDirectionWaveRound1Duration", &Puzzle1_1WinEffect::doubleDirectionWaveRound1Duration);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::NalwehPendantAnimation)
HOST_REGISTER_COMPONENT(Velmora::PulseNalwehPendant)
HOST_REGISTER_COMPONENT(Velmora::Puzzle1_1WinEffect)
