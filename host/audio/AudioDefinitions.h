// The authored records of the audio catalogue: clips with their lengths, playlists and sound groups.
//
// JSON forms:
//   clip:        { "name": "forest-1", "duration": 12.5 }            (duration in seconds, > 0)
//   playlist:    { "playlistName": "Forest", "clips": [ clip, ... ] } (no clips: silent, never ends)
//   sound group: { "groupName": "Bell", "variations": [ clip, ... ] } (at least one variation)
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Host {

struct AudioClipDefinition {
  std::string name;
  float duration = 0;  // seconds
};

struct PlaylistDefinition {
  std::string playlistName;
  std::vector<AudioClipDefinition> clips;
};

struct SoundGroupDefinition {
  std::string groupName;
  std::vector<AudioClipDefinition> variations;
};

// Readers throw std::invalid_argument with the reason when a record is malformed.
void from_json(const nlohmann::json& j, AudioClipDefinition& out);
void from_json(const nlohmann::json& j, PlaylistDefinition& out);
void from_json(const nlohmann::json& j, SoundGroupDefinition& out);

}  // namespace Host
