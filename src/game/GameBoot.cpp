#include "game/GameBoot.h"

#include <algorithm>
#include <cmath>

#include "game/GameManager.h"
#include "host/core/Log.h"
#include "host/loop/World.h"

namespace Velmora {

void GameBoot::LoadFirstScene(Host::World& world) { world.LoadSceneAsync(FirstScene, Host::LoadSceneMode::Single); }

bool GameBoot::FirstEngineStarted() {
  const auto engine = GameManager::IsNull() ? nullptr : GameManager::CurrentEngine();
  return engine && engine->IsAvailable();
}

int GameBoot::FramesFor(const Host::World& world, float seconds) {
  const float perFrame = FrameStep * std::max(world.time().clockSpeed, 1.0f);
  return std::max(1, static_cast<int>(std::ceil(seconds / perFrame)));
}

bool GameBoot::RunUntilFirstEngineStarted(Host::World& world, float maxSeconds) {
  LoadFirstScene(world);
  // A clock slowed by `--time-scale` starts up on the normal one: at a thousandth of the speed the
  // first engine would take hours of frames. Mended: a faster clock used to be slowed to normal too,
  // so the start-up took its 250 frames whatever the speed; it runs at that speed now, its limit in
  // game time like every other wait.
  const float speed = world.time().clockSpeed;
  world.SetClockSpeed(std::max(speed, 1.0f));
  const bool started = world.StepUntil([] { return FirstEngineStarted(); }, FramesFor(world, maxSeconds), FrameStep);
  world.SetClockSpeed(speed);
  if (started) {
    Host::Log::InfoFormat("[{0}] {1} is running.", world.time().frameCount, GameManager::CurrentEngine()->EngineName());
    return true;
  }
  Host::Log::ErrorFormat("The first engine did not start within {0} seconds.", maxSeconds);
  return false;
}

}  // namespace Velmora
