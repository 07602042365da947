// Mixes the voices of an audio output into stereo sample blocks.
#include "host/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace Host {

// Each voice reads its shared sample data at its own position and adds into the caller's block,
// and the summed block goes through SoftClip at the end. The control calls only set fields on a
// voice found by id; Mix acts on them at its next run, moves volumes towards their targets and
// removes voices marked done. An id whose voice has ended finds nothing, so late calls do nothing.
VoiceMixer::VoiceMixer(int sampleRate)
    : sampleRate_(sampleRate), rampStep_(1.0f / std::max(1.0f, RampSeconds * static_cast<float>(sampleRate))) {
  voices_.reserve(64);
}

std::size_t VoiceMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

AudioOutput::VoiceId VoiceMixer::Add(Samples samples, float volume, float pitch, bool loop) {
  // Less than one whole stereo frame is refused, so Mix can count on a length of at least 1 when
  // it indexes and wraps.
  if (!samples || samples->size() < Channels) return AudioOutput::NoVoice;
  std::lock_guard lock(mutex_);
  Voice voice;
  voice.id = nextId_++;
  // When the counter comes round to NoVoice it skips to 1, so a real voice never gets the id that
  // means none.
  if (nextId_ == AudioOutput::NoVoice) nextId_ = 1;
  voice.samples = std::move(samples);
  // Zero, negative, NaN or infinite pitch plays at 1; the read position must only move forwards by
  // a finite step.
  voice.pitch = pitch > 0 && std::isfinite(pitch) ? pitch : 1;
  voice.volume = voice.target = std::clamp(volume, 0.0f, 1.0f);
  voice.loop = loop;
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void VoiceMixer::SetVolume(AudioOutput::VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  // A stopping voice ignores new volumes, otherwise its fade would turn round and it would never
  // reach zero.
  if (Voice* v = Find(voice); v && !v->stopping) v->target = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::SetLoop(AudioOutput::VoiceId voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->loop = loop;
}

void VoiceMixer::SetPaused(AudioOutput::VoiceId voice, bool paused) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) v->paused = paused;
}

void VoiceMixer::Stop(AudioOutput::VoiceId voice) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(voice)) {
    v->stopping = true;
    v->target = 0;
    // A paused voice is not heard, so it can go at once.
    if (v->paused) v->done = true;
  }
}

void VoiceMixer::StopAll() {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    v.stopping = true;
    v.target = 0;
  }
}

void VoiceMixer::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * Channels, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.paused || v.done) continue;
    const std::vector<float>& data = *v.samples;
    const std::size_t length = data.size() / Channels;
    for (int i = 0; i < frames; ++i) {
      // Moves by one step per frame without overshooting: at 48000 Hz a step is 1/240, so a full
      // swing takes 240 frames.
      if (v.volume != v.target)
        v.volume = v.volume < v.target ? std::min(v.target, v.volume + rampStep_) : std::max(v.target, v.volume - rampStep_);
      if (v.stopping && v.volume <= 0) {
        v.done = true;
        break;
      }
      // Linear interpolation between neighbouring frames (pitch other than 1 lands between them).
      const auto index = static_cast<std::size_t>(v.position);
      const float fraction = static_cast<float>(v.position - static_cast<double>(index));
      // Past the last frame a loop blends into frame 0, keeping the seam smooth; a one-shot blends
      // the last frame with itself.
      const std::size_t next = index + 1 < length ? index + 1 : (v.loop ? 0 : index);
      for (int c = 0; c < Channels; ++c) {
        const float a = data[index * Channels + c];
        const float b = data[next * Channels + c];
        out[i * Channels + c] += (a + (b - a) * fraction) * v.volume;
      }
      v.position += v.pitch;
      if (v.position >= static_cast<double>(length)) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        // Keeps the overshoot so the loop stays in time: length 100, position 99.5 and pitch 3
        // give 102.5, which wraps to 2.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
  for (int i = 0; i < frames * Channels; ++i) out[i] = SoftClip(out[i]);
}

float VoiceMixer::SoftClip(float sample) {
  constexpr float Knee = 0.8f;
  const float magnitude = std::fabs(sample);
  // The negated test also catches NaN, which becomes silence. Above the knee, 1.2 gives 0.8 + 0.2
  // * tanh(2), about 0.993.
  if (!(magnitude > Knee)) return std::isnan(sample) ? 0.0f : sample;
  const float bent = Knee + (1 - Knee) * std::tanh((magnitude - Knee) / (1 - Knee));
  return std::copysign(bent, sample);
}

VoiceMixer::Voice* VoiceMixer::Find(AudioOutput::VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice && !v.done) return &v;
  return nullptr;
}

}  // namespace Host
