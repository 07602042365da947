// A game mode's sound set-up, read from JSON.
#include "audio/AudioConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"

namespace Velmora::Audio {

namespace {
// A string is taken as a resource path and anything else as an inline record. Either way the
// caller gets its own Song by value.
Song ReadSong(const nlohmann::json& j) {
  if (!j.is_string()) return j.get<Song>();
  const std::string path = j.get<std::string>();
  auto song = Host::Resources::Load<Song>(path);  // logs a missing or broken file
  // Throwing here rejects the whole configuration, so none is built with a song left out.
  if (!song) throw std::invalid_argument("no song at '" + path + "'");
  return *song;
}

// Names are looked up among the given song's variations only, and the first match wins if two
// share a name. An inline record needs no song at all.
Variation ReadVariation(const nlohmann::json& j, const std::optional<Song>& song) {
  if (!j.is_string()) return j.get<Variation>();
  const std::string name = j.get<std::string>();
  if (!song) throw std::invalid_argument("variation '" + name + "' is named but there is no initialSong");
  for (const auto& v : song->songVariations)
    if (v.variationName == name) return v;
  throw std::invalid_argument("song '" + song->songName + "' has no variation '" + name + "'");
}
}  // namespace

// Each value is read at its place, so an error names it ("songsToLoad[1]: no song at ...").
void from_json(const nlohmann::json& j, AudioConfig& out) {
  using Host::ReadAt;
  if (!j.is_object()) throw std::invalid_argument("an audio configuration is an object");
  // Filled aside and moved into out as the last step, so a throw on the way leaves the caller's
  // configuration as it was.
  AudioConfig read;
  // An explicit null counts as a missing key for the fields tested through this helper.
  const auto has = [&j](const char* key) { return j.contains(key) && !j[key].is_null(); };
  if (has("ambientSoundsPlaylist")) {
    read.ambientSoundsPlaylist =
        ReadAt("ambientSoundsPlaylist", [&] { return j["ambientSoundsPlaylist"].get<std::string>(); });
  }
  read.songsToLoad = Host::ReadListAt(j, "songsToLoad", ReadSong);
  if (has("initialSong")) read.initialSong = ReadAt("initialSong", [&] { return ReadSong(j["initialSong"]); });
  // Must come after initialSong, because a variation given by name is resolved against
  // read.initialSong; the sequence below depends on the same order.
  if (has("introVariation"))
    read.introVariation = ReadAt("introVariation", [&] { return ReadVariation(j["introVariation"], read.initialSong); });
  read.initialVariationSequence = Host::ReadListAt(
      j, "initialVariationSequence", [&read](const nlohmann::json& v) { return ReadVariation(v, read.initialSong); });
  if (j.contains("loop")) read.loop = ReadAt("loop", [&] { return j["loop"].get<bool>(); });
  if (j.contains("shuffle")) read.shuffle = ReadAt("shuffle", [&] { return j["shuffle"].get<bool>(); });
  out = std::move(read);
}

}  // namespace Velmora::Audio
