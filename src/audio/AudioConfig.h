// A game mode's sound set-up: its ambience playlist, the songs to load, and the music it starts.
//
// JSON: { "ambientSoundsPlaylist": "Forest Ambience", "songsToLoad": [ song, ... ], "initialSong": song,
//         "introVariation": variation, "initialVariationSequence": [ variation, ... ],
//         "loop": true, "shuffle": false }
// A song is a record or the resource path of one ("Songs/Theme"); a variation is a record or the
// name of one of initialSong's variations. Every field may be left out.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "audio/Song.h"
#include "audio/Variation.h"

namespace Velmora::Audio {

struct AudioConfig {
  std::string ambientSoundsPlaylist;  // empty: no ambience
  std::vector<Song> songsToLoad;
  std::optional<Song> initialSong;
  std::optional<Variation> introVariation;
  std::vector<Variation> initialVariationSequence;
  bool loop = false;
  bool shuffle = false;
};

void from_json(const nlohmann::json& j, AudioConfig& out);

}  // namespace Velmora::Audio
