// Playlists carried by a scene object (a song's resource object): known to the catalogue from the
// object's wake until it is destroyed.
#pragma once

#include <vector>

#include "host/audio/AudioDefinitions.h"
#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class PlaylistSet : public Component {
 public:
  std::vector<PlaylistDefinition> playlists;

  static void Describe(ComponentSchema<PlaylistSet>& s) { s.Field("playlists", &PlaylistSet::playlists); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Host
