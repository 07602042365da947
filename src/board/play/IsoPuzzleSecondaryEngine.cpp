// The board engine's start, finishing start, stop and soft transition.
#include "board/play/IsoPuzzleSecondaryEngine.h"

#include "board/grid/GridKeys.h"
#include "board/play/PlayConfig.h"
#include "framework/AsyncManager.h"
#include "framework/CommonSettings.h"
#include "framework/CompoundOperation.h"
#include "framework/SceneLoadOperation.h"
#include "host/core/Log.h"

namespace Velmora::Logic::Iso::Puzzle {

// Runs a board from scene load to stop. StartEngine prepares the controller and starts an additive
// scene load; the load's callback starts FinishStartEngine, which activates the scene, sends Init,
// waits out the frame and calls StartGame, where the engine becomes available. StopEngine saves
// and then releases the controller, and the destructor gives back whatever is still held. The
// scene name is fixed at construction and serves the load, the event filter and the activation.
IsoPuzzleSecondaryEngine::IsoPuzzleSecondaryEngine(std::shared_ptr<IsoPuzzleSecondaryEngineSpecs> specs) : _specs(std::move(specs)) {
  if (!_specs) _specs = std::make_shared<IsoPuzzleSecondaryEngineSpecs>(nullptr, std::nullopt);
  defaultScene = _specs->SceneName;
}

IsoPuzzleSecondaryEngine::~IsoPuzzleSecondaryEngine() {
  Unsubscribe();
  // Only the engine that registered the request removes it, so a registration made elsewhere
  // stays.
  if (servesBoardSettings_) GrandCentralDispatch::DeregisterRequest<IBoardSettings, BoardSettings*>();
  if (_puzzleController) _puzzleController->Release();
}

void IsoPuzzleSecondaryEngine::Unsubscribe() {
  // The world is held as a raw pointer, so it is compared with the current one first; a world that
  // has been replaced is forgotten without being touched.
  if (subscribedWorld_ && subscribedWorld_ == Host::World::TryCurrent())
    subscribedWorld_->sceneLoaded.RemoveListener({this, &IsoPuzzleSecondaryEngine::SceneLoaded});
  subscribedWorld_ = nullptr;
}

// Refilled on every request, so a changed configuration shows at the next one; without a
// configuration both switches are off. The pointer leads into this engine and is valid only while
// it lives.
BoardSettings* IsoPuzzleSecondaryEngine::CurrentBoardSettings() {
  const CommonSettings* settings = PlayConfig::Active();
  boardSettings_.enableSmartStacking = settings && settings->enableSmartStacking;
  boardSettings_.enableAlternateSolutions = settings && settings->enableAlternateSolutions;
  return &boardSettings_;
}

void IsoPuzzleSecondaryEngine::SceneLoaded(Host::Scene scene, Host::LoadSceneMode mode) {
  if (scene.name() != defaultScene) return;
  // One matching load is enough; a later load of the same scene no longer reaches the base class.
  Unsubscribe();
  SecondaryEngine::SceneLoaded(scene, mode);
}

Host::Routine IsoPuzzleSecondaryEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine) {
  auto self = shared_from_this();
  parentEngine = currentEngine;
  SetAvailable(false);
  // Subscribed before the load starts, so that its event is not missed.
  if (auto* world = Host::World::TryCurrent(); world && !subscribedWorld_) {
    subscribedWorld_ = world;
    world->sceneLoaded.AddListener({this, &IsoPuzzleSecondaryEngine::SceneLoaded});
  }
  // The grids read the configuration's board switches through this request; nothing else serves it.
  if (!GrandCentralDispatch::IsRequestRegistered<IBoardSettings, BoardSettings*>()) {
    GrandCentralDispatch::RegisterRequest<IBoardSettings, BoardSettings*>({this, &IsoPuzzleSecondaryEngine::CurrentBoardSettings});
    servesBoardSettings_ = true;
  }
  auto load = std::make_shared<SceneLoadOperation>();
  load->InitLoad(defaultScene, Host::LoadSceneMode::Additive, true);
  _puzzleController = std::make_unique<PlayableIsoPuzzleController>();
  _puzzleController->Init();
  _puzzleController->LoadPuzzleData(_specs->PuzzleData, _specs->InitialPuzzleState ? &*_specs->InitialPuzzleState : nullptr);
  _compound_op = std::make_shared<CompoundOperation>();
  _compound_op->AddOperation(load);
  // The engine owns the operation, which holds the callback, so a shared pointer in the capture
  // would keep the engine alive in a cycle.
  std::weak_ptr<IEngine> weak = self;
  _compound_op->SetCallback(Host::Action([weak, this] {
    if (weak.lock()) OnSceneLoadComplete();
  }));
  _compound_op->StartOperation();
  co_yield nullptr;
}

void IsoPuzzleSecondaryEngine::OnSceneLoadComplete() {
  if (AsyncManager* host = AsyncManager::Instance()) host->StartCoroutine(FinishStartEngine());
}

Host::Routine IsoPuzzleSecondaryEngine::FinishStartEngine() {
  std::weak_ptr<IEngine> alive = weak_from_this();
  if (auto* world = Host::World::TryCurrent()) world->SetActiveScene(world->GetSceneByName(defaultScene));
  InitGame();
  const auto endOfFrame = Host::Wait::EndOfFrame();
  co_yield endOfFrame;
  // The engine may be gone after the wait; the local weak pointer belongs to the coroutine and can
  // be asked without touching a member.
  if (alive.expired()) co_return;
  StartGame();
}

void IsoPuzzleSecondaryEngine::StartGame() {
  SecondaryEngine::StartGame();
  SetAvailable(true);
}

Host::Routine IsoPuzzleSecondaryEngine::StopEngine() {
  auto self = shared_from_this();
  SetAvailable(false);
  StopGame();
  // Saving comes before the release, so Save listeners can still reach the controller through
  // PuzzleController().
  SaveGame();
  if (_puzzleController) _puzzleController->Release();
  _puzzleController.reset();
  if (servesBoardSettings_) GrandCentralDispatch::DeregisterRequest<IBoardSettings, BoardSettings*>();
  // Cleared so that the destructor does not deregister a second time.
  servesBoardSettings_ = false;
  co_yield nullptr;
}

Host::Routine IsoPuzzleSecondaryEngine::SoftTransitionTo(std::shared_ptr<const PuzzleAsset> puzzleData) {
  auto self = shared_from_this();
  // The scene name is derived again, but the engine keeps reporting and using the scene it loaded.
  _specs = std::make_shared<IsoPuzzleSecondaryEngineSpecs>(std::move(puzzleData), std::nullopt);
  co_yield nullptr;
}

}  // namespace Velmora::Logic::Iso::Puzzle
