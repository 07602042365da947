// The playlists and sound groups the audio layer knows by name.
//
// The base catalogue is the resource "Audio/Catalogue" (assets/Audio/Catalogue.json, or a test
// fixture searched first), read on first use:
//   { "playlists": [ playlist, ... ], "soundGroups": [ sound group, ... ] }
// Loaded objects may add playlists of their own for as long as they live (a song's resource object
// carries the playlists of its variations, see PlaylistSet); those are searched first, newest first.
// The silent playlist "Empty" (no clips) is always there: free playlist controllers are parked on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/AudioDefinitions.h"

namespace Host {

class AudioCatalogue {
 public:
  static constexpr const char* DefaultPath = "Audio/Catalogue";
  static constexpr const char* EmptyPlaylistName = "Empty";

  // Copies, so a caller keeps its playlist even when its provider goes away.
  static std::optional<PlaylistDefinition> FindPlaylist(std::string_view name);
  static std::optional<SoundGroupDefinition> FindSoundGroup(std::string_view name);
  static bool HasPlaylist(std::string_view name) { return FindPlaylist(name).has_value(); }

  // Replaces the base catalogue with the one at a resource path. A broken file logs every fault and
  // leaves the catalogue as it was; returns whether it loaded.
  static bool Load(std::string_view path);

  // Playlists provided by a live object; `owner` only identifies the provider for removal.
  static void AddPlaylists(const void* owner, std::vector<PlaylistDefinition> playlists);
  static void RemovePlaylists(const void* owner);
};

}  // namespace Host
