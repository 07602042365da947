// An authored song and its variations, and how they are read from JSON.
#include "audio/Song.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/core/Log.h"

namespace Velmora::Audio {

namespace {
// Thrown as the library's own errors, with the value they are about, so they name their place in the
// file ("at /songVariations/0: a variation needs "variationName"").
[[noreturn]] void Refuse(const std::string& why, const nlohmann::json& at) {
  throw nlohmann::json::other_error::create(501, why, &at);
}

std::string RequireText(const nlohmann::json& j, const char* key, const char* what) {
  if (!j.is_object()) Refuse(std::string(what) + " is not an object", j);
  if (!j.contains(key) || !j[key].is_string()) Refuse(std::string(what) + " needs \"" + key + "\"", j);
  return j[key].get<std::string>();
}
}  // namespace

void from_json(const nlohmann::json& j, VariationPlaylist& out) {
  out.variationPlaylistName = RequireText(j, "variationPlaylistName", "a variation playlist");
  out.voiceController = VoiceSyncGroup::none;
  if (!j.contains("voiceController")) return;
  const auto& v = j["voiceController"];
  if (v.is_string()) {
    if (!EnumFromText(v.get<std::string>(), out.voiceController))
      Refuse("unknown voiceController '" + v.get<std::string>() + "'", v);
  } else if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 4) {
    out.voiceController = static_cast<VoiceSyncGroup>(v.get<int>());
  } else {
    Refuse("voiceController is a name or a number from 0 to 4", v);
  }
}

void from_json(const nlohmann::json& j, Variation& out) {
  out.variationName = RequireText(j, "variationName", "a variation");
  out.variationPlaylists.clear();
  if (j.contains("variationPlaylists")) out.variationPlaylists = j["variationPlaylists"].get<std::vector<VariationPlaylist>>();
}

void from_json(const nlohmann::json& j, Song& out) {
  out.songName = RequireText(j, "songName", "a song");
  out.songVariations.clear();
  if (j.contains("songVariations")) out.songVariations = j["songVariations"].get<std::vector<Variation>>();
}

const Variation* Song::FindVariation(std::string_view variationName) const {
  for (const auto& v : songVariations)
    if (v.variationName == variationName) return &v;
  Host::Log::WarningFormat("No varitaion named '{0}' found in song '{1}'.", variationName, songName);
  return nullptr;
}

}  // namespace Velmora::Audio
