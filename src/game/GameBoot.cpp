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
  // The start-up runs on the normal clock: its limit counts frames, and a clock slowed by
  // `--time-scale` would never see the first engine within them.
  const float speed = world.time().clockSpeed;
  world.SetClockSpeed(1);
  const int frames = static_cast<int>(maxSeconds / FrameStep);
  const bool started = world.StepUntil([] { return FirstEngineStarted(); }, frames, FrameStep);
  world.SetClockSpeed(speed);
  if (started) {
    Host::Log::InfoFormat("[{0}] {1} is running.", world.time().frameCount, GameManager::CurrentEngine()->EngineName());
    return true;
  }
  Host::Log::ErrorFormat("The first engine did not start within {0} seconds.", maxSeconds);
  return false;
}

}  // namespace Velmora
