// The authored records of the audio catalogue.
#include "host/audio/AudioDefinitions.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Host {

namespace {
std::string RequireName(const nlohmann::json& j, const char* key, const char* what) {
  if (!j.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
  if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
    throw std::invalid_argument(std::string(what) + " needs a non-empty \"" + key + "\"");
  return j[key].get<std::string>();
}

std::vector<AudioClipDefinition> ReadClips(const nlohmann::json& j, const char* key, const std::string& owner) {
  std::vector<AudioClipDefinition> clips;
  if (!j.contains(key)) return clips;
  if (!j[key].is_array()) throw std::invalid_argument("'" + owner + "': \"" + key + "\" is not a list");
  for (const auto& c : j[key]) clips.push_back(c.get<AudioClipDefinition>());
  return clips;
}
}  // namespace

void from_json(const nlohmann::json& j, AudioClipDefinition& out) {
  out.name = RequireName(j, "name", "a clip");
  if (!j.contains("duration") || !j["duration"].is_number())
    throw std::invalid_argument("clip '" + out.name + "' needs a \"duration\" in seconds");
  out.duration = j["duration"].get<float>();
  // A clip of no length would let a playlist advance forever within one frame.
  if (!(out.duration > 0) || !std::isfinite(out.duration))
    throw std::invalid_argument("clip '" + out.name + "' has a duration that is not positive");
}

void from_json(const nlohmann::json& j, PlaylistDefinition& out) {
  out.playlistName = RequireName(j, "playlistName", "a playlist");
  out.clips = ReadClips(j, "clips", out.playlistName);
}

void from_json(const nlohmann::json& j, SoundGroupDefinition& out) {
  out.groupName = RequireName(j, "groupName", "a sound group");
  out.variations = ReadClips(j, "variations", out.groupName);
  if (out.variations.empty()) throw std::invalid_argument("sound group '" + out.groupName + "' has no variations");
}

}  // namespace Host
