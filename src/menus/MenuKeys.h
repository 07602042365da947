// Bus markers of the menus and the settings panel. Empty types, used only as message keys.
#pragma once

#include "persistence/AudioSettingsKeys.h"
// The settings button's IShowSettingsButton and IHideSettingsButton are the HUD's keys.
#include "ui/hud/HudKeys.h"

namespace Velmora::UI {

// Broadcast<IAudioSettingsChanged, PlayerSettings*> is in persistence/AudioSettingsKeys.h.

// Request<MainMenuController, MainMenuController*> and Request<SettingsMenuController,
// SettingsMenuController*> are keyed by the components themselves.

}  // namespace Velmora::UI
