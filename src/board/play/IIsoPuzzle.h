// The running board controller as other components see it (also its bus key).
#pragma once

#include <memory>
#include <vector>

#include "board/play/MasterPuzzleData.h"
#include "persistence/PuzzleState.h"

namespace Velmora::Logic::Iso {
class FloorGrid;
class WallGrid;
}  // namespace Velmora::Logic::Iso

namespace Velmora::Logic::Iso::Puzzle {

class IPuzzleSolutionChecker;

class IIsoPuzzle {
 public:
  virtual ~IIsoPuzzle() = default;
  virtual IMasterPuzzleData* GetMasterPuzzleData() const = 0;
  virtual void LoadPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle) = 0;
  // Handed out by reference, so a caller reads the implementation's own list rather than a
  // snapshot, and the grids in it are plain pointers that carry no ownership.
  virtual const std::vector<FloorGrid*>& FloorGrids() const = 0;
  virtual const std::vector<WallGrid*>& WallGrids() const = 0;
};

// Inherits virtually, so a class that reaches IIsoPuzzle along more than one path still holds a
// single copy of that base.
class IPlayableIsoPuzzle : public virtual IIsoPuzzle {
 public:
  using IIsoPuzzle::LoadPuzzleData;
  virtual IPuzzleSolutionChecker* PuzzleSolutionChecker() const = 0;
  // Overloads the one-argument load of IIsoPuzzle; without the using-declaration above, this name
  // would hide that one from callers holding an IPlayableIsoPuzzle.
  virtual void LoadPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle, const PuzzleState* initialState) = 0;
  virtual void SoftTransition_LoadAndMatchPuzzleData(std::shared_ptr<const PuzzleAsset> next) = 0;
  virtual void SoftTransition_MarkGamePiecesForLaterUnload() = 0;
  virtual void SoftTransition_UnloadGamePiecesMarkedForUnload() = 0;
  virtual void SoftTransition_LoadPuzzleData(std::shared_ptr<const PuzzleAsset> next, const PuzzleState* initialState) = 0;
  virtual void SoftTransition_InstantiateGamePieces() = 0;
  virtual void SoftTransition_PlaceGamePieceInstances() = 0;
};

}  // namespace Velmora::Logic::Iso::Puzzle
