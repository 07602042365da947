/*
 * Moves a child particle system along a straight line while changing its emission radius and
 * noise. Awake finds and prepares the system; ActivateEffect places it at the start, plays it and
 * launches the Flight coroutine, which advances it step by step until the timer reaches 1.
 */
#include "effects/PendantParticleController.h"

#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/render/ParticleSystem.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

void PendantParticleController::Awake() {
  particleEffect = Host::Handle<Host::ParticleSystem>(GetComponentInChildren<Host::ParticleSystem>(true));
  Host::ParticleSystem* ps = particleEffect.Get();
  if (!ps) {
    Host::Log::WarningFormat("PendantParticleController on {0} has no particle system.", gameObject()->name);
    return;
  }
  // Stopped here so that the trail stays quiet until ActivateEffect plays it.
  ps->Stop();
  ps->main.duration = duration;
  ps->shape.radius = startWidth;
  ps->noise.positionAmount = startPositionNoise;
}

void PendantParticleController::ActivateEffect(Host::Vector3 startPosition, Host::Vector3 endPosition) {
  Host::ParticleSystem* ps = particleEffect.Get();
  if (!ps) return;
  _startPosition = startPosition;
  _endPosition = endPosition;
  ps->transform().SetPosition(startPosition);
  ps->Play();
  StartCoroutine(Flight());
}

Host::Routine PendantParticleController::Flight() {
  float timer = 0;
  // Both ends are copied into the coroutine, because a later ActivateEffect overwrites the fields
  // and would otherwise bend a flight already under way.
  const Host::Vector3 from = _startPosition;
  const Host::Vector3 to = _endPosition;
  do {
    Host::ParticleSystem* ps = particleEffect.Get();
    // Looked up again after each yield, so the flight ends if the particle system has gone.
    if (!ps) co_return;
    // The timer is the fraction of the flight done: with a duration of 2, a frame of 0.1 s adds
    // 0.05. A duration of zero or less finishes in one step.
    timer += duration > 0 ? Host::Time::deltaTime() / duration : 1.0f;
    ps->transform().SetPosition(Host::Vector3::Lerp(from, to, timer));
    ps->shape.radius = Host::Mathf::Lerp(startWidth, endWidth, timer);
    // Noise holds its start value for four fifths of the flight, then reaches its end value.
    ps->noise.positionAmount = Host::Mathf::Lerp(startPositionNoise, endPositionNoise, timer * 5 - 4);
    co_yield nullptr;
  } while (timer < 1);
}

void PendantParticleController::Describe(Host::ComponentSchema<PendantParticleController>& s) {
  s.Field("duration", &PendantParticleController::duration);
  s.Field("startWidth", &PendantParticleController::startWidth);
  s.Field("endWidth", &PendantParticleController::endWidth);
  s.Field("startPositionNoise", &PendantParticleController::startPositionNoise);
  s.Field("endPositionNoise", &PendantParticleController::endPositionNoise);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::PendantParticleController)
