// The authored grouping of a variation's playlist; kept with the song data, read by no code.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Audio {

enum class VoiceSyncGroup { none = 0, song = 1, ambiance = 2, voice = 3, narrator = 4 };

std::string ToText(VoiceSyncGroup group);
bool EnumFromText(std::string_view text, VoiceSyncGroup& out);

}  // namespace Velmora::Audio
