// Name tables of the audio enums, used by log lines and JSON alike.
#include <array>
#include <utility>

#include "audio/MusicControllerState.h"
#include "audio/SoundEffectIconAnimationType.h"
#include "audio/SoundEffectIconType.h"
#include "audio/TransitionType.h"
#include "audio/VoiceSyncGroup.h"

namespace Velmora::Audio {

namespace {
template <class E, std::size_t N>
std::string NameOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
  for (const auto& [e, name] : table)
    if (e == value) return name;
  return std::to_string(static_cast<int>(value));
}
template <class E, std::size_t N>
bool ValueOf(const std::array<std::pair<E, const char*>, N>& table, std::string_view text, E& out) {
  for (const auto& [e, name] : table)
    if (text == name) {
      out = e;
      return true;
    }
  return false;
}

constexpr std::array<std::pair<VoiceSyncGroup, const char*>, 5> VoiceSyncGroupNames{{
    {VoiceSyncGroup::none, "none"},
    {VoiceSyncGroup::song, "song"},
    {VoiceSyncGroup::ambiance, "ambiance"},
    {VoiceSyncGroup::voice, "voice"},
    {VoiceSyncGroup::narrator, "narrator"},
}};
constexpr std::array<std::pair<TransitionType, const char*>, 2> TransitionTypeNames{{
    {TransitionType::CrossFade, "CrossFade"},
    {TransitionType::FadeOutFadeIn, "FadeOutFadeIn"},
}};
constexpr std::array<std::pair<MusicControllerState, const char*>, 6> MusicControllerStateNames{{
    {MusicControllerState::Disabled, "Disabled"},
    {MusicControllerState::Playing, "Playing"},
    {MusicControllerState::Fading, "Fading"},
    {MusicControllerState::FadingOut, "FadingOut"},
    {MusicControllerState::FadingIn, "FadingIn"},
    {MusicControllerState::Stopped, "Stopped"},
}};
constexpr std::array<std::pair<SoundEffectIconType, const char*>, 5> SoundEffectIconTypeNames{{
    {SoundEffectIconType::Shock, "Shock"},
    {SoundEffectIconType::Bell, "Bell"},
    {SoundEffectIconType::Rustle, "Rustle"},
    {SoundEffectIconType::Gurgle, "Gurgle"},
    {SoundEffectIconType::Question, "Question"},
}};
constexpr std::array<std::pair<SoundEffectIconAnimationType, const char*>, 2> SoundEffectIconAnimationTypeNames{{
    {SoundEffectIconAnimationType::Shake, "Shake"},
    {SoundEffectIconAnimationType::Grow, "Grow"},
}};
}  // namespace

std::string ToText(VoiceSyncGroup v) { return NameOf(VoiceSyncGroupNames, v); }
bool EnumFromText(std::string_view t, VoiceSyncGroup& out) { return ValueOf(VoiceSyncGroupNames, t, out); }
std::string ToText(TransitionType v) { return NameOf(TransitionTypeNames, v); }
bool EnumFromText(std::string_view t, TransitionType& out) { return ValueOf(TransitionTypeNames, t, out); }
std::string ToText(MusicControllerState v) { return NameOf(MusicControllerStateNames, v); }
bool EnumFromText(std::string_view t, MusicControllerState& out) { return ValueOf(MusicControllerStateNames, t, out); }
std::string ToText(SoundEffectIconType v) { return NameOf(SoundEffectIconTypeNames, v); }
bool EnumFromText(std::string_view t, SoundEffectIconType& out) { return ValueOf(SoundEffectIconTypeNames, t, out); }
std::string ToText(SoundEffectIconAnimationType v) { return NameOf(SoundEffectIconAnimationTypeNames, v); }
bool EnumFromText(std::string_view t, SoundEffectIconAnimationType& out) {
  return ValueOf(SoundEffectIconAnimationTypeNames, t, out);
}

}  // namespace Velmora::Audio
