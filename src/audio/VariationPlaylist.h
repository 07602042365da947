// One middleware playlist of a variation; a variation's playlists start together.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "audio/VoiceSyncGroup.h"

namespace Velmora::Audio {

struct VariationPlaylist {
  std::string variationPlaylistName;
  VoiceSyncGroup voiceController = VoiceSyncGroup::none;
};

void from_json(const nlohmann::json& j, VariationPlaylist& out);

}  // namespace Velmora::Audio
