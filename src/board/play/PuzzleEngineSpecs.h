// Start parameters of a stand-alone board puzzle: a bare puzzle asset (no story element, no saved
// state, no dialogue).
#pragma once

#include <memory>

#include "board/play/PuzzleAsset.h"
#include "framework/EngineSpecs.h"

namespace Velmora::Logic::Iso::Puzzle {

class PuzzleEngineSpecs : public EngineSpecs {
 public:
  explicit PuzzleEngineSpecs(std::shared_ptr<const PuzzleAsset> puzzleData)
      : EngineSpecs(EngineType::Puzzle), PuzzleData(std::move(puzzleData)) {}
  std::shared_ptr<const PuzzleAsset> PuzzleData;
};

}  // namespace Velmora::Logic::Iso::Puzzle
