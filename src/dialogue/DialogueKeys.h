// Bus markers of the dialogue engine and its UIs. Empty types, used only as message keys.
#pragma once

namespace Velmora::Dialogue {

// Broadcast<IContinueButtonClicked>: the player pressed a dialogue UI's Continue button.
struct IContinueButtonClicked {};

// Command<IPlayDialogue, std::string>: start the conversation of that title (dialogue engine).
struct IPlayDialogue {};

// Broadcast<IDialogueEnded, std::string>: the conversation of that title ended.
struct IDialogueEnded {};

// Broadcast<IBeginDialogueStatTracking>: start counting the dialogue statistics afresh.
struct IBeginDialogueStatTracking {};

// Request<IDialogueStats, DialogueStats*>: the statistics counted since tracking last began.
struct IDialogueStats {};

}  // namespace Velmora::Dialogue
