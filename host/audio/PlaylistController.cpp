// One playlist at a time on a scene object.
#include "host/audio/PlaylistController.h"

#include <algorithm>

#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/MusicDucking.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"

// Plays a playlist by keeping its own clock and telling one output voice what to do. Changing or
// restarting a playlist resets the clip index and time and starts the voice; Update then moves the
// fade first and the clips second, starting the voice again at each clip change. Volume, mute and
// fades meet in SendVolume, so the voice gets 0 while muted and the stored volume otherwise.
// Pausing holds the clips but not a running fade.
HOST_REGISTER_COMPONENT(Host::PlaylistController)

namespace Host {

namespace {
// Frame deltas summed in floats fall a hair short of whole seconds; a fade or clip that is this
// close to its end counts as ended, so it ends on the frame a seconds wait of the same length does.
constexpr float EndTolerance = 1e-4f;
}  // namespace

void PlaylistController::Describe(ComponentSchema<PlaylistController>& s) {
  s.Field("startPlaylistName", &PlaylistController::startPlaylistName)
      .Field("startPlaylistOnAwake", &PlaylistController::startPlaylistOnAwake)
      .Field("isAutoAdvance", &PlaylistController::isAutoAdvance)
      .Field("loopPlaylist", &PlaylistController::loopPlaylist)
      .Field("syncGroupNum", &PlaylistController::syncGroupNum)
      .Field("initialVolume", &PlaylistController::initialVolume);
}

// Returns a reference, so the empty case needs a string that outlives the call.
const std::string& PlaylistController::CurrentPlaylistName() const {
  static const std::string none;
  return playlist_ ? playlist_->playlistName : none;
}

std::string PlaylistController::CurrentClipName() const {
  if (!playing_ || !playlist_ || clipIndex_ >= playlist_->clips.size()) return {};
  return playlist_->clips[clipIndex_].name;
}

float PlaylistController::EffectiveVolume() const {
  if (muted_ || AudioMixer::IsMixerMuted()) return 0;
  return volume_ * AudioMixer::PlaylistMasterVolume() * MusicDucking::Factor();
}

bool PlaylistController::ChangePlaylist(const std::string& playlistName, bool playFirstClip) {
  // Looked up before any state changes, so an unknown name leaves the present clip playing.
  auto found = AudioCatalogue::FindPlaylist(playlistName);
  if (!found) {
    Log::ErrorFormat("Playlist '{0}' is not in the audio catalogue; controller '{1}' keeps its playlist.",
                     playlistName, gameObject()->name);
    Record(Format("ChangePlaylist '{0}' refused (unknown)", playlistName));
    return false;
  }
  playlist_ = std::move(*found);
  clipIndex_ = 0;
  clipTime_ = 0;
  paused_ = false;
  // An empty playlist becomes current but does not play; StartClipVoice then silences the clip of
  // the old one.
  playing_ = playFirstClip && !playlist_->clips.empty();
  Record(Format("ChangePlaylist '{0}'{1}", playlistName, playFirstClip ? " and play" : ""));
  StartClipVoice();
  return true;
}

void PlaylistController::RestartPlaylist() {
  Record("RestartPlaylist");
  if (!playlist_) return;
  clipIndex_ = 0;
  clipTime_ = 0;
  paused_ = false;
  playing_ = !playlist_->clips.empty();
  StartClipVoice();
}

void PlaylistController::StopPlaylist() {
  Record("StopPlaylist");
  voice_.Stop();
  playing_ = false;
  paused_ = false;
  clipIndex_ = 0;
  clipTime_ = 0;
}

void PlaylistController::PausePlaylist() {
  Record("PausePlaylist");
  // With nothing playing no pause is stored, so a playlist started later is not held by it.
  if (playing_) paused_ = true;
  voice_.SetPaused(paused_ || !isActiveAndEnabled());
}

void PlaylistController::UnpausePlaylist() {
  Record("UnpausePlaylist");
  paused_ = false;
  // Resuming on an inactive or disabled controller keeps the voice held; OnEnable lets it go
  // later.
  voice_.SetPaused(!isActiveAndEnabled());
}

void PlaylistController::SetPlaylistVolume(float volume) {
  volume_ = Mathf::Clamp01(volume);
  Record(Format("SetPlaylistVolume {0}", volume_));
  SendVolume();
}

void PlaylistController::FadeToVolume(float targetVolume, float seconds, Action completed) {
  targetVolume = Mathf::Clamp01(targetVolume);
  Record(Format("FadeToVolume {0} over {1}{2}", targetVolume, seconds, completed ? " with callback" : ""));
  fade_.reset();  // a running fade and its callback are dropped
  // Written as a negation so that a NaN length also sets the volume at once instead of starting a
  // fade that could not end.
  if (!(seconds > 0)) {
    volume_ = targetVolume;
    SendVolume();
    if (completed) completed();
    return;
  }
  // Starts from the present volume, so replacing a running fade makes no jump.
  fade_ = Fade{volume_, targetVolume, seconds, 0, std::move(completed)};
}

void PlaylistController::ClearFadeCallback() {
  Record("ClearFadeCallback");
  if (fade_) fade_->completed = {};
}

// The stored volume is left alone, so a fade goes on unheard while muted and unmuting lands on its
// present value.
void PlaylistController::ToggleMute() {
  muted_ = !muted_;
  Record(Format("ToggleMute -> {0}", muted_));
  SendVolume();
}

void PlaylistController::Awake() {
  volume_ = Mathf::Clamp01(initialVolume);
  if (startPlaylistOnAwake && !startPlaylistName.empty()) StartPlaylist(startPlaylistName);
}

// A pause asked for by a caller survives disabling and enabling.
void PlaylistController::OnEnable() { voice_.SetPaused(paused_); }
void PlaylistController::OnDisable() { voice_.SetPaused(true); }

void PlaylistController::Update() {
  const float dt = Time::unscaledDeltaTime();
  AdvanceFade(dt);
  AdvanceClips(dt);
}

void PlaylistController::Record(const std::string& text) const {
  AudioLog::Record("Controller '" + (gameObject() ? gameObject()->name : std::string("?")) + "': " + text);
}

void PlaylistController::AdvanceFade(float dt) {
  if (!fade_) return;
  fade_->elapsed += dt;
  if (fade_->elapsed < fade_->seconds - EndTolerance) {
    // A fade from 1 to 0.2 over 4 s stands at 0.8 after 1 s.
    volume_ = Mathf::Lerp(fade_->from, fade_->to, fade_->elapsed / fade_->seconds);
    SendVolume();
    return;
  }
  volume_ = fade_->to;
  SendVolume();
  // The callback is moved out and the fade cleared before it runs; clearing afterwards would wipe
  // out a fade that the callback starts.
  Action completed = std::move(fade_->completed);
  fade_.reset();
  Record(Format("Fade completed at {0}", volume_));
  // The callback may start the next fade or hand the controller back to its pool.
  if (completed) completed();
}

void PlaylistController::AdvanceClips(float dt) {
  if (!playing_ || paused_ || !playlist_) return;
  clipTime_ += dt;
  bool clipEnded = false;
  // A long frame can pass several clips. With clips of 2 s and 3 s, a time of 5.5 s in the first
  // leaves 3.5 s for the second, then 0.5 s in the first again if the playlist loops.
  while (playing_ && clipIndex_ < playlist_->clips.size() && clipTime_ >= playlist_->clips[clipIndex_].duration - EndTolerance) {
    clipTime_ = std::max(0.0f, clipTime_ - playlist_->clips[clipIndex_].duration);
    clipEnded = true;
    if (!isAutoAdvance) {
      EndPlaylist();
    } else if (clipIndex_ + 1 < playlist_->clips.size()) {
      ++clipIndex_;
    } else if (loopPlaylist) {
      clipIndex_ = 0;
    } else {
      EndPlaylist();
    }
  }
  // A clip that ended gives way to the next one, also when a loop comes back to the same clip.
  if (playing_ && clipEnded) StartClipVoice();
}

void PlaylistController::EndPlaylist() {
  voice_.Stop();
  playing_ = false;
  clipTime_ = 0;
  clipIndex_ = 0;
  Record(Format("Playlist '{0}' ended", CurrentPlaylistName()));
  // Raised last, when the state is already reset, so a handler can start another playlist without
  // having it cleared here.
  playlistEnded.Invoke(this);
}

void PlaylistController::StartClipVoice() {
  if (!playing_ || !playlist_ || clipIndex_ >= playlist_->clips.size()) {
    voice_.Stop();
    return;
  }
  // Not looped in the output, since the controller times the clips and starts the voice for each
  // round.
  voice_.Start(playlist_->clips[clipIndex_], muted_ ? 0 : volume_, false);
  // Start clears the voice's own pause, so a pause or a disabled controller has to be applied
  // again.
  if (paused_ || !isActiveAndEnabled()) voice_.SetPaused(true);
}

}  // namespace Host
