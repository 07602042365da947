// Bus markers of the menus and the settings panel. Empty types, used only as message keys.
#pragma once

#include "persistence/AudioSettingsKeys.h"

namespace Velmora::UI {

// Broadcast<IAudioSettingsChanged, PlayerSettings*> is in persistence/AudioSettingsKeys.h.

// Command<IShowSettingsButton> / Command<IHideSettingsButton>: the settings button of the screen
// shows (enabled) or hides (disabled).
struct IShowSettingsButton {};
struct IHideSettingsButton {};

// Request<MainMenuController, MainMenuController*> and Request<SettingsMenuController,
// SettingsMenuController*> are keyed by the components themselves.

}  // namespace Velmora::UI
