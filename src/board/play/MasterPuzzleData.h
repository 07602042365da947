// The loaded puzzle: one authored asset, shared so results and pieces made from it keep it alive.
#pragma once

#include <memory>
#include <string>

#include "board/play/PuzzleAsset.h"

namespace Velmora::Logic::Iso::Puzzle {

// Gives read access to the loaded asset through an interface, with the name and board prefab read
// from the asset at each call, so they follow a swap made through SetPuzzle.
class IMasterPuzzleData {
 public:
  virtual ~IMasterPuzzleData() = default;
  virtual const std::shared_ptr<const PuzzleAsset>& Puzzle() const = 0;
  virtual std::string PuzzleName() const = 0;
  virtual std::string GameBoardPrefab() const = 0;
};

class MasterPuzzleData : public IMasterPuzzleData {
 public:
  explicit MasterPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle) : puzzle_(std::move(puzzle)) {}
  // Returns a reference to the member, so a later SetPuzzle changes what the caller sees through
  // it; a copy keeps the old asset alive.
  const std::shared_ptr<const PuzzleAsset>& Puzzle() const override { return puzzle_; }
  void SetPuzzle(std::shared_ptr<const PuzzleAsset> puzzle) { puzzle_ = std::move(puzzle); }
  // Empty while no asset is set.
  std::string PuzzleName() const override { return puzzle_ ? puzzle_->puzzleName : std::string(); }
  std::string GameBoardPrefab() const override { return puzzle_ ? puzzle_->gameBoard : std::string(); }

 private:
  std::shared_ptr<const PuzzleAsset> puzzle_;
};

}  // namespace Velmora::Logic::Iso::Puzzle
