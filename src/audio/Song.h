// An authored song: its name (also the name of its resource folder and object) and its variations.
//
// JSON: { "songName": "Theme", "songVariations": [ { "variationName": "Intro",
//         "variationPlaylists": [ { "variationPlaylistName": "Theme Intro Melody", "voiceController": "song" } ] } ] }
// Song records live wherever their users put them; "Songs/<name>" is the usual resource path.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "audio/Variation.h"

namespace Velmora::Audio {

struct Song {
  std::string songName;
  std::vector<Variation> songVariations;

  // The first variation of that name; none: a warning and null.
  const Variation* FindVariation(std::string_view variationName) const;

  // Songs are the same song when their names are.
  bool operator==(const Song& o) const { return songName == o.songName; }
};

void from_json(const nlohmann::json& j, Song& out);

}  // namespace Velmora::Audio
