// Bus markers about the player's settings, for anyone who follows them (the settings panel sends them).
#pragma once

namespace Velmora::UI {

// Broadcast<IAudioSettingsChanged, PlayerSettings*>: a volume slider or the mute toggle changed the
// player's settings (already saved and applied).
struct IAudioSettingsChanged {};

}  // namespace Velmora::UI
