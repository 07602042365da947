/*
 * Runs the play state and clock of a particle system and reads its settings from JSON. Awake may
 * call Play, which restarts the clock; Update then advances it until Stop or the end of a
 * non-looping run.
 */
#include "host/render/ParticleSystem.h"

#include <algorithm>

#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
}

// The clock keeps its value, so time() still tells how long the run lasted.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Awake() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime();
  // With a duration of 5, a clock going from 4.99 to 5.01 ends the run; a looping clock grows
  // without wrapping.
  if (!main.loop && time_ >= main.duration) playing_ = false;
}

void ParticleSystem::Describe(ComponentSchema<ParticleSystem>& s) {
  s.Field("main", &ParticleSystem::main);
  s.Field("shape", &ParticleSystem::shape);
  s.Field("noise", &ParticleSystem::noise);
  s.Field("textureSheetAnimation", &ParticleSystem::textureSheetAnimation);
}

void from_json(const nlohmann::json& j, ParticleSystem::MainModule& m) {
  // An absent key keeps the value already in the module.
  m.duration = j.value("duration", m.duration);
  m.loop = j.value("loop", m.loop);
  m.playOnAwake = j.value("playOnAwake", m.playOnAwake);
}

void from_json(const nlohmann::json& j, ParticleSystem::ShapeModule& m) { m.radius = j.value("radius", m.radius); }

void from_json(const nlohmann::json& j, ParticleSystem::NoiseModule& m) {
  m.enabled = j.value("enabled", m.enabled);
  m.positionAmount = j.value("positionAmount", m.positionAmount);
}

void from_json(const nlohmann::json& j, ParticleSystem::TextureSheetAnimationModule& m) {
  m.flipU = std::clamp(j.value("flipU", m.flipU), 0.0f, 1.0f);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::ParticleSystem)
