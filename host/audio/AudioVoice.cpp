// The link from one voice of the audio stand-in to the installed output.
#include "host/audio/AudioVoice.h"

#include <algorithm>
#include <vector>

#include "host/audio/AudioMixer.h"
#include "host/audio/MusicDucking.h"
#include "host/math/Mathf.h"

namespace Host {

namespace {
// Every live voice, so a mixer change reaches them all. Voices live on scene objects, which are made
// and destroyed on the main thread only.
std::vector<AudioVoice*>& Live() {
  static std::vector<AudioVoice*> voices;
  return voices;
}
}  // namespace

AudioVoice::AudioVoice(AudioVoiceKind kind) : kind_(kind) { Live().push_back(this); }

AudioVoice::~AudioVoice() {
  Stop();
  std::erase(Live(), this);
}

float AudioVoice::HeardVolume() const {
  if (AudioMixer::IsMixerMuted()) return 0;
  const float master = kind_ == AudioVoiceKind::Playlist ? AudioMixer::PlaylistMasterVolume() * MusicDucking::Factor()
                                                         : AudioMixer::MasterVolume();
  return Mathf::Clamp01(ownVolume_) * master;
}

void AudioVoice::Start(const AudioClipDefinition& clip, float ownVolume, bool loop, float pitch) {
  Stop();
  ownVolume_ = ownVolume;
  paused_ = false;
  AudioOutput* output = AudioOutput::Installed();
  if (!output || !clip.HasSound()) return;
  sentVolume_ = HeardVolume();
  id_ = output->StartVoice(clip, sentVolume_, pitch, loop);
}

void AudioVoice::SetVolume(float ownVolume) {
  ownVolume_ = ownVolume;
  SendVolume();
}

void AudioVoice::SetLoop(bool loop) {
  if (AudioOutput* output = AudioOutput::Installed(); output && IsSounding()) output->SetVoiceLoop(id_, loop);
}

void AudioVoice::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (AudioOutput* output = AudioOutput::Installed(); output && IsSounding()) output->SetVoicePaused(id_, paused);
}

void AudioVoice::Stop() {
  if (!IsSounding()) return;
  if (AudioOutput* output = AudioOutput::Installed()) output->StopVoice(id_);
  id_ = AudioOutput::NoVoice;
}

void AudioVoice::RefreshAll() {
  for (AudioVoice* voice : Live()) voice->SendVolume();
}

void AudioVoice::ForgetAll() {
  for (AudioVoice* voice : Live()) voice->id_ = AudioOutput::NoVoice;
}

void AudioVoice::SendVolume() {
  AudioOutput* output = AudioOutput::Installed();
  if (!output || !IsSounding()) return;
  const float heard = HeardVolume();
  // Fades send a volume every frame; an unchanged one is not sent again.
  if (heard == sentVolume_) return;
  sentVolume_ = heard;
  output->SetVoiceVolume(id_, heard);
}

}  // namespace Host
