// Name tables of the audio enums that scene data does not hold (those keep theirs in their headers).
#include <array>
#include <utility>

#include "audio/MusicControllerState.h"
#include "audio/VoiceSyncGroup.h"

namespace Velmora::Audio {

namespace {
// A value without a row comes out as its decimal number: FadingOut and FadingIn combined (4 | 8)
// give "12".
template <class E, std::size_t N>
std::string NameOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
  for (const auto& [e, name] : table)
    if (e == value) return name;
  return std::to_string(static_cast<int>(value));
}
// The match is exact and case-sensitive: "Fading" is found, "fading" is not. On failure out keeps
// its old value. Numbers written by NameOf are not read back.
template <class E, std::size_t N>
bool ValueOf(const std::array<std::pair<E, const char*>, N>& table, std::string_view text, E& out) {
  for (const auto& [e, name] : table)
    if (text == name) {
      out = e;
      return true;
    }
  return false;
}

// The stated size must equal the number of rows. A spare slot would hold a null name, which
// ValueOf would then compare with the text. A new enumerator needs a row here, or it prints as a
// number and cannot be parsed.
constexpr std::array<std::pair<VoiceSyncGroup, const char*>, 5> VoiceSyncGroupNames{{
    {VoiceSyncGroup::none, "none"},
    {VoiceSyncGroup::song, "song"},
    {VoiceSyncGroup::ambiance, "ambiance"},
    {VoiceSyncGroup::voice, "voice"},
    {VoiceSyncGroup::narrator, "narrator"},
}};
constexpr std::array<std::pair<MusicControllerState, const char*>, 6> MusicControllerStateNames{{
    {MusicControllerState::Disabled, "Disabled"},
    {MusicControllerState::Playing, "Playing"},
    {MusicControllerState::Fading, "Fading"},
    {MusicControllerState::FadingOut, "FadingOut"},
    {MusicControllerState::FadingIn, "FadingIn"},
    {MusicControllerState::Stopped, "Stopped"},
}};
}  // namespace

std::string ToText(VoiceSyncGroup v) { return NameOf(VoiceSyncGroupNames, v); }
bool EnumFromText(std::string_view t, VoiceSyncGroup& out) { return ValueOf(VoiceSyncGroupNames, t, out); }
// MusicPlaylistController::SetControllerState puts this text into its record of state changes.
std::string ToText(MusicControllerState v) { return NameOf(MusicControllerStateNames, v); }
bool EnumFromText(std::string_view t, MusicControllerState& out) { return ValueOf(MusicControllerStateNames, t, out); }

}  // namespace Velmora::Audio
