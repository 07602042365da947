// A level script's own mark changed: the move counted, the save written by the puzzle engine.
#include "puzzle/MarkChange.h"

#include <memory>

#include "framework/EngineSwitcher.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/ActiveGameSave.h"
#include "puzzle/PuzzleEngine.h"

namespace Velmora::Puzzle {

void CountMoveAndSave(StoryPuzzleState& record) {
  if (!record.stats) record.stats = std::make_shared<PuzzleStats>();
  ++record.stats->numPositionMoves;
  if (auto engine = EngineSwitcher::GetCurrentEngine<PuzzleEngine>(); engine && !engine->IsStopping())
    engine->SaveCurrentState();
  else
    SaveActiveGameSave();
}

}  // namespace Velmora::Puzzle
