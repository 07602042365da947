// Where the engines reach the music and ambience: set-up from an engine's audio configuration, its
// music start, and the loading screens' song stop.
#pragma once

namespace Velmora {

namespace Audio {
struct AudioConfig;
}

class EngineAudio {
 public:
  static constexpr float SongFadeTimeInSeconds = 1.0f;

  // The ambient playlist to the sound manager, the songs to load to the music sequencer.
  static void InitAudio(const Audio::AudioConfig& config);
  // The initial song's intro (unless exactly that already plays, so music runs on across engines
  // that share it), then the variation queue and the linear sequencer when a sequence is set.
  // Nothing at all without an initial song and intro variation.
  static void StartMusic(const Audio::AudioConfig& config);
  static void StopCurrentSong(float fadeOutSeconds);
};

}  // namespace Velmora
