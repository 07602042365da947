// Bus markers of puzzle 5-2's guard flags and guard numbers. Empty types, used only as message keys.
#pragma once

namespace Velmora::Puzzle {

// Broadcast<IGuardFlagSet, GuardFlag*>: a flag's mark was written (the level script saves and tests).
struct IGuardFlagSet {};
// Command<ISelectGuardFlag, GuardFlag*>, Command<ISelectGuardNumber, GuardNumber*>: a tap ended on one.
struct ISelectGuardFlag {};
struct ISelectGuardNumber {};
// Command<IDeselectGuardFlag>, Command<IDeselectGuardNumber>: clear the selection of that kind.
struct IDeselectGuardFlag {};
struct IDeselectGuardNumber {};
// Broadcast<IEnableGuardFlagTap> and kin, no parameters: every flag (number) switches its tap.
struct IEnableGuardFlagTap {};
struct IDisableGuardFlagTap {};
struct IEnableGuardNumberTap {};
struct IDisableGuardNumberTap {};
// Command<IDisplayGuardNumber, GuardNumber*>: show or refresh the number's label (the guard-number canvas).
struct IDisplayGuardNumber {};

// The flag callout's commands, handled by GuardFlagCalloutController:
// Command<IHighlightGuardFlagAction, GuardFlagState>, Command<IUnhighlightGuardFlagAction, GuardFlagState>:
// pulse the button of that mark, or end its pulse.
struct IHighlightGuardFlagAction {};
struct IUnhighlightGuardFlagAction {};
// Command<IEnableGuardFlagCalloutInteraction, bool>: all three buttons pressable or not.
struct IEnableGuardFlagCalloutInteraction {};

}  // namespace Velmora::Puzzle
