// The authored records of the audio catalogue.
#include "host/audio/AudioDefinitions.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/core/Format.h"
#include "host/resources/Resources.h"

namespace Host {

namespace {
// Turns JSON records into clips, playlists and sound groups, refusing a malformed one by throwing
// with a reason that names the record where it can. The from_json overloads are what nlohmann's
// get calls, so reading a playlist or group reaches the clip reader through ReadClips, and a clip
// reaches ReadTone. Names are read first because later messages quote them. An exception from a
// nested clip or tone passes up and refuses the whole enclosing record.
std::string RequireName(const nlohmann::json& j, const char* key, const char* what) {
  if (!j.is_object()) throw std::invalid_argument(std::string(what) + " is not an object");
  // The key's presence is tested first, as indexing a const JSON object with a missing key is not
  // allowed.
  if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
    throw std::invalid_argument(std::string(what) + " needs a non-empty \"" + key + "\"");
  return j[key].get<std::string>();
}

// A missing key gives an empty list; whether that is acceptable is left to the caller.
std::vector<AudioClipDefinition> ReadClips(const nlohmann::json& j, const char* key, const std::string& owner) {
  std::vector<AudioClipDefinition> clips;
  if (!j.contains(key)) return clips;
  if (!j[key].is_array()) throw std::invalid_argument("'" + owner + "': \"" + key + "\" is not a list");
  for (const auto& c : j[key]) clips.push_back(c.get<AudioClipDefinition>());
  return clips;
}

// Returns the fallback when the key is absent. Both limits are inclusive, so volume 0 and 1 pass
// and 1.2 throws.
float ReadNumber(const nlohmann::json& j, const char* key, float fallback, float low, float high, const std::string& what) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw std::invalid_argument(what + ": \"" + key + "\" is not a number");
  const float value = j[key].get<float>();
  // NaN would slip through both comparisons, so finiteness is tested separately.
  if (!std::isfinite(value) || value < low || value > high)
    throw std::invalid_argument(what + ": \"" + key + "\" " + ToText(value) + " is outside " + ToText(low) + " to " +
                                ToText(high));
  return value;
}

// Needs the clip's name and duration already filled in: the name goes into messages, the duration
// is the default length of the tone.
ToneDefinition ReadTone(const nlohmann::json& j, const AudioClipDefinition& clip) {
  const std::string what = "the tone of clip '" + clip.name + "'";
  if (!j.is_object()) throw std::invalid_argument(what + " is not an object");
  ToneDefinition tone;
  if (j.contains("shape")) {
    // A shape that is not a string ends up as nullopt too, so 3 and "saw" get the same message.
    const auto shape = j["shape"].is_string() ? ToneShapeFromText(j["shape"].get<std::string>()) : std::nullopt;
    if (!shape) throw std::invalid_argument(what + ": unknown \"shape\" " + j["shape"].dump());
    tone.shape = *shape;
  }
  // Noise has no pitch of its own.
  if (!j.contains("frequency") && tone.shape != ToneShape::Noise)
    throw std::invalid_argument(what + " needs a \"frequency\" in Hz");
  tone.frequency = ReadNumber(j, "frequency", tone.frequency, 20, 20000, what);
  // Long enough for any sound effect; a tone is rendered whole into memory.
  tone.duration = ReadNumber(j, "duration", clip.duration, 0, 30, what);
  // The range above admits 0, so a written duration of 0 is refused here.
  if (!(tone.duration > 0)) throw std::invalid_argument(what + ": \"duration\" is not positive");
  tone.decay = ReadNumber(j, "decay", 0, 0, 60, what);
  // A written value is at least 20, so 0 can stand for no glide without clashing with a real
  // pitch.
  tone.endFrequency = j.contains("endFrequency") ? ReadNumber(j, "endFrequency", 0, 20, 20000, what) : 0;
  tone.volume = ReadNumber(j, "volume", tone.volume, 0, 1, what);
  return tone;
}
}  // namespace

// Both directions walk the ToneShapeNames table, so a new shape needs a row there to be read or
// written.
const char* ToText(ToneShape shape) {
  for (const auto& entry : ToneShapeNames)
    if (entry.shape == shape) return entry.name;
  return "?";
}

// Matching is exact, so "Sine" is not found while "sine" is.
std::optional<ToneShape> ToneShapeFromText(std::string_view text) {
  for (const auto& entry : ToneShapeNames)
    if (text == entry.name) return entry.shape;
  return std::nullopt;
}

// The order matters: name and duration must be set before ReadTone uses them.
void from_json(const nlohmann::json& j, AudioClipDefinition& out) {
  out.name = RequireName(j, "name", "a clip");
  if (!j.contains("duration") || !j["duration"].is_number())
    throw std::invalid_argument("clip '" + out.name + "' needs a \"duration\" in seconds");
  out.duration = j["duration"].get<float>();
  // A clip of no length would let a playlist advance forever within one frame.
  if (!(out.duration > 0) || !std::isfinite(out.duration))
    throw std::invalid_argument("clip '" + out.name + "' has a duration that is not positive");
  // The target may hold an earlier clip; without clearing, its file would survive when the key is
  // absent. The tone is reset below for the same reason.
  out.file.clear();
  if (j.contains("file")) {
    if (!j["file"].is_string() || !Resources::IsSafePath(j["file"].get<std::string>()))
      throw std::invalid_argument("clip '" + out.name + "': \"file\" " + j["file"].dump() +
                                  " is not a resource path under the asset folders");
    out.file = j["file"].get<std::string>();
  }
  out.tone.reset();
  if (j.contains("tone")) out.tone = ReadTone(j["tone"], out);
}

// No clips is valid here, unlike the variations of a sound group.
void from_json(const nlohmann::json& j, PlaylistDefinition& out) {
  out.playlistName = RequireName(j, "playlistName", "a playlist");
  out.clips = ReadClips(j, "clips", out.playlistName);
}

void from_json(const nlohmann::json& j, SoundGroupDefinition& out) {
  out.groupName = RequireName(j, "groupName", "a sound group");
  out.variations = ReadClips(j, "variations", out.groupName);
  // Covers both a missing "variations" key and an empty list, as ReadClips returns the same for
  // each.
  if (out.variations.empty()) throw std::invalid_argument("sound group '" + out.groupName + "' has no variations");
}

}  // namespace Host
