// A game mode's sound set-up, read from JSON.
#include "audio/AudioConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/resources/Resources.h"

namespace Velmora::Audio {

namespace {
// Faults of our own are thrown as the library's, with the value they are about, so the error names
// its place in the file like a wrong type does ("at /songsToLoad/1: no song at 'Songs/Nowhere'").
[[noreturn]] void Refuse(const std::string& why, const nlohmann::json& at) {
  throw nlohmann::json::other_error::create(501, why, &at);
}

Song ReadSong(const nlohmann::json& j) {
  if (!j.is_string()) return j.get<Song>();
  const std::string path = j.get<std::string>();
  auto song = Host::Resources::Load<Song>(path);  // logs a missing or broken file
  if (!song) Refuse("no song at '" + path + "'", j);
  return *song;
}

Variation ReadVariation(const nlohmann::json& j, const std::optional<Song>& song) {
  if (!j.is_string()) return j.get<Variation>();
  const std::string name = j.get<std::string>();
  if (!song) Refuse("variation '" + name + "' is named but there is no initialSong", j);
  for (const auto& v : song->songVariations)
    if (v.variationName == name) return v;
  Refuse("song '" + song->songName + "' has no variation '" + name + "'", j);
}
}  // namespace

void from_json(const nlohmann::json& j, AudioConfig& out) {
  if (!j.is_object()) throw std::invalid_argument("an audio configuration is an object");
  AudioConfig read;
  if (j.contains("ambientSoundsPlaylist") && !j["ambientSoundsPlaylist"].is_null())
    read.ambientSoundsPlaylist = j["ambientSoundsPlaylist"].get<std::string>();
  if (j.contains("songsToLoad"))
    for (const auto& s : j["songsToLoad"]) read.songsToLoad.push_back(ReadSong(s));
  if (j.contains("initialSong") && !j["initialSong"].is_null()) read.initialSong = ReadSong(j["initialSong"]);
  if (j.contains("introVariation") && !j["introVariation"].is_null())
    read.introVariation = ReadVariation(j["introVariation"], read.initialSong);
  if (j.contains("initialVariationSequence"))
    for (const auto& v : j["initialVariationSequence"])
      read.initialVariationSequence.push_back(ReadVariation(v, read.initialSong));
  if (j.contains("loop")) read.loop = j["loop"].get<bool>();
  if (j.contains("shuffle")) read.shuffle = j["shuffle"].get<bool>();
  out = std::move(read);
}

}  // namespace Velmora::Audio
