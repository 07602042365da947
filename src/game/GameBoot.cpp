#include "game/GameBoot.h"

#include "game/GameManager.h"
#include "host/core/Log.h"
#include "host/loop/World.h"

namespace Velmora {

void GameBoot::LoadFirstScene(Host::World& world) { world.LoadSceneAsync(FirstScene, Host::LoadSceneMode::Single); }

bool GameBoot::FirstEngineStarted() {
  const auto engine = GameManager::IsNull() ? nullptr : GameManager::CurrentEngine();
  return engine && engine->IsAvailable();
}

bool GameBoot::RunUntilFirstEngineStarted(Host::World& world, float maxSeconds) {
  LoadFirstScene(world);
  const int frames = static_cast<int>(maxSeconds / FrameStep);
  if (world.StepUntil([] { return FirstEngineStarted(); }, frames, FrameStep)) {
    Host::Log::InfoFormat("[{0}] {1} is running.", world.time().frameCount, GameManager::CurrentEngine()->EngineName());
    return true;
  }
  Host::Log::ErrorFormat("The first engine did not start within {0} seconds.", maxSeconds);
  return false;
}

}  // namespace Velmora
