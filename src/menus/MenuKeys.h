// Bus markers of the menus and the settings panel. Empty types, used only as message keys.
#pragma once

namespace Velmora::UI {

// Broadcast<IAudioSettingsChanged, PlayerSettings*>: a volume slider or the mute toggle changed the
// player's settings (already saved and applied).
struct IAudioSettingsChanged {};

// Command<IShowSettingsButton> / Command<IHideSettingsButton>: the settings button of the screen
// shows (enabled) or hides (disabled).
struct IShowSettingsButton {};
struct IHideSettingsButton {};

// Request<MainMenuController, MainMenuController*> and Request<SettingsMenuController,
// SettingsMenuController*> are keyed by the components themselves.

}  // namespace Velmora::UI
