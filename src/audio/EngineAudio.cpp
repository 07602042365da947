/*
 * Connects the engine templates to the sound manager and music sequencer through function pointers
 * placed in EngineSupport's bindings during static initialisation. InitAudio hands over the
 * ambience and song list, and StartMusic plays the intro and queues further variations by name.
 * The class holds no state; the sequencer's current song decides whether the intro is started
 * again.
 */
#include "audio/EngineAudio.h"

#include "audio/AudioConfig.h"
#include "audio/MusicSequencer.h"
#include "audio/SongVariation.h"
#include "audio/SoundManager.h"
#include "audio/TransitionType.h"
#include "framework/EngineSupport.h"

namespace Velmora {

namespace {
// The engine templates sit below this folder; they reach the music through these.
[[maybe_unused]] const bool engineAudioBound = [] {
  auto& hooks = EngineSupport::Bindings();
  hooks.initAudio = &EngineAudio::InitAudio;
  hooks.startMusic = &EngineAudio::StartMusic;
  return true;
}();
}  // namespace

void EngineAudio::InitAudio(const Audio::AudioConfig& config) {
  // Without a sound manager the ambience is skipped, but the songs are still loaded.
  if (auto* sounds = Audio::SoundManager::Instance()) sounds->SetAmbientPlaylist(config.ambientSoundsPlaylist);
  // The sequencer reads the list in place; the engine's configuration outlives its songs' use.
  Audio::MusicSequencer::Instance().LoadSongs(&config.songsToLoad);
}

void EngineAudio::StartMusic(const Audio::AudioConfig& config) {
  if (!config.initialSong || !config.introVariation) return;
  auto& sequencer = Audio::MusicSequencer::Instance();
  const std::string& song = config.initialSong->songName;
  const std::string& intro = config.introVariation->variationName;
  const auto& current = sequencer.CurrentSong();
  // Both song and variation must match, so the same song in another variation still fades over to
  // the intro.
  if (!current || !(*current == Audio::SongVariation(song, intro)))
    sequencer.PlaySong(song, intro, Audio::TransitionType::FadeOutFadeIn, SongFadeTimeInSeconds, SongFadeTimeInSeconds);
  // Runs even when the intro was already playing, so a new engine's sequence replaces the old
  // queue. An empty sequence leaves queue and sequencer untouched.
  if (!config.initialVariationSequence.empty()) {
    sequencer.ClearQueue();
    for (const auto& variation : config.initialVariationSequence) sequencer.AddSongToQueue(song, variation.variationName);
    sequencer.StartLinearSequencer(config.loop, config.shuffle);
  }
}

void EngineAudio::StopCurrentSong(float fadeOutSeconds) {
  Audio::MusicSequencer::Instance().StopCurrentSong(Audio::TransitionType::FadeOutFadeIn, fadeOutSeconds);
}

}  // namespace Velmora
