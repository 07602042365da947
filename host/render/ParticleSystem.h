// A particle emitter as the game drives it: play and stop, run time, emission radius, noise and the
// texture sheet's horizontal flip.
//
// No particles are simulated here; the model keeps what game code sets and reads, and the window
// front end draws from it. A non-looping system stops by itself once its duration has passed.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5;  // seconds
    bool loop = true;
    bool playOnAwake = true;
  };
  struct ShapeModule {
    float radius = 1;  // world units
  };
  struct NoiseModule {
    bool enabled = false;
    float positionAmount = 1;
  };
  struct TextureSheetAnimationModule {
    float flipU = 0;  // share of particles drawn mirrored horizontally, 0 to 1; 0: none
  };

  MainModule main;
  ShapeModule shape;
  NoiseModule noise;
  TextureSheetAnimationModule textureSheetAnimation;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the last Play.
  float time() const { return time_; }

  void Awake() override;
  void Update() override;

  static void Describe(ComponentSchema<ParticleSystem>& s);

 private:
  bool playing_ = false;
  float time_ = 0;
};

// Scene data: "main": {"duration", "loop", "playOnAwake"}, "shape": {"radius"}, "noise": {"enabled", "positionAmount"},
// "textureSheetAnimation": {"flipU"}.
void from_json(const nlohmann::json& j, ParticleSystem::MainModule& m);
void from_json(const nlohmann::json& j, ParticleSystem::ShapeModule& m);
void from_json(const nlohmann::json& j, ParticleSystem::NoiseModule& m);
void from_json(const nlohmann::json& j, ParticleSystem::TextureSheetAnimationModule& m);

}  // namespace Host
