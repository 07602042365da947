// Starting the bundled game in a world: the first scene, then frames until the first engine runs.
#pragma once

namespace Host {
class World;
}

namespace Velmora {

class GameBoot {
 public:
  static constexpr const char* FirstScene = "Start";
  static constexpr float FrameStep = 1.0f / 60.0f;

  // Queues the first scene; its GameManager does the rest over the following frames.
  static void LoadFirstScene(Host::World& world);
  // True once the first engine is current and has started (available after its Start broadcast).
  static bool FirstEngineStarted();
  // Headless: steps fixed frames until the first engine has started; false when it has not within
  // maxSeconds of game time. The start-up steps at the world's clock speed, or the normal one when
  // that is slower.
  static bool RunUntilFirstEngineStarted(Host::World& world, float maxSeconds);
  // Frames of FrameStep that make `seconds` of game time at the world's clock speed (at least one).
  // A clock slower than normal counts as normal, so a limit or a settle never grows to hours of frames.
  static int FramesFor(const Host::World& world, float seconds);
};

}  // namespace Velmora
