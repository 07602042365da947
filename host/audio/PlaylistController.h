// One playlist at a time on a scene object: clips one after another, its own volume with fades,
// a mute toggle, pause and resume, and an event when the playlist has played its last clip.
//
// Time: the controller advances in its own Update by the frame's unscaled delta (music goes on
// while the game's time scale is 0), so a headless run with a fixed step is repeatable. Only an
// active, enabled controller advances. Clip lengths come from the catalogue. Each clip sounds through
// the installed AudioOutput, if any, from when it starts until the next one starts or the playlist
// stops, pauses or ends; a disabled controller's clip holds.
//
// Fades: FadeToVolume moves the volume linearly to the target and then runs its callback once. A
// new fade replaces a running one, whose callback is dropped; a fade of 0 s (or less) sets the
// volume at once, so a zero-time fade without callback is the way to cut a running fade short.
#pragma once

#include <optional>
#include <string>

#include "host/audio/AudioDefinitions.h"
#include "host/audio/AudioVoice.h"
#include "host/core/Delegate.h"
#include "host/core/Event.h"
#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class PlaylistController : public Component {
 public:
  // Authored settings.
  std::string startPlaylistName;
  bool startPlaylistOnAwake = false;
  bool isAutoAdvance = true;  // go on to the next clip when one ends; off: the playlist ends after a clip
  bool loopPlaylist = true;   // after the last clip start again from the first; off: the playlist ends
  int syncGroupNum = 0;
  float initialVolume = 1;

  static void Describe(ComponentSchema<PlaylistController>& s);

  // Raised when the playlist ends (its last clip, or any clip without auto-advance); not on a stop.
  Event<PlaylistController*> playlistEnded;

  // Queries.
  // Empty when no playlist was ever set.
  const std::string& CurrentPlaylistName() const;
  // Empty when nothing plays.
  std::string CurrentClipName() const;
  // A clip is sounding (not paused, not stopped).
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return playing_ && paused_; }
  bool isMuted() const { return muted_; }
  float PlaylistVolume() const { return volume_; }
  // What the player would hear: own volume x the playlist master volume x any ducking, 0 when muted.
  float EffectiveVolume() const;
  bool IsFading() const { return fade_.has_value(); }
  bool HasFadeCallback() const { return fade_ && fade_->completed; }
  // Seconds into the current clip.
  float ClipTime() const { return clipTime_; }

  // Changes. A playlist name the catalogue lacks logs an error and changes nothing.
  bool ChangePlaylist(const std::string& playlistName, bool playFirstClip = true);
  bool StartPlaylist(const std::string& playlistName) { return ChangePlaylist(playlistName, true); }
  // The current playlist again from its first clip.
  void RestartPlaylist();
  // Silence; the playlist stays current and can be restarted.
  void StopPlaylist();
  void PausePlaylist();
  void UnpausePlaylist();
  // Sets the volume at once; a running fade goes on from where it was heading.
  void SetPlaylistVolume(float volume);
  void FadeToVolume(float targetVolume, float seconds, Action completed = {});
  // Forgets the running fade's callback; the fade itself goes on.
  void ClearFadeCallback();
  void ToggleMute();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 protected:
  // "Controller 'name': text" in the audio log.
  void Record(const std::string& text) const;

 private:
  struct Fade {
    float from = 0;
    float to = 0;
    float seconds = 0;
    float elapsed = 0;
    Action completed;
  };

  void AdvanceFade(float dt);
  void AdvanceClips(float dt);
  void EndPlaylist();
  // The output voice follows the current clip, the volume and the pause.
  void StartClipVoice();
  void SendVolume() { voice_.SetVolume(muted_ ? 0 : volume_); }

  std::optional<PlaylistDefinition> playlist_;
  std::size_t clipIndex_ = 0;
  float clipTime_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool muted_ = false;
  float volume_ = 1;
  std::optional<Fade> fade_;
  AudioVoice voice_{AudioVoiceKind::Playlist};
};

}  // namespace Host
