// Bus markers of the dialogue engine, its bridge, its UIs and its stage. Empty types, used only as
// message keys.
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

// Broadcast<IDialogueStarted, Host::Transform*>: a conversation started (its actor; null for none).
struct IDialogueStarted {};

// Broadcast<IActorSpeaking, Host::CharacterInfo>: a line begins; the speaker of the line.
struct IActorSpeaking {};

// Broadcast<IConversationLine, const Host::Subtitle*>: a line begins, right after IActorSpeaking.
struct IConversationLine {};

// Broadcast<ISkippedDialogueLine>: the player moved on while a line was still being typed.
struct ISkippedDialogueLine {};

// Broadcast<ITriggeredHint, std::string> / Broadcast<ITriggeredFeedback, std::string>: a shown line
// carried this "HintID" / "FeedbackID" field.
struct ITriggeredHint {};
struct ITriggeredFeedback {};

// Command<ISetActiveDialogueUI, DialogueUIType>: the UI the runtime shows lines on from now on.
struct ISetActiveDialogueUI {};

// Command<ISetSpeechBubbleDirection, SpeechBubbleDirection>: the side the following speech bubbles open on.
struct ISetSpeechBubbleDirection {};

// Commands without parameters: the standard panel slides in / out.
struct IShowStandardDialogue {};
struct IHideStandardDialogue {};

// Command<ISetNPCSubtitlePaused, bool>: while paused, new lines are not shown; the old one stays dimmed.
struct ISetNPCSubtitlePaused {};

// Command<IEnableTapAnywhereToContinue, bool>: the full-screen continue button on or off.
struct IEnableTapAnywhereToContinue {};

// Broadcast<IBoardOpenForPlay, bool>: the puzzle board takes the player's presses (its shelf is out) or
// no longer does. Meanwhile the standard panel stands aside and its tap-anywhere cover stays off, so
// the board, the shelf and the piece callout get the presses even under a shown line.
struct IBoardOpenForPlay {};

// Command<ISetClearPanelOnEmptySubtitle, bool>: whether an empty line slides the panel out.
struct ISetClearPanelOnEmptySubtitle {};

// Broadcast<ISetDialogueNameplateDirection, Direction>: the side of the speaker's nameplate.
struct ISetDialogueNameplateDirection {};

// Command<ISetClearPuppetsOnEnd, bool>: whether the stage clears itself when a conversation ends.
struct ISetClearPuppetsOnEnd {};

}  // namespace Velmora::Dialogue
