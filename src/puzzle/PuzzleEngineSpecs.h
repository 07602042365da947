// Start record of the story puzzle engine: the puzzle element and how to load it.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/EngineSpecs.h"
#include "puzzle/PuzzleStoryElement.h"

namespace Velmora::Puzzle {

enum class PuzzleLoadMode : std::int32_t { Normal = 0, FromSave = 1 };

class PuzzleEngineSpecs : public EngineSpecs {
 public:
  PuzzleEngineSpecs(std::shared_ptr<const PuzzleStoryElement> puzzle, PuzzleLoadMode loadMode)
      : EngineSpecs(EngineType::PrequelPuzzle), Puzzle(std::move(puzzle)), LoadMode(loadMode) {}

  std::shared_ptr<const PuzzleStoryElement> Puzzle;
  PuzzleLoadMode LoadMode;
};

}  // namespace Velmora::Puzzle
