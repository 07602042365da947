// The chapter-4 storm's weather: a table of presets (PuzzleRainSettingControls) and the blend from
// one to another over a given time (the sun gradient's brightness, the dark overlay and the rain's
// intensity), and the lightning: at random intervals a lightning sprite flashes, the dark overlay
// lifts for a moment and thunder ("Thunder") follows after the preset's delay.
//
// The level scripts pick presets (0 while 4-1 plays, 1 during the chapter's transition and 4-2, 2
// once 4-2 is solved) and switch `lightningIsActive`; the lightning loop starts once, when the
// component starts, and ends for good the first time it finds the lightning off.
//
// Mended: a preset index outside `rainControls` is clamped into it (an error is logged), and with
// fewer than three lightning sprites a strike of a missing sprite is skipped (one error at start).
#pragma once

#include <vector>

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/rain/RainEffect2D.h"
#include "host/sprites/Sprite.h"
#include "puzzle/levels/PuzzleRainSettingControls.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class PuzzleRainSettings : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<PuzzleRainSettings>& s);

  // The loop picks among the first three.
  static constexpr int StrikeChoices = 3;

  Host::Handle<Host::Sprite> sunGradient;
  Host::Handle<Host::Sprite> blackRect;
  std::vector<Host::Handle<Host::Sprite>> lightningStrikes;
  bool lightningIsActive = false;
  int currentRainSetting = 0;
  std::vector<PuzzleRainSettingControls> rainControls;
  Host::Handle<Host::RainEffect2D> rain;

  // Sets currentRainSetting at once and blends to the preset over transitionTime seconds.
  void RainSetting(int index, float transitionTime);
  void LightningStrike(int index);
  // The preset in use now; none when there are no presets.
  const PuzzleRainSettingControls* CurrentControls() const;
  const std::vector<Host::Vector3>& LightningStrikeScale() const { return lightningStrikeScale; }

  void Start() override;

  Host::Routine RainSettingSequence(int rainControlIndex, float transitionTime);
  Host::Routine LightningStrikeLoop();
  Host::Routine LightningStrikeSequence(int index);

 private:
  int ClampedPreset(int index) const;

  std::vector<Host::Vector3> lightningStrikeScale;
};

}  // namespace Velmora::Puzzle
