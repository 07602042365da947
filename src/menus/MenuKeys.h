// Bus markers of the menus and the settings panel. Empty types, used only as message keys.
#pragma once

// The settings button's IShowSettingsButton and IHideSettingsButton are the HUD's keys.
#include "ui/hud/HudKeys.h"
// IAudioSettingsChanged lives with the settings keys, below the folders that follow it.
#include "ui/SettingsKeys.h"

namespace Velmora::UI {

// Request<MainMenuController, MainMenuController*> and Request<SettingsMenuController,
// SettingsMenuController*> are keyed by the components themselves.

}  // namespace Velmora::UI
