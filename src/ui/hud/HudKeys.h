// Bus markers of the puzzle HUD. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Command<IShowInstructionsButton, bool>: show or hide the instructions button.
struct IShowInstructionsButton {};

// Command<IHideClues, bool hideEntireUI>: hide the clue panel (and with true the whole clue UI).
struct IHideClues {};

// Command<IHidePuzzlePieceShelf, bool canShowShelf>: hide the piece shelf.
struct IHidePuzzlePieceShelf {};

// Command<IShowSettingsButton> / Command<IHideSettingsButton>: the settings button of the screen
// shows (enabled) or hides (disabled); the win screen hides it.
struct IShowSettingsButton {};
struct IHideSettingsButton {};

// Command<IEnableResetButton, bool>: the button bar's reset button takes presses (true) or not; the
// puzzle flow switches it off once the puzzle is won and on for the working phase.
struct IEnableResetButton {};

// Broadcast<IButterflyPointsChanged, int>: the hint-token count to show.
struct IButterflyPointsChanged {};

}  // namespace Velmora::UI

namespace Velmora::UI {

// Command<IDisplayPuzzleInstructionSummary>: open the instruction summary panel.
struct IDisplayPuzzleInstructionSummary {};

}  // namespace Velmora::UI

namespace Velmora {

// Broadcast<IPuzzleQuit>: the player is leaving the current puzzle attempt (the HUD's reset).
struct IPuzzleQuit {};

}  // namespace Velmora
