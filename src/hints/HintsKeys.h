// Bus markers of the hint mode and the hint button. Empty types, used only as message keys.
#pragma once

namespace Velmora::Puzzle::Hints {

// Command<IShowHintsButton, bool>: show or hide the HUD's hints button.
struct IShowHintsButton {};

// Broadcast<IHintModeEnabled, bool>: hint mode was switched on or off.
struct IHintModeEnabled {};

// Command<IEnableHintModeToggle, bool>: switch the HUD's hint-mode button.
struct IEnableHintModeToggle {};

}  // namespace Velmora::Puzzle::Hints
