// The stand-alone puzzle's start from the command line.
#include "game/StandalonePuzzleLauncher.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "board/play/IsoPuzzleEngine.h"
#include "board/play/PuzzleEngineSpecs.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"

namespace Velmora::Logic::Iso::Puzzle {
namespace {

constexpr float BootSeconds = 30.0f;
constexpr float BoardStartSeconds = 30.0f;
// Frames played after the script's last touch, so a drop's consequences are seen.
constexpr int SettleFrames = 60;

}  // namespace

bool StandalonePuzzleLauncher::ParseOption(int argc, char** argv, int& i, Options& options) {
  const std::string_view arg = argv[i];
  if (arg == "--headless") {
    options.headless = true;
    return true;
  }
  if (arg != "--board" && arg != "--touches" && arg != "--story") return false;
  if (i + 1 >= argc) {
    Host::Log::ErrorFormat("Option {0} needs a value.", arg);
    return true;
  }
  (arg == "--board" ? options.board : arg == "--story" ? options.story : options.touches) = argv[++i];
  return true;
}

bool StandalonePuzzleLauncher::StartBoard(const std::string& name) {
  auto asset = Host::Resources::Load<PuzzleAsset>("Puzzles/" + name);
  if (!asset) {
    Host::Log::ErrorFormat("No puzzle named '{0}' could be loaded.", name);
    return false;
  }
  return GameManager::SwitchEngines(std::make_shared<PuzzleEngineSpecs>(std::move(asset)));
}

bool StandalonePuzzleLauncher::BoardRunning() {
  if (GameManager::IsNull()) return false;
  auto engine = GameManager::GetCurrentEngine<IsoPuzzleEngine>();
  return engine && engine->IsAvailable();
}

int StandalonePuzzleLauncher::Run(Host::World& world, const Options& options) {
  if (options.board.empty()) return Run(world, options, Target{});
  return Run(world, options, Target{options.board, [name = options.board] { return StartBoard(name); }, [] { return BoardRunning(); }});
}

int StandalonePuzzleLauncher::Run(Host::World& world, const Options& options, const Target& target) {
  if (options.headless) Host::Log::SetCapture(true);
  auto finish = [&](int code) {
    if (options.headless)
      for (const auto& line : Host::Log::Captured()) std::cout << "[" << line.frame << "] " << line.text << "\n";
    return code;
  };
  std::shared_ptr<Host::ScriptedTouchSource> script;
  if (!options.touches.empty()) {
    std::ifstream in(options.touches);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || json.is_discarded()) {
      Host::Log::ErrorFormat("The touch script '{0}' could not be read.", options.touches);
      return finish(1);
    }
    script = Host::ScriptedTouchSource::FromJson(json, options.touches);
  }
  if (!GameBoot::RunUntilFirstEngineStarted(world, BootSeconds)) return finish(1);
  if (!target.start) return finish(0);
  if (!target.start()) return finish(1);
  const int frames = static_cast<int>(BoardStartSeconds / GameBoot::FrameStep);
  if (!world.StepUntil(target.running, frames, GameBoot::FrameStep)) {
    Host::Log::ErrorFormat("The puzzle '{0}' did not start within {1} seconds.", target.name, BoardStartSeconds);
    return finish(1);
  }
  if (script) {
    script->SetStartFrame(world.time().frameCount);
    Host::Input::SetSource(script);
    world.StepFrames(static_cast<int>(script->LastFrame()) + SettleFrames, GameBoot::FrameStep);
  }
  return finish(0);
}

}  // namespace Velmora::Logic::Iso::Puzzle
