// Bus markers of the loading screens. Empty types, used only as message keys.
#pragma once

namespace Velmora::Transition {

// Command<IRollCloudsOut>: the cloud loading screen's layers leave (CloudEffectController).
struct IRollCloudsOut {};

// Broadcast<IMigrateToTransitionScene, std::string identifier>: objects of that seamless switch move
// into the seamless loading scene, before the old scenes unload.
struct IMigrateToTransitionScene {};

// Broadcast<IMigrateToDestinationScene, std::string identifier>: they move on into the new engine's
// scene, before the loading scene unloads.
struct IMigrateToDestinationScene {};

}  // namespace Velmora::Transition
