// Bus markers of the hint mode, the hint button and the hint window. Empty types, used only as
// message keys. The hint-mode controller is also reached as Request<HintModeController>() (hintmode/).
#pragma once

namespace Velmora::Puzzle::Hints {

// Command<IShowHintsButton, bool>: show or hide the HUD's hints button.
struct IShowHintsButton {};

// Broadcast<IHintModeEnabled, bool>: hint mode was switched on or off.
struct IHintModeEnabled {};

// Command<IEnableHintModeToggle, bool>: switch the HUD's hint-mode button.
struct IEnableHintModeToggle {};

// Command<IShowHintPurchaseCancelButton, bool>: show or remove the hint window's cancel button (the
// hint-mode controller handles it; the tutorial sends it).
struct IShowHintPurchaseCancelButton {};

// Broadcast<IHintIndicatorClicked, HintIndicator*>: a hint marker was tapped, after its own action ran
// (the tutorial tells its conversation).
struct IHintIndicatorClicked {};

// Command<IShowHintPurchaseWindow>: open the first hint window of the scene (the shelf's hint marker
// and the level scripts' markers, which sit below the window's folder).
struct IShowHintPurchaseWindow {};

}  // namespace Velmora::Puzzle::Hints
