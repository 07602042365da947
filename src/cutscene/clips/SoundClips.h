// The sound clips: sound effects by name on the sound manager, the ambience's volume, and the
// sound-effect icons.
//
// Scene fields (after "startTime" and "duration"):
//   PlaySoundEffectClip         "soundEffect", "volumePercentage" (1), "atPoint" (true), "point", "loop"; 0.5 s
//   FadeAmbientSoundsClip       "targetVolume", "time" (seconds)
//   DisplaySoundEffectIconClip  "soundEffectIconType", "position" (world), "animationType", "xFlip", "yFlip",
//                               "loop"; 0.5 s
#pragma once

#include <string>

#include "audio/SoundEffectIconAnimationType.h"
#include "audio/SoundEffectIconType.h"
#include "host/math/Vector.h"
#include "host/timeline/TimelineClip.h"

namespace Velmora::CutsceneClips {

// Nothing without a sound manager (none is made for it). The exit stops the sound, which the
// manager does only for one started looping: a one-shot plays on to its end.
class PlaySoundEffectClip : public Host::TimelineClip {
 public:
  PlaySoundEffectClip() { duration = 0.5f; }
  static void Describe(Host::ComponentSchema<PlaySoundEffectClip>& s);

  std::string soundEffect;
  float volumePercentage = 1;
  bool atPoint = true;
  Host::Vector3 point{};
  bool loop = false;

  void OnEnter() override;
  void OnExit() override;
};

class FadeAmbientSoundsClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<FadeAmbientSoundsClip>& s);

  float targetVolume = 0;
  float time = 0;

  void OnEnter() override;
};

// Nothing while no icon controller answers on the bus.
class DisplaySoundEffectIconClip : public Host::TimelineClip {
 public:
  DisplaySoundEffectIconClip() { duration = 0.5f; }
  static void Describe(Host::ComponentSchema<DisplaySoundEffectIconClip>& s);

  Audio::SoundEffectIconType soundEffectIconType = Audio::SoundEffectIconType::Shock;
  Host::Vector3 position{};
  Audio::SoundEffectIconAnimationType animationType = Audio::SoundEffectIconAnimationType::Shake;
  bool xFlip = false;
  bool yFlip = false;
  bool loop = false;

  void OnEnter() override;
  void OnExit() override;
};

}  // namespace Velmora::CutsceneClips
