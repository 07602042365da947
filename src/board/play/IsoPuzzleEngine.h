// The primary engine of a stand-alone board puzzle: covers the screen, becomes current, starts one
// board engine for the bare puzzle asset (never with a saved state), and lifts the loading cover.
// Broadcasts its life cycle as Broadcast<IsoPuzzleEngine, GameState>. The engine factory builds it for
// engine type Puzzle with board puzzle specs.
#pragma once

#include <memory>

#include "board/play/IsoPuzzleSecondaryEngine.h"
#include "board/play/PuzzleEngineSpecs.h"
#include "framework/PrimaryEngine.h"

namespace Velmora::Logic::Iso::Puzzle {

class IsoPuzzleEngine : public PrimaryEngine<IsoPuzzleEngine> {
 public:
  static constexpr const char* DefaultScene = "Puzzle Default";

  explicit IsoPuzzleEngine(std::shared_ptr<PuzzleEngineSpecs> specs);

  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) override;
  void StartGame() override;
  // Not part of the start: lifts the cover, waits for the default scene to be the active one, then Init.
  Host::Routine FinishStartEngineTransition();

  IsoPuzzleSecondaryEngine* BoardEngine() const { return _isoPuzzleEngine.get(); }
  const std::shared_ptr<PuzzleEngineSpecs>& Specs() const { return specs; }

  // Registers the builder for engine type Puzzle with the engine factory (done once at load time).
  static bool RegisterWithFactory();

 private:
  std::shared_ptr<PuzzleEngineSpecs> specs;
  std::shared_ptr<IsoPuzzleSecondaryEngine> _isoPuzzleEngine;
};

}  // namespace Velmora::Logic::Iso::Puzzle
