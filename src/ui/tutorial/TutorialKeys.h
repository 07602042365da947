// Bus markers of the tutorial controller, its ant icons and their callout, and the world dimming; low
// in the stack (like the HUD's keys in ui/hud/) so the sequencer commands and level scripts can send them.
// Empty types, used only as message keys. Index lists that may be absent travel as
// std::optional<std::vector<int>> (absent: every row or column of the floor grid).
#pragma once

namespace Velmora::Tutorial {

// --- The tutorial controller.

// Command<IHighlightColumns, std::optional<std::vector<int>> colIndices, float duration>: highlight
// the floor grid's columns in turn, each for the duration.
struct IHighlightColumns {};
// Command<IHighlightRows, std::optional<std::vector<int>> rowIndices, float duration>: the same for rows.
struct IHighlightRows {};
// Command<ICancelHighlightColumns>, Command<ICancelHighlightRows>: stop those highlights.
struct ICancelHighlightColumns {};
struct ICancelHighlightRows {};
// Command<IEnableActorTap, std::string actorName, bool enable>: make a puzzle actor tappable or not.
struct IEnableActorTap {};
// Command<ISetResumeFromSaveNode, int dialogueEntryId>: the entry the tutorial conversation resumes
// from when the puzzle is loaded from a save.
struct ISetResumeFromSaveNode {};

// --- The ant icons and their callout.

// Broadcast<IFlaggedAntIcon, TutorialAntIcon*>: the player (or auto-solve) changed a mound's mark.
struct IFlaggedAntIcon {};
// Command<ISelectAntIcon, TutorialAntIcon*>: select that mound and open its callout.
struct ISelectAntIcon {};
// Command<IDeselectAntIcon>: close the callout.
struct IDeselectAntIcon {};
// Command<IHighlightAntIconAction, AntIconFlag>, Command<IUnhighlightAntIconAction, AntIconFlag>:
// pulse, or end the pulse of, the callout button of that flag.
struct IHighlightAntIconAction {};
struct IUnhighlightAntIconAction {};
// Broadcast<IEnableAntIconTap>, Broadcast<IDisableAntIconTap>: every ant icon switches its tap.
struct IEnableAntIconTap {};
struct IDisableAntIconTap {};
// Command<IEnableAntIconCalloutInteraction, bool>: switch the ant-icon callout's buttons.
struct IEnableAntIconCalloutInteraction {};

// --- The world dimming.

// Command<IDimGameWorld, std::vector<std::string> additionalUIToDim>: dim the game world and the
// named interface elements.
struct IDimGameWorld {};
// Command<IUnDimGameWorld>: lift the dim.
struct IUnDimGameWorld {};
// Command<IBringPuzzlePieceAboveWorldDim, std::string>: lift the named piece above the world dim.
struct IBringPuzzlePieceAboveWorldDim {};
// Command<ISendPuzzlePieceBehindWorldDim, std::string>: put the named piece back behind it.
struct ISendPuzzlePieceBehindWorldDim {};

}  // namespace Velmora::Tutorial
