// Start parameters of one puzzle board inside a primary engine: the puzzle, its scene (the asset's,
// or "Puzzle Default" when it names none) and the saved placement to restore (none: the asset's own).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/play/PuzzleAsset.h"
#include "framework/EngineSpecs.h"
#include "persistence/PuzzleState.h"

namespace Velmora::Logic::Iso::Puzzle {

class IsoPuzzleSecondaryEngineSpecs : public EngineSpecs {
 public:
  static constexpr const char* DefaultScene = "Puzzle Default";

  IsoPuzzleSecondaryEngineSpecs(std::shared_ptr<const PuzzleAsset> puzzleData, std::optional<PuzzleState> initialPuzzleState)
      : EngineSpecs(EngineType::Puzzle), PuzzleData(std::move(puzzleData)), InitialPuzzleState(std::move(initialPuzzleState)) {
    SceneName = PuzzleData && !PuzzleData->sceneName.empty() ? PuzzleData->sceneName : DefaultScene;
  }

  std::string SceneName;
  std::shared_ptr<const PuzzleAsset> PuzzleData;
  std::optional<PuzzleState> InitialPuzzleState;
};

}  // namespace Velmora::Logic::Iso::Puzzle
