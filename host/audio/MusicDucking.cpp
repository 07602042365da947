// Ducking of the music under a sound group's variation.
#include "host/audio/MusicDucking.h"

#include <algorithm>
#include <vector>

#include "host/audio/AudioLog.h"
#include "host/audio/AudioVoice.h"
#include "host/core/Statics.h"
#include "host/math/Mathf.h"

namespace Host {

namespace {
// Keeps one shared list of the sounds that hold the music down and answers with the lowest of
// their volumes. DuckFor adds or updates an entry and PlayingSound gives it back through Release
// when it ends, stops or is destroyed. Both then refresh the live voices, because a playlist voice
// reads Factor only while it works out its heard volume.
struct Ducker {
  const PlayingSound* sound;
  float volume;
};
std::vector<Ducker>& Duckers() {
  static std::vector<Ducker> duckers;
  static StaticReset reset([] { duckers.clear(); });
  return duckers;
}
}  // namespace

void MusicDucking::DuckFor(const Handle<PlayingSound>& sound, float duckedVolume) {
  PlayingSound* playing = sound.Get();
  if (!playing || !playing->IsPlaying()) return;
  const float volume = Mathf::Clamp01(duckedVolume);
  auto& duckers = Duckers();
  const auto known = std::find_if(duckers.begin(), duckers.end(), [&](const Ducker& d) { return d.sound == playing; });
  if (known != duckers.end()) known->volume = volume;
  else duckers.push_back({playing, volume});
  // Without this flag the sound would skip Release when it ends, and its entry would keep the
  // music low.
  playing->ducksMusic_ = true;
  AudioLog::RecordFormat("MusicDucking: music to {0} under '{1}' variation '{2}'", volume, playing->soundGroupName(),
                         playing->variationName());
  AudioVoice::RefreshAll();
}

float MusicDucking::Factor() {
  float factor = FullVolume;
  for (const Ducker& d : Duckers()) factor = std::min(factor, d.volume);
  return factor;
}

void MusicDucking::Release(const PlayingSound* sound) {
  auto& duckers = Duckers();
  const auto before = duckers.size();
  std::erase_if(duckers, [&](const Ducker& d) { return d.sound == sound; });
  if (duckers.size() == before) return;
  if (duckers.empty()) AudioLog::Record("MusicDucking: music back to full volume");
  AudioVoice::RefreshAll();
}

}  // namespace Host
