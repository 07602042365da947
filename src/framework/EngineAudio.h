// Where the engines reach the music and ambience: set-up from an engine's audio configuration, its
// music start, and the loading screens' song stop. The audio area installs the real calls; until it
// has, every hook does nothing (an engine without audio behaves the same).
#pragma once

#include <functional>

namespace Velmora {

namespace Audio {
struct AudioConfig;
}

class EngineAudio {
 public:
  struct Hooks {
    std::function<void(const Audio::AudioConfig&)> initAudio;   // ambience playlist and songs to load
    std::function<void(const Audio::AudioConfig&)> startMusic;  // initial song, queue, sequencer
    std::function<void(float fadeOutSeconds)> stopCurrentSong;
  };
  static Hooks& Bindings();

  static void InitAudio(const Audio::AudioConfig& config);
  static void StartMusic(const Audio::AudioConfig& config);
  static void StopCurrentSong(float fadeOutSeconds);
};

}  // namespace Velmora
