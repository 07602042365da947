// Part 1 of the tutorial ("Tutorial Landmarks"): named pieces judged on their authored cells and
// facings, the end of the part once every piece is right, the auto-solver's walk of each piece to its
// cell, and whether the player used hints or made a mistake (carried into part 2's record).
//
// Owned by the TutorialController, whose routines it uses.
#pragma once

#include <string>

#include "host/core/Destroyable.h"
#include "host/routines/Routine.h"
#include "host/routines/YieldInstruction.h"
#include "puzzle/NonPersistentSolutionStats.h"

namespace Velmora {
struct TutorialState;
}

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Tutorial {

class TutorialController;

class TutorialPart1Judge : public Host::Destroyable {
 public:
  using IsoPolyomino = Logic::Iso::IsoPolyomino;

  explicit TutorialPart1Judge(TutorialController& owner) : owner_(owner) {}

  // The judgement by piece name (also Lua's "PieceIsCorrect"): placed with its root on the criteria's
  // cell and, when the criteria list facings, turned to one of them.
  bool PieceIsCorrect(const std::string& nameId) const;
  Puzzle::NonPersistentSolutionStats SolutionStats() const;
  bool HintsUsed() const { return _hintsUsedInPart1; }
  bool MadeMistake() const { return _madeMistakeInPart1; }

  // In part 1 only: with every piece right, the end of the part begins (once per pass).
  void EndIfAllCorrectlyPlaced();
  // Bounded: at most four turns and width + height steps per piece; stops when the grid refuses a move.
  void CorrectlyPlacePieces();
  void RestoreFromSave(const TutorialState& state);
  void OnHintTokensChanged();
  void MarkPlayerMadeMistake();

 private:
  Host::Routine EndTutorialPart1();
  void PlacePieceCorrectly(IsoPolyomino* piece);

  TutorialController& owner_;
  Host::RoutineHandle endPart1Routine_;
  bool _hintsUsedInPart1 = false;
  bool _madeMistakeInPart1 = false;
};

}  // namespace Velmora::Tutorial
