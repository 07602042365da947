// Our stand-in for a 2D rain effect: falling streaks over the main camera's view and four looping
// sounds (light, medium and heavy rain, wind) whose loudness follows the rain's intensity.
//
// `rainIntensity` runs from 0 (dry) to 1 (downpour); other components set it. With `wind` on, the
// streaks slant by `windSlant` and the wind loop sounds. The streaks are one discrete VectorLine on
// a child object, drawn among the world's renderers (no art needed); up to `maxStreaks` fall at
// full intensity. Each sound's heard volume is its master volume x its share of the intensity:
// light rain peaks at 0.25, medium at 0.5, heavy from 0.75 on (see LoudnessOf).
//
// Start builds the streak line and starts the four loops; Update moves the streaks and sets the
// loops' volumes. Derived components may delay either (they are virtual).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/audio/PlayingSound.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/render/VectorLine.h"

namespace Host {

template <class T>
class ComponentSchema;

enum class RainSound { LightRain = 0, MediumRain = 1, HeavyRain = 2, Wind = 3 };

class RainEffect2D : public Component {
 public:
  static void Describe(ComponentSchema<RainEffect2D>& s);
  template <class T>
  static void DescribeRain(ComponentSchema<T>& s);

  float rainIntensity = 0.5f;
  bool wind = true;
  float windSlant = 0.25f;        // sideways world units per unit of fall
  int maxStreaks = 220;
  float streakLength = 0.45f;     // world units
  float fallSpeed = 14;           // world units per second
  float streakWidth = 1.5f;       // screen pixels
  Color streakColor{0.75f, 0.82f, 0.95f, 0.45f};
  std::string sortingLayer = "Default";
  int sortingOrder = 500;
  // The four loops' sound groups, in RainSound order; an empty name plays nothing.
  std::array<std::string, 4> soundGroups{"Rain Light", "Rain Medium", "Rain Heavy", "Wind"};
  // Master volume of each loop (0..1), in RainSound order.
  std::array<float, 4> masterVolumes{1, 1, 1, 1};

  // The share of the intensity a loop sounds at (0..1).
  static float LoudnessOf(RainSound sound, float intensity, bool wind);
  float HeardVolumeOf(RainSound sound) const { return masterVolumes[static_cast<int>(sound)] * LoudnessOf(sound, rainIntensity, wind); }
  PlayingSound* Loop(RainSound sound) const { return loops_[static_cast<int>(sound)].Get(); }
  int VisibleStreaks() const;
  bool IsRaining() const { return started_; }

  void SetMasterVolume(RainSound sound, float volume);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // One step of the rain: streaks and loop volumes.
  void StepRain(float dt);

 private:
  struct Drop {
    Vector2 offset;  // from the view's top left, world units
    float speed = 1;
  };
  void ApplyVolumes();
  // At least count drops, each new one at a random place and speed.
  void GrowDrops(std::size_t count);

  std::vector<Drop> drops_;
  Handle<VectorLine> line_;
  std::array<Handle<PlayingSound>, 4> loops_;
  bool started_ = false;
};

}  // namespace Host

#include "host/scenes/ComponentRegistry.h"

namespace Host {

template <class T>
void RainEffect2D::DescribeRain(ComponentSchema<T>& s) {
  s.Field("rainIntensity", static_cast<float T::*>(&RainEffect2D::rainIntensity));
  s.Field("wind", static_cast<bool T::*>(&RainEffect2D::wind));
  s.Field("windSlant", static_cast<float T::*>(&RainEffect2D::windSlant));
  s.Field("maxStreaks", static_cast<int T::*>(&RainEffect2D::maxStreaks));
  s.Field("streakLength", static_cast<float T::*>(&RainEffect2D::streakLength));
  s.Field("fallSpeed", static_cast<float T::*>(&RainEffect2D::fallSpeed));
  s.Field("streakWidth", static_cast<float T::*>(&RainEffect2D::streakWidth));
  s.Field("streakColor", static_cast<Color T::*>(&RainEffect2D::streakColor));
  s.Field("sortingLayer", static_cast<std::string T::*>(&RainEffect2D::sortingLayer));
  s.Field("sortingOrder", static_cast<int T::*>(&RainEffect2D::sortingOrder));
  s.Field("soundGroups", static_cast<std::array<std::string, 4> T::*>(&RainEffect2D::soundGroups));
  s.Field("masterVolumes", static_cast<std::array<float, 4> T::*>(&RainEffect2D::masterVolumes));
}

}  // namespace Host
