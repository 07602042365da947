// One sounding variation of a sound group.
#include "host/audio/PlayingSound.h"

#include <algorithm>

#include "host/audio/AudioLog.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/MusicDucking.h"
#include "host/core/Format.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"

namespace Host {

// Runs one sound from Begin to the destruction of its object. Begin stores the clip and its
// settings, and Update then counts down the start delay, applies a fade and advances the clip
// time, in that order. The output voice only follows: the clip's end is decided here from the
// summed time. Stop and the natural end both clear the playing flag, silence the voice, release
// the ducking and destroy the object.
float PlayingSound::EffectiveVolume() const {
  if (!playing_ || AudioMixer::IsMixerMuted()) return 0;
  return volume_ * AudioMixer::MasterVolume();
}

void PlayingSound::SetLoop(bool loop) {
  loop_ = loop;
  voice_.SetLoop(loop);
  Record(Format("SetLoop {0}", loop));
}

void PlayingSound::SetVolume(float volume) {
  volume = Mathf::Clamp01(volume);
  if (volume == volume_) return;
  volume_ = volume;
  voice_.SetVolume(volume_);
}

void PlayingSound::Stop() {
  if (!playing_) return;
  playing_ = false;
  voice_.Stop();
  Record("Stop");
  ReleaseDucking();
  gameObject()->world().Destroy(gameObject());
}

void PlayingSound::FadeOut(float seconds) {
  if (!playing_) return;
  Record(Format("FadeOut over {0}", seconds));
  if (seconds <= 0) {
    Stop();
    return;
  }
  fadeFrom_ = volume_;
  fadeDuration_ = seconds;
  fadeTime_ = 0;
}

void PlayingSound::Update() {
  if (!playing_) return;
  float dt = Time::unscaledDeltaTime();
  if (delayLeft_ > 0) {
    // With 0.01 s left and a frame of 0.016 s this reaches -0.006, so 0.006 s goes on to the fade
    // and the clip.
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // The part of the frame after the delay counts as played.
    dt = -delayLeft_;
    delayLeft_ = 0;
    StartVoice();
  }
  if (fadeDuration_ > 0) {
    fadeTime_ += dt;
    // Worked out from the volume at the fade's start: from 0.8 over 2 s, 0.5 s in gives 0.6. A
    // SetVolume during the fade is overwritten here.
    volume_ = fadeFrom_ * (1 - Mathf::Clamp01(fadeTime_ / fadeDuration_));
    voice_.SetVolume(volume_);
    if (fadeTime_ >= fadeDuration_ - 1e-4f) {
      Stop();
      return;
    }
  }
  time_ += dt * pitch_;
  if (time_ < duration_ - 1e-4f) return;  // float-summed deltas end a hair short
  if (loop_) {
    // The overshoot carries into the next round, so a loop does not drift. The voice is not
    // restarted, as it was given the loop flag itself.
    time_ = std::max(0.0f, time_ - duration_);
    return;
  }
  playing_ = false;
  voice_.Stop();
  Record("Ended");
  ReleaseDucking();
  gameObject()->world().Destroy(gameObject());
}

void PlayingSound::Begin(std::string group, const AudioClipDefinition& clip, float volume, bool loop, bool atPoint,
                         float pitch, float delay) {
  group_ = std::move(group);
  clip_ = clip.name;
  clipDef_ = clip;
  duration_ = clip.duration;
  volume_ = Mathf::Clamp01(volume);
  // A pitch of 0 or less would never end the clip.
  pitch_ = pitch > 0.01f ? pitch : 0.01f;
  loop_ = loop;
  atPoint_ = atPoint;
  time_ = 0;
  playing_ = true;
  delayLeft_ = delay > 0 ? delay : 0;
  if (delayLeft_ <= 0) StartVoice();
}

void PlayingSound::StartVoice() { voice_.Start(clipDef_, volume_, loop_, pitch_); }

// A sound on an inactive object does not advance, so its output voice holds too.
void PlayingSound::OnEnable() { voice_.SetPaused(false); }
void PlayingSound::OnDisable() { voice_.SetPaused(true); }

void PlayingSound::OnDestroy() { ReleaseDucking(); }

void PlayingSound::ReleaseDucking() {
  // Stop or the natural end may have released already when OnDestroy comes; the flag lets only the
  // first call through.
  if (!ducksMusic_) return;
  ducksMusic_ = false;
  MusicDucking::Release(this);
}

void PlayingSound::Record(const std::string& text) const {
  AudioLog::Record("Sound '" + group_ + "' variation '" + clip_ + "': " + text);
}

}  // namespace Host
