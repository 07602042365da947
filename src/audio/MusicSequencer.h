// The one music player: plays song variations on pooled playlist controllers, changes songs with
// cross-fades or fade-out-then-fade-in, runs a queue (in order, repeated or shuffled), fades the
// current song on request and applies the player's music volume and mute.
//
// A plain object made on first access of Instance (a world must exist then: its five controllers
// are made at once) and kept for the run. Fades complete through the controllers' fade callbacks and
// songs end through their playlist-ended events, so everything happens inside the frame loop.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/MusicPlaylistControllerPool.h"
#include "audio/Song.h"
#include "audio/SongTransition.h"
#include "audio/SongVariation.h"
#include "framework/ShuffleBag.h"

namespace Host {
class PlaylistController;
}

namespace Velmora::Audio {

class MusicSequencer {
 public:
  static constexpr const char* ControllerTemplatePath = "Audio/Templates/MusicPlaylistController";
  static constexpr int InitialControllerCount = 5;
  static constexpr const char* EmptyPlaylist = "Empty";

  static MusicSequencer& Instance();

  MusicSequencer();
  ~MusicSequencer();
  MusicSequencer(const MusicSequencer&) = delete;
  MusicSequencer& operator=(const MusicSequencer&) = delete;

  // Queries.
  const std::optional<SongVariation>& CurrentSong() const { return currentSong; }
  const std::optional<SongVariation>& NextSong() const { return nextSong; }
  const std::optional<SongTransition>& ActiveSongTransition() const { return activeSongTransition; }
  const std::vector<Song>& LoadedSongs() const { return *loadedSongs; }
  const std::vector<SongVariation>& SongQueue() const { return songQueue; }
  bool IsLinearSequencerRunning() const { return linearSongQueueIsRunning; }
  float Volume() const { return volume; }
  bool IsMuted() const { return muted; }
  const MusicPlaylistControllerPool& ControllerPool() const { return controllerPool; }

  // Songs.
  void LoadSong(const Song* song);
  void LoadSongs(const std::vector<Song>* songs);
  void UnloadSong(const Song* song);
  void UnloadSong(const std::vector<Song>* songs);

  // Playing and stopping.
  void PlaySong(const SongVariation& songVariation, const SongTransition& songTransition);
  void PlaySong(const std::string& songName, const std::string& variationName, const SongTransition& songTransition);
  void PlaySong(const std::string& songName, const std::string& variationName, TransitionType transitionType,
                float timeOut, float timeIn);
  void PlaySongImmediatly(const std::string& songName, const std::string& variationName);
  void StopSong(const SongVariation& songVariation, const SongTransition& songTransition);
  void StopSong(const std::string& songName, const std::string& variationName, const SongTransition& songTransition);
  void StopSong(const std::string& songName, const std::string& variationName, TransitionType transitionType,
                float timeOut);
  void StopSongImmediately(const std::string& songName, const std::string& variationName);
  void StopCurrentSong(TransitionType transitionType, float timeOut);
  void StopCurrentSongImmediately();
  void PauseSong(const std::string& songName, const std::string& variationName);
  void UnpauseSong(const std::string& songName, const std::string& variationName);
  void FadeCurrentSongToVolume(float targetVolume, float time);

  // The queue.
  void AddSongToQueue(const std::string& songName, const std::string& variationName);
  void ClearQueue();
  void StartLinearSequencer(bool loop, bool shuffle);
  void StopLinearSequencer();
  void SetIsShuffling(bool shuffle);
  void SetIsLooping(bool loop);

  // Volume and mute (mute reaches only songs that start later).
  void SetVolume(float newVolume);
  void SetMuted(bool muted);
  void StopAllTransitions();

 private:
  void Dispatch(const SongVariation& songVariation, const std::optional<SongTransition>& songTransition);
  bool CanStart(const SongVariation& songVariation) const;
  void ImmediateChange();
  void StartSongVariation(const SongVariation& songVariation);
  void StopSongVariation(const SongVariation& songVariation);
  void SongStarted(const SongVariation& songVariation);
  void SongStopped(const SongVariation& songVariation);
  void DeactivateController(MusicPlaylistController* controller);
  void CancelAllFades();
  void ControllerFinishedPlaying(Host::PlaylistController* controller);
  void NextSongInQueue();
  void RefillShuffleBag();

  MusicPlaylistControllerPool controllerPool;
  // Shared with the resource loader, whose routines add songs once their objects exist.
  std::shared_ptr<std::vector<Song>> loadedSongs;
  std::optional<SongVariation> currentSong;
  std::optional<SongVariation> nextSong;
  std::optional<SongTransition> activeSongTransition;
  std::vector<SongVariation> songQueue;
  ShuffleBag<SongVariation> songShuffleBag;
  bool linearSongQueueIsRunning = false;
  bool loop = false;
  bool shuffle = false;
  float volume = 1.0f;
  bool muted = false;
  // Lets fade callbacks that outlive the sequencer (a test resetting it) do nothing.
  std::shared_ptr<MusicSequencer*> alive_;
};

}  // namespace Velmora::Audio
