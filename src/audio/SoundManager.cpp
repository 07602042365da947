// The ambience of the current game mode and the sound effects played by name.
#include "audio/SoundManager.h"

#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"

HOST_REGISTER_COMPONENT(Velmora::Audio::SoundManager)

namespace Velmora::Audio {

void SoundManager::Awake() {
  loopingSounds.clear();  // made before the singleton's own wake step
  BindInstance();
}

Host::PlaylistController* SoundManager::Ambience() {
  if (!ambientPlaylistController) {
    // A manager made on first use has no authored controller; it brings its own.
    auto* own = gameObject()->GetComponent<Host::PlaylistController>();
    if (!own) own = gameObject()->AddComponent<Host::PlaylistController>();
    ambientPlaylistController = Host::Handle<Host::PlaylistController>(own);
  }
  return ambientPlaylistController.Get();
}

void SoundManager::SetAmbientPlaylist(const std::string& playlist) {
  Host::PlaylistController* ambience = Ambience();
  // A switch still under way would start its playlist after this request; the latest request wins.
  if (switching_) StopCoroutine(switching_);
  switching_ = {};
  if (playlist.empty()) {
    Host::Handle<Host::PlaylistController> handle(ambience);
    ambience->FadeToVolume(0, FadeTimeInSeconds, Host::Action([handle] {
                             if (handle) handle->StopPlaylist();
                           }));
    return;
  }
  if (ambience->CurrentPlaylistName() != playlist) {
    switching_ = StartCoroutine(SwitchAmbience(playlist));
    return;
  }
  if (!ambience->IsPlaying()) {
    ambience->SetPlaylistVolume(0);
    ambience->StartPlaylist(playlist);
  }
  ambience->FadeToVolume(ambientVolume, FadeTimeInSeconds);
}

Host::Routine SoundManager::SwitchAmbience(std::string playlist) {
  Ambience()->FadeToVolume(0, FadeTimeInSeconds);
  co_yield Host::Wait::Seconds(FadeTimeInSeconds);
  Host::PlaylistController* ambience = Ambience();
  ambience->ChangePlaylist(playlist, false);
  ambience->StartPlaylist(playlist);
  ambience->FadeToVolume(ambientVolume, FadeTimeInSeconds);
}

void SoundManager::SetAmbientPlaylistVolume(float targetVolume, float time) {
  ambientVolume = targetVolume;
  Ambience()->FadeToVolume(targetVolume, time);
}

void SoundManager::PlaySoundEffect(const std::string& soundEffect, float volume, bool loop) {
  StopSoundEffect(soundEffect);
  Remember(soundEffect, Host::SoundGroups::Play(soundEffect, volume, loop), loop);
}

void SoundManager::PlaySoundEffectAtPoint(const std::string& soundEffect, const Host::Vector3& point, float volume,
                                          bool loop) {
  StopSoundEffect(soundEffect);
  Remember(soundEffect, Host::SoundGroups::PlayAtPoint(soundEffect, point, volume, loop), loop);
}

void SoundManager::StopSoundEffect(const std::string& soundEffect) {
  auto it = loopingSounds.find(soundEffect);
  if (it == loopingSounds.end()) return;
  if (it->second) it->second->Stop();
  loopingSounds.erase(it);
}

void SoundManager::Remember(const std::string& soundEffect, Host::Handle<Host::PlayingSound> sound, bool loop) {
  // The audio layer plays nothing for an unknown name (and says so); nothing is remembered then.
  if (!sound) return;
  sound->SetLoop(loop);
  if (loop) loopingSounds[soundEffect] = sound;
}

}  // namespace Velmora::Audio
