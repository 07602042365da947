// The one music player.
#include "audio/MusicSequencer.h"

#include <algorithm>

#include "audio/MusicResourceManager.h"
#include "audio/MusicSequencerExtensions.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Statics.h"
#include "host/objects/GameObject.h"

namespace Velmora::Audio {

namespace {
using Ext = MusicSequencerExtensions;
using ControllerCallback = Host::Delegate<void(MusicPlaylistController*)>;

// Below this a stop does not fade: the controller is silenced at once.
constexpr float ShortestFadeOut = 0.001f;

bool IsFadingMark(MusicControllerState s) {
  return s == MusicControllerState::Fading || s == MusicControllerState::FadingOut ||
         s == MusicControllerState::FadingIn;
}
}  // namespace

// The reset callback destroys the sequencer and the next call builds a new one with an empty queue
// and song list, so a reference kept across a reset dangles.
MusicSequencer& MusicSequencer::Instance() {
  static std::unique_ptr<MusicSequencer> instance;
  static Host::StaticReset reset([] { instance.reset(); });
  if (!instance) instance = std::make_unique<MusicSequencer>();
  return *instance;
}

MusicSequencer::MusicSequencer()
    : controllerPool(InitialControllerCount, ControllerTemplatePath),
      loadedSongs(std::make_shared<std::vector<Song>>()),
      alive_(std::make_shared<MusicSequencer*>(this)) {
  // Shuffled passes draw from the game's seedable random source, so a seeded run repeats.
  songShuffleBag.SetRandomGenerator([](int bound) { return Host::Random::Range(0, bound); });
}

MusicSequencer::~MusicSequencer() {
  // Each listener holds a raw pointer to this sequencer, so one left behind would be called on a
  // destroyed object when its playlist ends.
  for (auto* c : controllerPool.ActiveControllers())
    c->playlistEnded.RemoveListener({this, &MusicSequencer::ControllerFinishedPlaying});
}

// ---- Songs ----

void MusicSequencer::LoadSong(const Song* song) {
  if (!song) return;
  for (const auto& s : *loadedSongs)
    if (s == *song) return;
  MusicResourceManager::Instance().LoadSongResource(*song, loadedSongs);
}

void MusicSequencer::LoadSongs(const std::vector<Song>* songs) {
  if (!songs || songs->empty()) return;
  // With A loaded, a request for A and B passes on B alone.
  std::vector<Song> missing;
  for (const auto& song : *songs)
    if (std::find(loadedSongs->begin(), loadedSongs->end(), song) == loadedSongs->end()) missing.push_back(song);
  if (!missing.empty()) MusicResourceManager::Instance().LoadSongResources(missing, loadedSongs);
}

void MusicSequencer::UnloadSong(const Song* song) {
  if (!song) return;
  MusicResourceManager::Instance().UnloadSongResource(*song, *loadedSongs);
}

void MusicSequencer::UnloadSong(const std::vector<Song>* songs) {
  if (!songs || songs->empty()) return;
  MusicResourceManager::Instance().UnloadSongResources(*songs, *loadedSongs);
}

// ---- Playing and stopping ----

void MusicSequencer::PlaySong(const SongVariation& songVariation, const SongTransition& songTransition) {
  Dispatch(songVariation, songTransition);
}

void MusicSequencer::PlaySong(const std::string& songName, const std::string& variationName,
                              const SongTransition& songTransition) {
  Dispatch(SongVariation(songName, variationName), songTransition);
}

void MusicSequencer::PlaySong(const std::string& songName, const std::string& variationName,
                              TransitionType transitionType, float timeOut, float timeIn) {
  Dispatch(SongVariation(songName, variationName), SongTransition(transitionType, timeOut, timeIn));
}

void MusicSequencer::PlaySongImmediatly(const std::string& songName, const std::string& variationName) {
  Dispatch(SongVariation(songName, variationName), std::nullopt);
}

// The PlaySong forms all end here. Without a transition the change is immediate, and with no
// current song the new one starts right away. CrossFade stops the old song and starts the new one
// in the same call, while FadeOutFadeIn only stops the old one and leaves the start to
// SongStopped.
void MusicSequencer::Dispatch(const SongVariation& songVariation, const std::optional<SongTransition>& songTransition) {
  // A request for a song or variation that is not there would otherwise leave nextSong and the
  // transition pending, so the queue waited and fades were refused until the next request. It is
  // refused whole instead: the warning is logged, the pending request dropped and the current song
  // plays on.
  if (!CanStart(songVariation)) {
    nextSong.reset();
    activeSongTransition.reset();
    return;
  }
  // Earlier fades are settled before the new request is stored; their callbacks are dropped, so
  // they cannot complete against the new nextSong.
  CancelAllFades();
  nextSong = songVariation;
  activeSongTransition = songTransition;
  if (!activeSongTransition) {
    ImmediateChange();
  } else if (!currentSong) {
    StartSongVariation(songVariation);
  } else if (activeSongTransition->TransitionType == TransitionType::CrossFade) {
    Host::Log::InfoFormat("Crossfade: {0} and {1}", *currentSong, songVariation);
    // A copy, because a reference into currentSong would dangle once SongStopped resets it.
    const SongVariation old = *currentSong;
    StopSongVariation(old);
    StartSongVariation(songVariation);
  } else {
    const SongVariation old = *currentSong;
    // nextSong stays pending until the last old controller has stopped. With TimeOut 2 and TimeIn
    // 1, the old song fades out over 2 and only then does the new one fade in over 1.
    StopSongVariation(old);
  }
}

bool MusicSequencer::CanStart(const SongVariation& songVariation) const {
  const Song* song = Ext::FindSong(*loadedSongs, songVariation.SongName());
  return song && song->FindVariation(songVariation.VariationName());
}

// Both callers leave activeSongTransition empty. The stop therefore finishes before
// StopSongVariation returns, and SongStopped does not start nextSong itself, so the start has to
// be made here.
void MusicSequencer::ImmediateChange() {
  if (currentSong) {
    const SongVariation old = *currentSong;
    StopSongVariation(old);
  }
  if (nextSong) {
    // SongStarted resets nextSong before it copies its argument into currentSong, so passing
    // *nextSong directly could leave that argument dangling.
    const SongVariation next = *nextSong;
    StartSongVariation(next);
  }
}

void MusicSequencer::StopSong(const SongVariation& songVariation, const SongTransition& songTransition) {
  CancelAllFades();
  activeSongTransition = songTransition;
  // Cleared at once, so CurrentSong() is already empty while the fade-out still runs.
  currentSong.reset();
  StopSongVariation(songVariation);
}

void MusicSequencer::StopSong(const std::string& songName, const std::string& variationName,
                              const SongTransition& songTransition) {
  StopSong(SongVariation(songName, variationName), songTransition);
}

void MusicSequencer::StopSong(const std::string& songName, const std::string& variationName,
                              TransitionType transitionType, float timeOut) {
  StopSong(SongVariation(songName, variationName), SongTransition(transitionType, timeOut, 0));
}

void MusicSequencer::StopSongImmediately(const std::string& songName, const std::string& variationName) {
  CancelAllFades();
  // With no transition, StopSongVariation silences the controllers at once instead of fading them.
  activeSongTransition.reset();
  currentSong.reset();
  StopSongVariation(SongVariation(songName, variationName));
}

void MusicSequencer::StopCurrentSong(TransitionType transitionType, float timeOut) {
  if (!currentSong) return;
  const SongVariation current = *currentSong;
  StopSong(current.SongName(), current.VariationName(), transitionType, timeOut);
}

void MusicSequencer::StopCurrentSongImmediately() {
  if (!currentSong) return;
  // StopSongImmediately resets currentSong before it reads the names, so they are taken from a
  // copy.
  const SongVariation current = *currentSong;
  StopSongImmediately(current.SongName(), current.VariationName());
}

void MusicSequencer::PauseSong(const std::string& songName, const std::string& variationName) {
  for (auto* c : Ext::FindAllSongVariationControllers(controllerPool, SongVariation(songName, variationName)))
    c->PausePlaylist();
}

void MusicSequencer::UnpauseSong(const std::string& songName, const std::string& variationName) {
  for (auto* c : Ext::FindAllSongVariationControllers(controllerPool, SongVariation(songName, variationName)))
    c->UnpausePlaylist();
}

// Changes only the controllers of the current song. The volume member keeps its value, so a song
// started later plays at that volume and not at targetVolume.
void MusicSequencer::FadeCurrentSongToVolume(float targetVolume, float time) {
  if (!currentSong) {
    Host::Log::Info("Not Fading because there is not a song currently playing.");
    return;
  }
  if (activeSongTransition) {
    Host::Log::Info("Not Fading because there is currently a song transition happening.");
    return;
  }
  if (Ext::ActiveFadingCount(controllerPool) > 0) {
    Host::Log::Info("Not Fading because another fade is already in progress.");
    return;
  }
  for (auto* c : Ext::FindAllSongVariationControllers(controllerPool, *currentSong)) {
    // Marked before the fade begins, so that a second request is refused and CancelAllFades can
    // find the controller. Marking afterwards could overwrite the Playing mark if the callback had
    // already run.
    c->SetControllerState(MusicControllerState::Fading);
    c->FadeToVolume(targetVolume, time, ControllerCallback([](MusicPlaylistController* done) {
                      done->SetControllerState(MusicControllerState::Playing);
                    }));
  }
}

// ---- Starting and stopping song variations ----

void MusicSequencer::StartSongVariation(const SongVariation& songVariation) {
  const Song* song = Ext::FindSong(*loadedSongs, songVariation.SongName());
  const Variation* found = song ? song->FindVariation(songVariation.VariationName()) : nullptr;
  if (!found) {
    // Same mend as in the play request: a song that cannot start leaves nothing pending.
    if (nextSong == songVariation) {
      nextSong.reset();
      activeSongTransition.reset();
    }
    return;
  }
  const Variation variation = *found;  // callbacks below may change loadedSongs
  // Counts the playlists that have not yet reported, shared by all callbacks. With three
  // playlists, one of which gets no controller, it drops to 2 at once and SongStarted runs when
  // the other two have reported.
  auto remaining = std::make_shared<int>(static_cast<int>(variation.variationPlaylists.size()));
  // Without playlists no callback would ever come, so the start is reported directly.
  if (*remaining == 0) {
    SongStarted(songVariation);
    return;
  }
  // Fade callbacks run after this method has returned. They own copies of the variation and the
  // counter pointer, and lock() gives null once the sequencer is destroyed.
  std::weak_ptr<MusicSequencer*> alive = alive_;
  auto onePlaying = [alive, remaining, songVariation] {
    auto self = alive.lock();
    if (self && --*remaining == 0) (*self)->SongStarted(songVariation);
  };
  for (const auto& playlist : variation.variationPlaylists) {
    MusicPlaylistController* c = controllerPool.GetPooledObject().Get();
    if (!c) {
      Host::Log::ErrorFormat("No playlist controller for '{0}'; it stays silent.", playlist.variationPlaylistName);
      // A silent playlist still has to count; otherwise the counter would never reach zero and the
      // request would stay pending.
      onePlaying();
      continue;
    }
    c->gameObject()->SetActive(true);
    c->syncGroupNum = 0;
    c->currentSongVariation = songVariation;
    // The listener is removed again before the controller goes back to the pool, whichever way it
    // is stopped, so a controller lent a second time is not subscribed twice.
    c->playlistEnded.AddListener({this, &MusicSequencer::ControllerFinishedPlaying});
    const bool fadeIn = activeSongTransition && activeSongTransition->TimeIn > 0;
    // Silenced before the playlist starts, so nothing is heard at the old volume ahead of the
    // fade-in.
    if (fadeIn) c->SetPlaylistVolume(0);
    if (!c->ChangePlaylist(playlist.variationPlaylistName, false)) {
      // An unknown playlist would hold its controller forever without ever ending.
      c->playlistEnded.RemoveListener({this, &MusicSequencer::ControllerFinishedPlaying});
      DeactivateController(c);
      onePlaying();
      continue;
    }
    c->RestartPlaylist();
    if (!fadeIn) {
      // ToggleMute flips the present setting, so it may be called only when the two differ. This
      // is where the stored mute setting takes effect.
      if (c->isMuted() != muted) c->ToggleMute();
      // The qualified name is needed because the three-argument FadeToVolume in
      // MusicPlaylistController hides the base version.
      c->Host::PlaylistController::FadeToVolume(volume, 0);
      c->SetControllerState(MusicControllerState::Playing);
      onePlaying();
    } else {
      c->SetControllerState(MusicControllerState::FadingIn);
      if (c->isMuted() != muted) c->ToggleMute();
      c->FadeToVolume(volume, activeSongTransition->TimeIn,
                      ControllerCallback([onePlaying](MusicPlaylistController* done) {
                        // Reporting only now means SongStarted waits for the last fade-in, so
                        // currentSong does not name the new song while it is still fading in.
                        done->SetControllerState(MusicControllerState::Playing);
                        onePlaying();
                      }));
    }
  }
}

void MusicSequencer::SongStarted(const SongVariation& songVariation) {
  Host::Log::InfoFormat("{0} has been started", songVariation);
  // Another request may have taken the place of nextSong in the meantime, and that one must stay
  // pending.
  if (nextSong == songVariation) nextSong.reset();
  currentSong = songVariation;
  // While a transition is set, NextSongInQueue and FadeCurrentSongToVolume both refuse to act, so
  // clearing it lets them work again.
  activeSongTransition.reset();
}

void MusicSequencer::StopSongVariation(const SongVariation& songVariation) {
  const auto controllers = Ext::FindAllSongVariationControllers(controllerPool, songVariation);
  // No controller is lent to this song, for instance because its playlists have ended. Reporting
  // the stop directly lets a FadeOutFadeIn request still go on to nextSong.
  if (controllers.empty()) {
    SongStopped(songVariation);
    return;
  }
  auto remaining = std::make_shared<int>(static_cast<int>(controllers.size()));
  std::weak_ptr<MusicSequencer*> alive = alive_;
  auto oneStopped = [alive, remaining, songVariation](MusicPlaylistController* c) {
    auto self = alive.lock();
    if (!self) return;
    c->SetControllerState(MusicControllerState::Stopped);
    (*self)->DeactivateController(c);
    // Counted after the controller has gone back, so when SongStopped starts the next song, all
    // the old song's controllers can be lent again.
    if (--*remaining == 0) (*self)->SongStopped(songVariation);
  };
  for (auto* c : controllers) {
    // Removed before the fade. If the playlist ended during it, ControllerFinishedPlaying would
    // return the controller to the pool and the fade callback would then return it again.
    c->playlistEnded.RemoveListener({this, &MusicSequencer::ControllerFinishedPlaying});
    // A TimeOut of 0 or 0.0005 takes the silent path; 0.001 already fades.
    if (!activeSongTransition || activeSongTransition->TimeOut < ShortestFadeOut) {
      c->SetPlaylistVolume(0);
      oneStopped(c);
    } else {
      c->SetControllerState(MusicControllerState::FadingOut);
      c->FadeToVolume(0, activeSongTransition->TimeOut, ControllerCallback(oneStopped));
    }
  }
}

void MusicSequencer::SongStopped(const SongVariation& songVariation) {
  Host::Log::InfoFormat("{0} has been stoped", songVariation);
  // In a cross-fade with a short fade-in the new song may already be current when the old one
  // stops, so only a match is cleared.
  if (currentSong == songVariation) currentSong.reset();
  if (activeSongTransition && nextSong) {
    if (activeSongTransition->TransitionType == TransitionType::FadeOutFadeIn) {
      // Copied for the same reason as in ImmediateChange. The transition stays set here because
      // StartSongVariation reads TimeIn from it.
      const SongVariation next = *nextSong;
      StartSongVariation(next);
    } else {
      activeSongTransition.reset();
    }
  }
}

// Callers have taken the playlistEnded listener off by now. After ReturnToPool the controller may
// be lent to another song, so it must not be used for the old one any more.
void MusicSequencer::DeactivateController(MusicPlaylistController* controller) {
  controller->StopPlaylist();
  controller->ChangePlaylist(EmptyPlaylist, true);
  controllerPool.ReturnToPool(MusicPlaylistControllerPool::Ref(controller));
}

void MusicSequencer::CancelAllFades() {
  // A snapshot: deactivating one controller must not make the visit skip the next.
  for (auto* c : controllerPool.ActiveControllers()) {
    if (!IsFadingMark(c->ControllerState)) continue;
    c->Host::PlaylistController::FadeToVolume(c->PlaylistVolume(), 0);  // cuts the fade, drops its callback
    if (c->ControllerIsInState(MusicControllerState::FadingOut)) {
      c->SetControllerState(MusicControllerState::Stopped);
      DeactivateController(c);
    } else {
      c->SetControllerState(MusicControllerState::Playing);
    }
  }
}

// ---- The queue ----

void MusicSequencer::ControllerFinishedPlaying(Host::PlaylistController* controller) {
  Host::Log::Info("Entered ControllerFinishedPlaying");
  controller->playlistEnded.RemoveListener({this, &MusicSequencer::ControllerFinishedPlaying});
  if (auto* music = dynamic_cast<MusicPlaylistController*>(controller)) DeactivateController(music);
  // Must come after the controller is returned, so that it is no longer found among the lent ones.
  // A song with two playlists leaves one controller at the first end, and the queue moves on only
  // at the second.
  if (!currentSong || Ext::FindAllSongVariationControllers(controllerPool, *currentSong).empty()) NextSongInQueue();
}

void MusicSequencer::NextSongInQueue() {
  if (!linearSongQueueIsRunning) return;
  if (shuffle && songShuffleBag.IsEmpty()) RefillShuffleBag();
  if (songQueue.empty()) return;
  // Checked before an item is taken, so a transition under way costs the queue no song.
  if (activeSongTransition) return;
  std::optional<SongVariation> item;
  if (shuffle) {
    // Shuffled play draws from the bag and leaves songQueue whole; the bag is refilled from it
    // once empty, and loop is not consulted.
    item = songShuffleBag.GetNextItem();
  } else {
    // From A, B, C this plays A and leaves B, C, or B, C, A when looping.
    item = songQueue.front();
    songQueue.erase(songQueue.begin());
    if (loop) songQueue.push_back(*item);
  }
  CancelAllFades();
  nextSong = *item;
  activeSongTransition.reset();
  ImmediateChange();
}

void MusicSequencer::AddSongToQueue(const std::string& songName, const std::string& variationName) {
  songQueue.emplace_back(songName, variationName);
  // Refilled even when shuffle is off, so the bag already holds the new entry if shuffle is turned
  // on later.
  RefillShuffleBag();
}

void MusicSequencer::ClearQueue() {
  songQueue.clear();
  // The bag holds its own entries, so without this shuffled play could still draw removed songs.
  songShuffleBag.Clear();
}

void MusicSequencer::StartLinearSequencer(bool loopQueue, bool shuffleQueue) {
  loop = loopQueue;
  shuffle = shuffleQueue;
  linearSongQueueIsRunning = true;
  // A song that is already playing is not cut off; the queue takes over when its last controller
  // finishes.
  if (!currentSong) NextSongInQueue();
}

// The current song plays on and the queue keeps its entries; only the step to the next song is
// blocked.
void MusicSequencer::StopLinearSequencer() { linearSongQueueIsRunning = false; }

void MusicSequencer::SetIsShuffling(bool shuffleQueue) {
  shuffle = shuffleQueue;
  RefillShuffleBag();
}

void MusicSequencer::SetIsLooping(bool loopQueue) { loop = loopQueue; }

void MusicSequencer::RefillShuffleBag() { songShuffleBag.FillBag(songQueue); }

// ---- Volume and mute ----

void MusicSequencer::SetVolume(float newVolume) {
  if (newVolume == volume) return;
  // Stored even when no song is playing, because StartSongVariation reads it for the next one.
  volume = newVolume;
  if (!currentSong) return;
  for (auto* c : Ext::FindAllSongVariationControllers(controllerPool, *currentSong)) c->SetPlaylistVolume(volume);
}

void MusicSequencer::SetMuted(bool mute) { muted = mute; }

// With the transition cleared as well, the queue and volume fades are accepted again.
void MusicSequencer::StopAllTransitions() {
  CancelAllFades();
  activeSongTransition.reset();
}

}  // namespace Velmora::Audio
