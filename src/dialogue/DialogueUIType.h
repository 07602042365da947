// Which of the two dialogue UIs the runtime shows lines on.
#pragma once

#include <string_view>

namespace Velmora::Dialogue {

// Standard: the sliding subtitle panel. SpeechBubble: bubbles over the puzzle actors.
enum class DialogueUIType { Standard = 0, SpeechBubble = 1 };

inline const char* ToText(DialogueUIType type) { return type == DialogueUIType::Standard ? "Standard" : "SpeechBubble"; }

inline bool EnumFromText(std::string_view text, DialogueUIType& out) {
  for (DialogueUIType type : {DialogueUIType::Standard, DialogueUIType::SpeechBubble})
    if (text == ToText(type)) {
      out = type;
      return true;
    }
  return false;
}

}  // namespace Velmora::Dialogue
