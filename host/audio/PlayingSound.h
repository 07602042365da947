// One sounding variation of a sound group: made by SoundGroups, it advances in its own Update by the
// unscaled frame delta and removes its object when its clip has ended (never, while it loops) or
// when it is stopped. Callers keep it as a Handle, which reads empty once the sound is gone.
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
  float ClipTime() const { return time_; }
  // Own volume x the master volume, 0 while the mixer is muted.
  float EffectiveVolume() const;

  void SetLoop(bool loop);
  void Stop();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class SoundGroups;
  friend class MusicDucking;
  void Begin(std::string group, const AudioClipDefinition& clip, float volume, bool loop, bool atPoint);
  void Record(const std::string& text) const;
  void ReleaseDucking();

  std::string group_;
  std::string clip_;
  float duration_ = 0;
  float time_ = 0;
  float volume_ = 1;
  bool loop_ = false;
  bool atPoint_ = false;
  bool playing_ = false;
  bool ducksMusic_ = false;  // MusicDucking holds the music down until this sound is over
  AudioVoice voice_{AudioVoiceKind::SoundEffect};
};

}  // namespace Host
