// Bus markers of the clue panel. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Command<IShowClues>: show the clue panel again at its current clue and mode.
// Command<IShowClues, int, bool>: show it at clue focusClueId (1-based; -1 keeps the current clue),
// with every clue (showAllClues) or one.
struct IShowClues {};

// Command<IShowAlternateClueText, int clueId, std::string altTextName>: switch a clue (1-based) to
// one of its alternative texts.
struct IShowAlternateClueText {};

// Command<IHighlightClues, float scale>: pulse the clue panel by the scale factor.
struct IHighlightClues {};

// Command<IUnhighlightClues>: end the clue panel's pulse.
struct IUnhighlightClues {};

// Command<IEnableCluesInteraction, bool>: switch the panel's previous and next buttons.
struct IEnableCluesInteraction {};

}  // namespace Velmora::UI
