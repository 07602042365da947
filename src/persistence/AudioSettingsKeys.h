// The bus marker of the player's audio settings, low enough for every listener (the menus raise it,
// the puzzle weather's rain follows it).
#pragma once

namespace Velmora::UI {

// Broadcast<IAudioSettingsChanged, PlayerSettings*>: a volume slider or the mute toggle changed the
// player's settings (already saved and applied).
struct IAudioSettingsChanged {};

}  // namespace Velmora::UI
