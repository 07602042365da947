// The side on which a speech bubble opens beside its actor: Left mirrors the bubble; Right and Default
// show it unmirrored.
#pragma once

#include <string_view>

namespace Velmora::Dialogue {

enum class SpeechBubbleDirection { Right = 0, Left = 1, Default = 2 };

inline const char* ToText(SpeechBubbleDirection d) {
  switch (d) {
    case SpeechBubbleDirection::Right: return "Right";
    case SpeechBubbleDirection::Left: return "Left";
    default: return "Default";
  }
}

inline bool EnumFromText(std::string_view text, SpeechBubbleDirection& out) {
  for (auto d : {SpeechBubbleDirection::Right, SpeechBubbleDirection::Left, SpeechBubbleDirection::Default})
    if (text == ToText(d)) {
      out = d;
      return true;
    }
  return false;
}

}  // namespace Velmora::Dialogue
