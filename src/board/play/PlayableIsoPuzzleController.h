// The heart of play on the board: loads a puzzle and its saved placements, puts the pieces on the
// board once it is built, carries out every player action, reports each success, checks the solution
// after a placement and announces a solved puzzle; and switches a running board to the next puzzle
// without reloading the scene (the soft transition). A plain object owned by the board engine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/play/BaseIsoPuzzleController.h"
#include "board/play/IsoPuzzleSolutionChecker.h"
#include "board/play/PlayerAction.h"

namespace Velmora::Logic::Iso {
class IsoGrid;
class IsoTile;
}  // namespace Velmora::Logic::Iso

namespace Velmora::Logic::Iso::Puzzle {

class PlayableIsoPuzzleController : public BaseIsoPuzzleController, public IPlayableIsoPuzzle {
 public:
  PlayableIsoPuzzleController() = default;
  ~PlayableIsoPuzzleController() override;

  std::unique_ptr<IMasterPuzzleData> CreateMasterPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle) override {
    return std::make_unique<MasterPuzzleData>(std::move(puzzle));
  }
  void Unload() override;
  // Instantiates board and pieces; one frame later creates the checker and places the pieces.
  void HandleGameStateInit() override;
  void Init() override;
  void Release() override;

  using BaseIsoPuzzleController::LoadPuzzleData;
  IPuzzleSolutionChecker* PuzzleSolutionChecker() const override { return checker_.get(); }
  void LoadPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle, const PuzzleState* initialState) override;

  bool PerformPlayerAction(PlayerAction action, IsoPolyomino* piece);
  // Every solve condition met: "YOU WIN!!" and IPuzzleSolved. Run after each set-down, and by the
  // story puzzle when a board resumes (its winning move may be saved before its win).
  void CheckSolution();
  bool PerformPlayerActionOnSelection(PlayerAction action);
  void PlaceGamePieceInstances();
  const PieceState* InitialStateOf(const IsoPolyomino* piece) const;
  // Every floor grid's tiles, then every wall grid's, built on first use.
  std::vector<IsoTile*> IsoTiles();

  void SoftTransition_LoadAndMatchPuzzleData(std::shared_ptr<const PuzzleAsset> next) override;
  void SoftTransition_MarkGamePiecesForLaterUnload() override;
  void SoftTransition_UnloadGamePiecesMarkedForUnload() override;
  void SoftTransition_LoadPuzzleData(std::shared_ptr<const PuzzleAsset> next, const PuzzleState* initialState) override {
    LoadPuzzleData(std::move(next), initialState);
  }
  void SoftTransition_InstantiateGamePieces() override { InstantiateGamePieces(); }
  void SoftTransition_PlaceGamePieceInstances() override { PlaceGamePieceInstances(); }

  PuzzleState InitialPuzzleState;

  // Base members reached through both interfaces.
  IMasterPuzzleData* GetMasterPuzzleData() const override { return BaseIsoPuzzleController::GetMasterPuzzleData(); }
  const std::vector<FloorGrid*>& FloorGrids() const override { return BaseIsoPuzzleController::FloorGrids(); }
  const std::vector<WallGrid*>& WallGrids() const override { return BaseIsoPuzzleController::WallGrids(); }
  void LoadPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle) override { BaseIsoPuzzleController::LoadPuzzleData(std::move(puzzle)); }

 private:
  bool AutomaticSetDown();
  bool SoftSelect(IsoPolyomino* piece);
  bool HardSelect(IsoPolyomino* piece);
  bool PlaceAndSelect(IsoPolyomino* piece, bool soft);
  bool PutOnBoard(IsoPolyomino* piece);
  IsoGrid* FindGrid(const IsoPolyomino* piece, const std::string& gridName) const;
  void ValidateState(const PuzzleState& state) const;
  void TakeMarkedOffGrids();

  // Bus entry points.
  IPlayableIsoPuzzle* Self() { return this; }
  bool OnTouch(IsoPolyomino* piece) { return PerformPlayerAction(PlayerAction::SoftSelect, piece); }
  bool OnSelectionAction(PlayerAction action) { return PerformPlayerActionOnSelection(action); }
  bool OnPieceAction(PlayerAction action, IsoPolyomino* piece) { return PerformPlayerAction(action, piece); }
  void OnSelectionCommand(PlayerAction action) { PerformPlayerActionOnSelection(action); }
  void OnPieceCommand(PlayerAction action, IsoPolyomino* piece) { PerformPlayerAction(action, piece); }
  // Highlights by name: pieces with palette index 0 or the given one, tiles with index 0.
  void OnHighlightPieces(std::vector<std::string> names) { OnHighlightPiecesWith(std::move(names), 0); }
  void OnHighlightPiecesWith(std::vector<std::string> names, int outlineColor);
  void OnUnhighlightPieces(std::vector<std::string> names);
  void OnHighlightTiles(std::vector<std::string> names);
  void OnUnhighlightTiles(std::vector<std::string> names);

  std::unique_ptr<IsoPuzzleSolutionChecker> checker_;
  std::optional<std::vector<Host::Handle<IsoTile>>> isoTiles_;
  std::vector<Host::Handle<IsoPolyomino>> marked_;
  bool hasMarked_ = false;
  // Routines started on the async host check this before they touch the controller.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmora::Logic::Iso::Puzzle
