// One sounding variation of a sound group.
#include "host/audio/PlayingSound.h"

#include <algorithm>

#include "host/audio/AudioLog.h"
#include "host/audio/AudioMixer.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"

namespace Host {

float PlayingSound::EffectiveVolume() const {
  if (!playing_ || AudioMixer::IsMixerMuted()) return 0;
  return volume_ * AudioMixer::MasterVolume();
}

void PlayingSound::SetLoop(bool loop) {
  loop_ = loop;
  Record(Format("SetLoop {0}", loop));
}

void PlayingSound::Stop() {
  if (!playing_) return;
  playing_ = false;
  Record("Stop");
  gameObject()->world().Destroy(gameObject());
}

void PlayingSound::Update() {
  if (!playing_) return;
  time_ += Time::unscaledDeltaTime();
  if (time_ < duration_ - 1e-4f) return;  // float-summed deltas end a hair short
  if (loop_) {
    time_ = std::max(0.0f, time_ - duration_);
    return;
  }
  playing_ = false;
  Record("Ended");
  gameObject()->world().Destroy(gameObject());
}

void PlayingSound::Begin(std::string group, std::string clip, float duration, float volume, bool atPoint) {
  group_ = std::move(group);
  clip_ = std::move(clip);
  duration_ = duration;
  volume_ = Mathf::Clamp01(volume);
  atPoint_ = atPoint;
  time_ = 0;
  playing_ = true;
}

void PlayingSound::Record(const std::string& text) const {
  AudioLog::Record("Sound '" + group_ + "' variation '" + clip_ + "': " + text);
}

}  // namespace Host
