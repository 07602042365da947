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

// --- The standard dialogue panel and the puppets, as the sequencer commands steer them.

// Command<IEnableTapAnywhereToContinue, bool>: the panel's full-screen continue button on or off.
struct IEnableTapAnywhereToContinue {};

// Command<ISetClearPanelOnEmptySubtitle, bool>: whether a line with empty text hides the panel.
struct ISetClearPanelOnEmptySubtitle {};

// Command<ISetNPCSubtitlePaused, bool>: pause or resume the line being shown.
struct ISetNPCSubtitlePaused {};

// Command<IHideStandardDialogue>, Command<IShowStandardDialogue>: the panel slides out or in.
struct IHideStandardDialogue {};
struct IShowStandardDialogue {};

// Command<ISetClearPuppetsOnEnd, bool>: whether the puppets leave their slots when the conversation ends.
struct ISetClearPuppetsOnEnd {};

}  // namespace Velmora::Dialogue
