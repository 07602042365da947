// The ambience of the current game mode and the sound effects played by name.
//
// The ambience is one playlist on the manager's own playlist controller (placed with it in the
// scene, or added to its object when none is given), faded out and the next one faded in when the
// mode changes. Sound effects are named sound groups of the audio layer; looping ones are
// remembered by name, one per name, so they can be stopped.
#pragma once

#include <map>
#include <string>

#include "framework/SceneSingleton.h"
#include "host/audio/PlayingSound.h"
#include "host/audio/PlaylistController.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Audio {

class SoundManager : public SceneSingleton<SoundManager> {
 public:
  static constexpr float FadeTimeInSeconds = 1.0f;

  Host::Handle<Host::PlaylistController> ambientPlaylistController;
  float ambientVolume = 0;  // the ambience's target volume
  std::map<std::string, Host::Handle<Host::PlayingSound>> loopingSounds;

  static void Describe(Host::ComponentSchema<SoundManager>& s) {
    s.Field("ambientPlaylistController", &SoundManager::ambientPlaylistController)
        .Field("ambientVolume", &SoundManager::ambientVolume);
  }

  void Awake() override;

  // Empty name: the ambience fades out and then stops.
  void SetAmbientPlaylist(const std::string& playlist);
  void SetAmbientPlaylistVolume(float targetVolume, float time);
  void PlaySoundEffect(const std::string& soundEffect, float volume, bool loop);
  void PlaySoundEffectAtPoint(const std::string& soundEffect, const Host::Vector3& point, float volume, bool loop);
  // Only looping sounds are remembered; anything else is left alone.
  void StopSoundEffect(const std::string& soundEffect);

 private:
  Host::PlaylistController* Ambience();
  void Remember(const std::string& soundEffect, Host::Handle<Host::PlayingSound> sound, bool loop);
  Host::Routine SwitchAmbience(std::string playlist);

  Host::RoutineHandle switching_;
};

}  // namespace Velmora::Audio
