// Bus markers of the clue panel. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Command<IShowClues>: show the clue panel again at its current clue and mode.
// Command<IShowClues, int, bool>: show it at clue focusClueId (1-based; -1 keeps the current clue),
// with every clue (showAllClues) or one.
struct IShowClues {};

// Command<IHighlightClues, float scaleFactor>: pulse the clue background without end.
struct IHighlightClues {};
// Command<IUnhighlightClues>: stop that pulse.
struct IUnhighlightClues {};

// Command<IShowAlternateClueText, int clueId, std::string altName>: show one of a clue's alternative
// texts (1-based clue; an empty name goes back to the standard text).
struct IShowAlternateClueText {};

// Command<IEnableCluesInteraction, bool>: enable or disable the page buttons.
struct IEnableCluesInteraction {};

// Command<IRevealExtraClue>: play the reveal of the newest bought clue.
struct IRevealExtraClue {};

// Broadcast<IActiveClueChanged, int>: the 1-based number of the clue now shown.
struct IActiveClueChanged {};

}  // namespace Velmora::UI
