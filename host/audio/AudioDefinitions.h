// The authored records of the audio catalogue: clips with their lengths and what they sound like,
// playlists and sound groups.
//
// JSON forms:
//   clip:        { "name": "forest-1", "duration": 12.5 }            (duration in seconds, > 0)
//                optional "file": "Audio/Sounds/Forest" (resource path of a WAV file, ".wav" added)
//                optional "tone": tone (a small synthesized sound, for sounds without art files)
//                A clip with neither is silent; its length still paces playlists and sounds.
//   tone:        { "frequency": 660, "shape": "sine", "duration": 0.08, "decay": 0.03,
//                  "endFrequency": 440, "volume": 0.5 }
//                frequency in Hz (20 to 20000, not needed for noise); shape one of the ToneShape
//                names (default sine); duration in
//                seconds (default: the clip's); decay: seconds for the level to fall to about a
//                third (1/e), 0 or absent holds it; endFrequency: the pitch glides there over the
//                tone (default: no glide); volume 0 to 1 (default 0.5).
//   playlist:    { "playlistName": "Forest", "clips": [ clip, ... ] } (no clips: silent, never ends)
//   sound group: { "groupName": "Bell", "variations": [ clip, ... ] } (at least one variation)
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// Noise is white noise from a fixed seed, so a tone always renders the same samples.
enum class ToneShape { Sine, Square, Triangle, Noise };

struct ToneShapeName {
  ToneShape shape;
  const char* name;
};
inline constexpr ToneShapeName ToneShapeNames[] = {
    {ToneShape::Sine, "sine"}, {ToneShape::Square, "square"}, {ToneShape::Triangle, "triangle"}, {ToneShape::Noise, "noise"}};
const char* ToText(ToneShape shape);
std::optional<ToneShape> ToneShapeFromText(std::string_view text);

struct ToneDefinition {
  float frequency = 440;  // Hz
  ToneShape shape = ToneShape::Sine;
  float duration = 0;      // seconds, > 0 once read
  float decay = 0;         // seconds; 0: no decay
  float endFrequency = 0;  // Hz; 0: no glide
  float volume = 0.5f;     // peak level, 0 to 1
};

struct AudioClipDefinition {
  std::string name;
  float duration = 0;  // seconds
  std::string file;    // resource path of a WAV file; empty: none
  std::optional<ToneDefinition> tone;

  // Something to hear: a sound file or a tone.
  bool HasSound() const { return !file.empty() || tone.has_value(); }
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
