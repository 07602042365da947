// The chapter-4 storm's rain: the host's 2D rain with two additions. Its four loops follow the
// player's volume settings (0 when muted, else master x ambient), and it starts one frame late:
// until then its per-frame step is skipped.
//
// Bus: the listener of IAudioSettingsChanged(PlayerSettings*) from wake to destruction.
#pragma once

#include "host/rain/RainEffect2D.h"

namespace Velmora {
struct PlayerSettings;
}

namespace Velmora::Puzzle {

class PuzzleRainEffect : public Host::RainEffect2D {
 public:
  static void Describe(Host::ComponentSchema<PuzzleRainEffect>& s) { DescribeRain(s); }

  bool initialized = false;

  void OnAudioSettingsChanged(PlayerSettings* settings);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Host::Routine StartOneFrameLate();
  bool listening_ = false;
};

}  // namespace Velmora::Puzzle
