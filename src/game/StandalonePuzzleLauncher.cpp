// The stand-alone puzzle's start from the command line.
#include "game/StandalonePuzzleLauncher.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "board/BoardKeys.h"
#include "board/play/IsoPuzzleEngine.h"
#include "board/play/PuzzleEngineSpecs.h"
#include "framework/GrandCentralDispatch.h"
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
// Game time played after the script's last touch, so a drop's consequences are seen.
constexpr float SettleSeconds = 1.0f;

// Reads the script file; null (logged, saying which of the faults it was) when it cannot be used.
// A missing file, a folder, an unreadable file, text that is not JSON and a script the touch loader
// found faults in each get their own words.
std::shared_ptr<Host::ScriptedTouchSource> ReadScript(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    Host::Log::ErrorFormat("The touch script '{0}' does not exist.", path);
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(status)) {
    Host::Log::ErrorFormat("The touch script '{0}' is not a file.", path);
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    Host::Log::ErrorFormat("The touch script '{0}' could not be read.", path);
    return nullptr;
  }
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    Host::Log::ErrorFormat("The touch script '{0}' is not valid JSON: {1}", path, e.what());
    return nullptr;
  }
  // The loader logs each faulty stroke (with its index) and leaves it out; a run that plays what is
  // left would not be the run that was asked for.
  const std::size_t faultsBefore = Host::Log::CountAtLeast(Host::LogLevel::Error);
  auto script = Host::ScriptedTouchSource::FromJson(json, path);
  if (Host::Log::CountAtLeast(Host::LogLevel::Error) != faultsBefore) {
    Host::Log::ErrorFormat("The touch script '{0}' has faults (above); nothing was played.", path);
    return nullptr;
  }
  if (script->LastFrame() < 0 || script->LastFrame() > StandalonePuzzleLauncher::MaxScriptFrames) {
    Host::Log::ErrorFormat("The touch script '{0}' runs to frame {1}; a script may run {2} frames at most.", path,
                           script->LastFrame(), StandalonePuzzleLauncher::MaxScriptFrames);
    return nullptr;
  }
  return script;
}

// Whether the board is solved after its last change: set by the solve broadcast, cleared by every
// action the player takes (the check that follows an action sets it again when it still holds).
struct SolvedWatch {
  bool solved = false;
  void OnAction(PlayerAction, IsoPolyomino*) { solved = false; }
  void OnSolved() { solved = true; }
  void Listen() {
    GrandCentralDispatch::RegisterBroadcastListener<IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
        {this, &SolvedWatch::OnAction});
    GrandCentralDispatch::RegisterBroadcastListener<IPuzzleSolved>({this, &SolvedWatch::OnSolved});
  }
  void Stop() {
    GrandCentralDispatch::DeregisterBroadcastListener<IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
        {this, &SolvedWatch::OnAction});
    GrandCentralDispatch::DeregisterBroadcastListener<IPuzzleSolved>({this, &SolvedWatch::OnSolved});
  }
};

}  // namespace

std::vector<std::string> StandalonePuzzleLauncher::BoardNames() {
  std::vector<std::string> names;
  for (const auto& root : Host::Resources::Roots()) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Puzzles", error))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool StandalonePuzzleLauncher::StartBoard(const std::string& name) {
  auto asset = Host::Resources::Load<PuzzleAsset>("Puzzles/" + name);
  if (!asset) {
    Host::Log::ErrorFormat("No puzzle named '{0}' could be loaded.", name);
    Host::Log::InfoFormat("Boards: {0}", fmt::format("{}", fmt::join(BoardNames(), ", ")));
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
  // The faults of the script are counted from the log, so it is kept for the whole run. Headless,
  // the log goes to stdout once at the end, each line with its frame, instead of as it comes.
  Host::Log::SetCapture(true);
  if (options.headless) Host::Log::SetEcho(false);
  auto finish = [&](int code) {
    if (options.headless)
      for (const auto& line : Host::Log::Captured()) {
        // Lines of the engine switch carry their frame in their own text already.
        // Built with fmt: g++ 12 at -O2 warns falsely (-Wrestrict) on "literal" + std::to_string(...).
        const std::string frame = fmt::format("[{}]", line.frame);
        std::cout << (line.text.starts_with(frame) ? "" : frame + " ") << line.text << "\n";
      }
    return code;
  };
  std::shared_ptr<Host::ScriptedTouchSource> script;
  if (!options.touches.empty() && !(script = ReadScript(options.touches))) return finish(1);
  if (!GameBoot::RunUntilFirstEngineStarted(world, BootSeconds)) return finish(1);
  if (!target.start) return finish(0);
  if (!target.start()) return finish(1);
  if (!world.StepUntil(target.running, GameBoot::FramesFor(world, BoardStartSeconds), GameBoot::FrameStep)) {
    Host::Log::ErrorFormat("The puzzle '{0}' did not start within {1} seconds.", target.name, BoardStartSeconds);
    return finish(1);
  }
  if (!script) return finish(0);
  SolvedWatch watch;
  watch.Listen();
  script->SetStartFrame(world.time().frameCount);
  Host::Input::SetSource(script);
  // The script counts frames (its touches are authored by frame); what follows is game time. Mended:
  // the settle was 60 frames, so a sped-up clock played on for many seconds of game time.
  // LastFrame is at most MaxScriptFrames here, so the sum fits an int.
  const int settle = GameBoot::FramesFor(world, SettleSeconds);
  world.StepFrames(static_cast<int>(script->LastFrame()) + settle, GameBoot::FrameStep);
  watch.Stop();
  if (!watch.solved && target.scriptMustSolve) {
    Host::Log::InfoFormat("The touch script '{0}' ended with the board unsolved.", options.touches);
    return finish(1);
  }
  return finish(0);
}

}  // namespace Velmora::Logic::Iso::Puzzle
