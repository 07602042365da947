// Bus markers of the menus and the settings panel. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Broadcast<IAudioSettingsChanged, PlayerSettings*>: a volume slider or the mute toggle changed the
// player's settings (already saved and applied).
struct IAudioSettingsChanged {};

// The settings button's Command<IShowSettingsButton> / Command<IHideSettingsButton> are in
// ui/hud/HudKeys.h, where the puzzle flow below this folder reaches them.

// Request<MainMenuController, MainMenuController*> and Request<SettingsMenuController,
// SettingsMenuController*> are keyed by the components themselves.

}  // namespace Velmora::UI
