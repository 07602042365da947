// An authored song and its variations, and how they are read from JSON.
#include "audio/Song.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/core/Log.h"
#include "host/resources/JsonErrors.h"

namespace Velmora::Audio {

namespace {
// Reads a song from the outside in: the song reads its variations, each variation its playlists,
// and every level takes its required name through this check. A level that is not an object, or
// whose name is missing or not text, throws std::invalid_argument; an empty string passes.
std::string RequireText(const nlohmann::json& j, const char* key, const char* what) {
  if (!j.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
  if (!j.contains(key) || !j[key].is_string()) throw std::invalid_argument(std::string(what) + " needs \"" + key + "\"");
  return j[key].get<std::string>();
}
}  // namespace

void from_json(const nlohmann::json& j, VariationPlaylist& out) {
  out.variationPlaylistName = RequireText(j, "variationPlaylistName", "a variation playlist");
  // Set before the early return, so a reused record does not keep its old group when the key is
  // absent.
  out.voiceController = VoiceSyncGroup::none;
  if (!j.contains("voiceController")) return;
  const auto& v = j["voiceController"];
  if (v.is_string()) {
    if (!EnumFromText(v.get<std::string>(), out.voiceController))
      throw std::invalid_argument("unknown voiceController '" + v.get<std::string>() + "'");
  } else if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= 4) {
    // The numbers are the enum's own values: 3 gives VoiceSyncGroup::voice, while 5, -1, 2.0 and
    // null end in the throw below.
    out.voiceController = static_cast<VoiceSyncGroup>(v.get<int>());
  } else {
    throw std::invalid_argument("voiceController is a name or a number from 0 to 4");
  }
}

void from_json(const nlohmann::json& j, Variation& out) {
  out.variationName = RequireText(j, "variationName", "a variation");
  out.variationPlaylists.clear();
  // Each one read at its place, so an error names it ("variationPlaylists[1]: ...").
  out.variationPlaylists =
      Host::ReadListAt(j, "variationPlaylists", [](const nlohmann::json& p) { return p.get<VariationPlaylist>(); });
}

void from_json(const nlohmann::json& j, Song& out) {
  out.songName = RequireText(j, "songName", "a song");
  // The old list goes first, so a read that throws leaves no variations rather than those of the
  // previous song.
  out.songVariations.clear();
  out.songVariations = Host::ReadListAt(j, "songVariations", [](const nlohmann::json& v) { return v.get<Variation>(); });
}

// The pointer leads into songVariations, so it is good only until that vector changes or the song
// goes away.
const Variation* Song::FindVariation(std::string_view variationName) const {
  for (const auto& v : songVariations)
    if (v.variationName == variationName) return &v;
  Host::Log::WarningFormat("No varitaion named '{0}' found in song '{1}'.", variationName, songName);
  return nullptr;
}

}  // namespace Velmora::Audio
