// The engine of one puzzle board inside a primary engine: loads the puzzle's scene next to its
// parent's, owns the board controller, announces the board's life cycle (Broadcast<IsoPuzzleSecondaryEngine,
// GameState>: Init, Start, Stop, Save) and releases the controller when it stops. Its scene is unloaded
// by the primary engine.
#pragma once

#include <memory>
#include <string>

#include "board/grid/BoardSettings.h"
#include "board/play/IsoPuzzleSecondaryEngineSpecs.h"
#include "board/play/PlayableIsoPuzzleController.h"
#include "framework/SecondaryEngine.h"

namespace Velmora {
class CompoundOperation;
}

namespace Velmora::Logic::Iso::Puzzle {

class IsoPuzzleSecondaryEngine : public SecondaryEngine<IsoPuzzleSecondaryEngine> {
 public:
  explicit IsoPuzzleSecondaryEngine(std::shared_ptr<IsoPuzzleSecondaryEngineSpecs> specs);
  ~IsoPuzzleSecondaryEngine() override;

  // The new-current-engine callback is not used: a board engine never becomes the current engine.
  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine callback) override;
  Host::Routine StopEngine() override;
  void StartGame() override;
  // Changes only the specs; the board itself is switched by the caller through the controller's
  // soft-transition operations, and the running scene stays.
  Host::Routine SoftTransitionTo(std::shared_ptr<const PuzzleAsset> puzzleData);

  PlayableIsoPuzzleController* PuzzleController() const { return _puzzleController.get(); }
  const std::string& DefaultScene() const { return defaultScene; }
  const std::shared_ptr<IsoPuzzleSecondaryEngineSpecs>& Specs() const { return _specs; }
  const std::vector<Host::Scene>& LoadedScenes() const { return loadedScenes; }
  std::shared_ptr<IEngine> ParentEngine() const { return parentEngine.lock(); }

 protected:
  void SceneLoaded(Host::Scene scene, Host::LoadSceneMode mode) override;

 private:
  Host::Routine FinishStartEngine();
  void OnSceneLoadComplete();
  void Unsubscribe();
  BoardSettings* CurrentBoardSettings();

  std::shared_ptr<IsoPuzzleSecondaryEngineSpecs> _specs;
  std::unique_ptr<PlayableIsoPuzzleController> _puzzleController;
  std::shared_ptr<CompoundOperation> _compound_op;
  Host::World* subscribedWorld_ = nullptr;
  BoardSettings boardSettings_;
  bool servesBoardSettings_ = false;
};

}  // namespace Velmora::Logic::Iso::Puzzle
