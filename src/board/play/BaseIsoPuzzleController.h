// The board controller's base: holds the loaded puzzle, instantiates the board and every piece from
// it (environment pieces first, then puzzle pieces, each in asset order) and answers the piece
// requests on the bus. A plain object owned by the board engine.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/play/IIsoPuzzle.h"
#include "framework/GameState.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "persistence/PlacementData.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::Logic::Iso::Puzzle {

class IsoPuzzleSecondaryEngine;

class BaseIsoPuzzleController : public virtual IIsoPuzzle {
 public:
  ~BaseIsoPuzzleController() override = default;

  IMasterPuzzleData* GetMasterPuzzleData() const override { return masterPuzzleData_.get(); }
  void LoadPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle) override;
  const std::vector<FloorGrid*>& FloorGrids() const override;
  const std::vector<WallGrid*>& WallGrids() const override;
  virtual std::unique_ptr<IMasterPuzzleData> CreateMasterPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle) = 0;
  virtual void Unload() { masterPuzzleData_.reset(); }
  virtual void HandleGameStateInit();
  virtual void HandleGameStateStart() {}
  virtual void Init();
  virtual void Release();
  // The board engine's GameState broadcast: Init and Start reach the two handlers above.
  void HandleIsoPuzzleEngineEvent(GameState state);

  // The board engine's life cycle (its GameState broadcast reaches these).
  void InstantiateGameBoard();
  void InstantiateGamePieces();
  // A copy of the template, named as the template (without "(Clone)"), with the key, inactive; null
  // (logged) when the template cannot be built or carries no piece.
  static Host::GameObject* InstantiateGamePiece(const std::string& prefab, int key);
  void UpdatePuzzlePiecePolys();
  bool IsPrePlaced(const IsoPolyomino* piece) const;
  IsoPolyomino* GetGamePieceByName(const std::string& pieceName) const;
  const PuzzlePiece* GetSourcePuzzlePieceData(IsoPolyomino* piece) const;
  std::vector<IsoPolyomino*> GetNamedPuzzlePieces(const std::vector<std::string>& pieceNames) const;
  const std::shared_ptr<const PuzzleAsset>& Asset() const;

  // Live pieces (handles read empty once a piece is destroyed).
  std::vector<IsoPolyomino*> GamePiecePolys() const;
  std::vector<IsoPolyomino*> PuzzlePiecePolys() const;

  std::vector<Host::Handle<Host::GameObject>> GamePieceInsts;
  std::vector<PlacementData> InitialPiecePlacementData;
  std::map<const IsoPolyomino*, PuzzlePiece> InstToSrcPuzzlePiece;

 protected:
  std::vector<Host::Handle<IsoPolyomino>> gamePiecePolys_;
  std::vector<Host::Handle<IsoPolyomino>> puzzlePiecePolys_;
  Host::Handle<Host::GameObject> board_;

 private:
  IIsoPuzzle* Self() { return this; }
  std::vector<IsoPolyomino*> AllPieces() { return GamePiecePolys(); }
  std::vector<IsoPolyomino*> PuzzlePieces() { return PuzzlePiecePolys(); }
  IsoPolyomino* PieceByName(std::string name) { return GetGamePieceByName(name); }
  const PuzzlePiece* SourceOf(IsoPolyomino* piece) { return GetSourcePuzzlePieceData(piece); }
  std::vector<IsoPolyomino*> Named(std::vector<std::string> names) { return GetNamedPuzzlePieces(names); }

  std::unique_ptr<IMasterPuzzleData> masterPuzzleData_;
};

}  // namespace Velmora::Logic::Iso::Puzzle
