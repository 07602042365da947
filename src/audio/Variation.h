// One way a song can sound (intro, full theme, quiet loop): a set of playlists played as one piece.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "audio/VariationPlaylist.h"

namespace Velmora::Audio {

struct Variation {
  std::string variationName;
  std::vector<VariationPlaylist> variationPlaylists;
};

void from_json(const nlohmann::json& j, Variation& out);

}  // namespace Velmora::Audio
