// The puzzle-editing scene's own small game manager: it resets the bus, makes its gesture factory
// and answers the configuration requests with its configuration.
#pragma once

#include <memory>

#include "framework/SceneSingleton.h"

namespace Velmora {
class GameConfig;
namespace Input {
class GestureFactory;
}
}  // namespace Velmora

namespace Velmora::Logic::Iso {

class PuzzleEditorGameManager : public SceneSingleton<PuzzleEditorGameManager> {
 public:
  PuzzleEditorGameManager();
  ~PuzzleEditorGameManager() override;
  std::shared_ptr<GameConfig> gameConfig;

  void Awake() override;
  void OnDestroy() override;
  Input::GestureFactory* Gestures() const { return gestureFactory.get(); }

 private:
  GameConfig* Config() { return gameConfig.get(); }
  std::unique_ptr<Input::GestureFactory> gestureFactory;
  bool registered_ = false;
};

}  // namespace Velmora::Logic::Iso
