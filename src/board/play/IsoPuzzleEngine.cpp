// The stand-alone board engine's start and its registration with the engine factory.
#include "board/play/IsoPuzzleEngine.h"

#include "framework/EngineRegistry.h"
#include "framework/EngineSupport.h"
#include "host/routines/YieldInstruction.h"

namespace Velmora::Logic::Iso::Puzzle {

IsoPuzzleEngine::IsoPuzzleEngine(std::shared_ptr<PuzzleEngineSpecs> specs_) : specs(std::move(specs_)) { defaultScene = DefaultScene; }

Host::Routine IsoPuzzleEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) {
  auto self = shared_from_this();
  SetAvailable(false);
  // Every awaited value is a named local: g++ 12 can destroy a temporary of a co_yield expression
  // (and what a lambda in it captured) twice.
  Host::Routine transition = TransitionFromCurrentEngineOrScene(std::move(currentEngine));
  co_yield transition;
  if (setNewCurrentEngine) setNewCurrentEngine(self);
  const auto second = Host::Wait::Seconds(1);
  co_yield second;
  auto boardSpecs = std::make_shared<IsoPuzzleSecondaryEngineSpecs>(specs ? specs->PuzzleData : nullptr, std::nullopt);
  _isoPuzzleEngine = std::make_shared<IsoPuzzleSecondaryEngine>(boardSpecs);
  loadedEngines.push_back(_isoPuzzleEngine);
  Host::Routine boardStart = _isoPuzzleEngine->StartEngine(self, NewCurrentEngine());
  co_yield boardStart;
  std::weak_ptr<IsoPuzzleSecondaryEngine> board = _isoPuzzleEngine;
  const auto boardReady = Host::Wait::Until([board] {
    auto b = board.lock();
    return !b || b->IsAvailable();
  });
  co_yield boardReady;
  InitGame();
  std::weak_ptr<IEngine> weak = self;
  EngineSupport::FinishTransition(EngineSupport::TransitionTypeOf(LoadingSceneData().get()), Host::Action([weak, this] {
                                    if (weak.lock()) StartGame();
                                  }));
}

void IsoPuzzleEngine::StartGame() {
  PrimaryEngine::StartGame();
  SetAvailable(true);
}

Host::Routine IsoPuzzleEngine::FinishStartEngineTransition() {
  auto self = shared_from_this();
  std::weak_ptr<IEngine> weak = self;
  EngineSupport::FinishTransition("", Host::Action([weak, this] {
                                    if (weak.lock()) StartGame();
                                  }));
  const std::string scene = defaultScene;
  const auto sceneActive = Host::Wait::Until([scene] {
    auto* world = Host::World::TryCurrent();
    return world && world->GetActiveScene().name() == scene;
  });
  co_yield sceneActive;
  InitGame();
}

bool IsoPuzzleEngine::RegisterWithFactory() {
  EngineRegistry::RegisterEngine(EngineType::Puzzle, [](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
    auto board = std::dynamic_pointer_cast<PuzzleEngineSpecs>(specs);
    if (!board) return nullptr;  // a story puzzle's specs: not a stand-alone board
    return std::make_shared<IsoPuzzleEngine>(board);
  });
  return true;
}

namespace {
// The factory knows the stand-alone board from the moment the game's library is loaded.
const bool registered = IsoPuzzleEngine::RegisterWithFactory();
}  // namespace

}  // namespace Velmora::Logic::Iso::Puzzle
