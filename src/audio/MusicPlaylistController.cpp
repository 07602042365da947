// A playlist controller the music sequencer lends out from its pool.
#include "audio/MusicPlaylistController.h"

#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Audio::MusicPlaylistController)

namespace Velmora::Audio {

void MusicPlaylistController::Awake() {
  // The sequencer starts every playlist itself, and each playlist must end after its last clip so
  // the queue can take over.
  startPlaylistOnAwake = false;
  isAutoAdvance = true;
  loopPlaylist = false;
  ControllerState = MusicControllerState::Disabled;
  gameObject()->world().DontDestroyOnLoad(gameObject());
  Host::PlaylistController::Awake();
}

void MusicPlaylistController::FadeToVolume(float targetVolume, float fadeTime,
                                           Host::Delegate<void(MusicPlaylistController*)> callback) {
  Host::Handle<MusicPlaylistController> self(this);
  Host::PlaylistController::FadeToVolume(targetVolume, fadeTime, Host::Action([self, callback] {
                                           if (self && callback) callback(self.Get());
                                         }));
}

void MusicPlaylistController::SetControllerState(MusicControllerState state) {
  ControllerState = state;
  Record("state " + ToText(state));
}

void MusicPlaylistController::Recycle() {
  ClearFadeCallback();
  currentSongVariation.reset();
  syncGroupNum = 0;
  ControllerState = MusicControllerState::Disabled;
}

}  // namespace Velmora::Audio
