// Playlists carried by a scene object.
#include "host/audio/PlaylistSet.h"

#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/objects/GameObject.h"

// Lends its playlists to the catalogue under its own pointer on waking and takes them back by the
// same pointer on destruction, so the entries do not outlive the object.
HOST_REGISTER_COMPONENT(Host::PlaylistSet)

namespace Host {

void PlaylistSet::Awake() {
  AudioLog::RecordFormat("PlaylistSet '{0}': {1} playlists added", gameObject()->name, playlists.size());
  AudioCatalogue::AddPlaylists(this, playlists);
}

void PlaylistSet::OnDestroy() {
  AudioLog::RecordFormat("PlaylistSet '{0}': playlists removed", gameObject()->name);
  AudioCatalogue::RemovePlaylists(this);
}

}  // namespace Host
