/*
 * Registers both components with the host; on start, FallthroughToScene requests a Single-mode
 * load without waiting for it.
 */
#include "framework/FallthroughToScene.h"

#include "host/loop/World.h"

HOST_REGISTER_COMPONENT(Velmora::FallthroughToScene)
HOST_REGISTER_COMPONENT(Velmora::FacebookInitializer)

namespace Velmora {

void FallthroughToScene::Start() { gameObject()->world().LoadSceneAsync(sceneName, Host::LoadSceneMode::Single); }

}  // namespace Velmora
