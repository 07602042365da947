// One sounding variation of a sound group.
#include "host/audio/PlayingSound.h"

#include <algorithm>

#include "host/audio/AudioLog.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/MusicDucking.h"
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
  voice_.SetLoop(loop);
  Record(Format("SetLoop {0}", loop));
}

void PlayingSound::Stop() {
  if (!playing_) return;
  playing_ = false;
  voice_.Stop();
  Record("Stop");
  ReleaseDucking();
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
  voice_.Stop();
  Record("Ended");
  ReleaseDucking();
  gameObject()->world().Destroy(gameObject());
}

void PlayingSound::Begin(std::string group, const AudioClipDefinition& clip, float volume, bool loop, bool atPoint) {
  group_ = std::move(group);
  clip_ = clip.name;
  duration_ = clip.duration;
  volume_ = Mathf::Clamp01(volume);
  loop_ = loop;
  atPoint_ = atPoint;
  time_ = 0;
  playing_ = true;
  voice_.Start(clip, volume_, loop_);
}

// A sound on an inactive object does not advance, so its output voice holds too.
void PlayingSound::OnEnable() { voice_.SetPaused(false); }
void PlayingSound::OnDisable() { voice_.SetPaused(true); }

void PlayingSound::OnDestroy() { ReleaseDucking(); }

void PlayingSound::ReleaseDucking() {
  if (!ducksMusic_) return;
  ducksMusic_ = false;
  MusicDucking::Release(this);
}

void PlayingSound::Record(const std::string& text) const {
  AudioLog::Record("Sound '" + group_ + "' variation '" + clip_ + "': " + text);
}

}  // namespace Host
