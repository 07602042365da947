// One sounding variation of a sound group: made by SoundGroups, it advances in its own Update by the
// unscaled frame delta and removes its object when its clip has ended (never, while it loops) or
// when it is stopped. Callers keep it as a Handle, which reads empty once the sound is gone.
//
// A sound may start after a delay (it is silent and its clip time holds until then) and play at a
// pitch, which shortens or lengthens its clip by that factor (pitch 2: half the length). FadeOut
// ramps its own volume to 0 and then stops it.
#pragma once

#include <string>

#include "host/audio/AudioDefinitions.h"
#include "host/audio/AudioVoice.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

class PlayingSound : public Component {
 public:
  const std::string& soundGroupName() const { return group_; }
  const std::string& variationName() const { return clip_; }
  float volume() const { return volume_; }
  bool loop() const { return loop_; }
  bool isAtPoint() const { return atPoint_; }
  bool IsPlaying() const { return playing_; }
  // Seconds of clip played, in the clip's own time (pitch applied).
  float ClipTime() const { return time_; }
  float pitch() const { return pitch_; }
  // Still waiting for its start delay.
  bool IsDelayed() const { return delayLeft_ > 0; }
  bool IsFadingOut() const { return fadeDuration_ > 0; }
  // Own volume x the master volume, 0 while the mixer is muted.
  float EffectiveVolume() const;

  void SetLoop(bool loop);
  // Own volume (0..1); not recorded in the audio log, as loops that follow a level set it every frame.
  void SetVolume(float volume);
  void Stop();
  // From its present volume to 0 over `seconds` (0 or less: stops at once), then stops.
  void FadeOut(float seconds);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class SoundGroups;
  friend class MusicDucking;
  void Begin(std::string group, const AudioClipDefinition& clip, float volume, bool loop, bool atPoint, float pitch = 1,
             float delay = 0);
  void StartVoice();
  void Record(const std::string& text) const;
  void ReleaseDucking();

  std::string group_;
  std::string clip_;
  float duration_ = 0;
  float time_ = 0;
  float volume_ = 1;
  float pitch_ = 1;
  float delayLeft_ = 0;
  float fadeFrom_ = 0;
  float fadeDuration_ = 0;
  float fadeTime_ = 0;
  AudioClipDefinition clipDef_;
  bool loop_ = false;
  bool atPoint_ = false;
  bool playing_ = false;
  bool ducksMusic_ = false;  // MusicDucking holds the music down until this sound is over
  AudioVoice voice_{AudioVoiceKind::SoundEffect};
};

}  // namespace Host
