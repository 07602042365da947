// A playlist controller the music sequencer lends out from its pool: it plays one playlist of one
// song variation and carries the sequencer's mark of what it is doing.
#pragma once

#include <optional>

#include "audio/MusicControllerState.h"
#include "audio/SongVariation.h"
#include "framework/IRecyclable.h"
#include "framework/IRecyclableComponent.h"
#include "host/audio/PlaylistController.h"
#include "host/core/Delegate.h"

namespace Velmora::Audio {

class MusicPlaylistController : public Host::PlaylistController, public IRecyclable, public IRecyclableComponent {
 public:
  MusicControllerState ControllerState = MusicControllerState::Disabled;
  std::optional<SongVariation> currentSongVariation;  // empty while free

  void Awake() override;

  // The middleware's fade, with a completion callback that is handed this controller.
  void FadeToVolume(float targetVolume, float fadeTime, Host::Delegate<void(MusicPlaylistController*)> callback);
  bool ControllerIsInState(MusicControllerState state) const { return ControllerState == state; }
  // Disabled or Stopped: mask out Stopped and compare with zero.
  bool ControllerIsStoppedOrDisabled() const {
    return (static_cast<int>(ControllerState) & ~static_cast<int>(MusicControllerState::Stopped)) == 0;
  }
  void SetControllerState(MusicControllerState state);

  void Recycle() override;
  Host::Transform& GetTransform() override { return transform(); }
};

}  // namespace Velmora::Audio
