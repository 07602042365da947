// Bus markers of the puzzle speech bubble. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Broadcast<IOpenSpeechBubble, std::string, SpeechBubbleOpenParameters>: a line for the puzzle actor
// of that name (the speech-bubble dialogue UI; the relay PuzzleActorSpeechBubble listens).
// Broadcast<IOpenSpeechBubble, SpeechBubbleOpenParameters>: open the bubble at the parameters' target
// (the relay; the bubble listens).
struct IOpenSpeechBubble {};

// Broadcast<IUpdateSpeechBubbleContent, std::string>: replace the open bubble's text.
struct IUpdateSpeechBubbleContent {};

// Broadcast<ICloseSpeechBubble>: park the bubble off screen (a conversation on the bubble UI is over,
// or the runtime moved to another UI).
struct ICloseSpeechBubble {};

}  // namespace Velmora::UI
