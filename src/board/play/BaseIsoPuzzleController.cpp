// The board controller's base.
#include "board/play/BaseIsoPuzzleController.h"

#include "board/grid/FloorGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/WallGrid.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/scenes/SceneLoader.h"

namespace Velmora::Logic::Iso::Puzzle {

using Bus = GrandCentralDispatch;

// Turns a loaded puzzle asset into live objects and serves them to other systems over the bus.
// LoadPuzzleData has to come before the GameState::Init broadcast, because the board and pieces
// are read from the asset it stores. Init subscribes to that broadcast and registers the lookups;
// the broadcast then builds the board, the pieces and the filtered puzzle piece list. Queries go
// through handles, so destroyed pieces drop out of the answers, while the source data stays in a
// map keyed by piece pointer.
void BaseIsoPuzzleController::LoadPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle) {
  masterPuzzleData_ = CreateMasterPuzzleData(std::move(puzzle));
  Host::Log::InfoFormat("Finished Loading the master puzzle data for: {0}", masterPuzzleData_ ? masterPuzzleData_->PuzzleName() : "");
}

const std::vector<FloorGrid*>& BaseIsoPuzzleController::FloorGrids() const { return InstancesTracker<FloorGrid>::Instances(); }
const std::vector<WallGrid*>& BaseIsoPuzzleController::WallGrids() const { return InstancesTracker<WallGrid>::Instances(); }

const std::shared_ptr<const PuzzleAsset>& BaseIsoPuzzleController::Asset() const {
  // The function returns a reference, so the case without puzzle data needs a null pointer that
  // outlives the call. Callers must test the result, which is null before loading and after
  // Unload.
  static const std::shared_ptr<const PuzzleAsset> none;
  return masterPuzzleData_ ? masterPuzzleData_->Puzzle() : none;
}

// States other than Start and Init are ignored.
void BaseIsoPuzzleController::HandleIsoPuzzleEngineEvent(GameState state) {
  if (state == GameState::Start) HandleGameStateStart();
  else if (state == GameState::Init) HandleGameStateInit();
}

void BaseIsoPuzzleController::Init() {
  Bus::RegisterBroadcastListener<IsoPuzzleSecondaryEngine, GameState>({this, &BaseIsoPuzzleController::HandleIsoPuzzleEngineEvent});
  Bus::RegisterRequest<IIsoPuzzle>({this, &BaseIsoPuzzleController::Self});
  Bus::RegisterRequest<IsoPolyomino, std::string, IsoPolyomino*>({this, &BaseIsoPuzzleController::PieceByName});
  Bus::RegisterRequest<IsoPolyomino, std::vector<IsoPolyomino*>>({this, &BaseIsoPuzzleController::AllPieces});
  Bus::RegisterRequest<IPuzzlePieces, std::vector<IsoPolyomino*>>({this, &BaseIsoPuzzleController::PuzzlePieces});
  Bus::RegisterRequest<ISourceData, IsoPolyomino*, const PuzzlePiece*>({this, &BaseIsoPuzzleController::SourceOf});
}

void BaseIsoPuzzleController::Release() {
  // Unload is virtual and runs first, while the bus registrations are still in place. After it
  // Asset() yields null.
  Unload();
  Bus::DeregisterBroadcastListener<IsoPuzzleSecondaryEngine, GameState>({this, &BaseIsoPuzzleController::HandleIsoPuzzleEngineEvent});
  Bus::DeregisterRequest<IIsoPuzzle>();
  Bus::DeregisterRequest<IsoPolyomino, std::string, IsoPolyomino*>();
  Bus::DeregisterRequest<IsoPolyomino, std::vector<IsoPolyomino*>>();
  Bus::DeregisterRequest<IPuzzlePieces, std::vector<IsoPolyomino*>>();
  Bus::DeregisterRequest<ISourceData, IsoPolyomino*, const PuzzlePiece*>();
  // HandleGameStateInit registers this request, not Init, but it is taken down here with the
  // others.
  Bus::DeregisterRequest<INamedPuzzlePieces, std::vector<std::string>, std::vector<IsoPolyomino*>>();
}

void BaseIsoPuzzleController::HandleGameStateInit() {
  InstantiateGameBoard();
  InstantiateGamePieces();
  // The check lets a repeated GameState::Init rebuild the board and pieces without registering the
  // request twice.
  if (!Bus::IsRequestRegistered<INamedPuzzlePieces, std::vector<std::string>, std::vector<IsoPolyomino*>>())
    Bus::RegisterRequest<INamedPuzzlePieces, std::vector<std::string>, std::vector<IsoPolyomino*>>(
        {this, &BaseIsoPuzzleController::Named});
}

void BaseIsoPuzzleController::InstantiateGameBoard() {
  const auto& asset = Asset();
  if (!asset || asset->gameBoard.empty()) {
    Host::Log::ErrorFormat("Game board prefab not found for puzzle: {0}", asset ? asset->puzzleName : "");
    return;
  }
  board_ = Host::Handle<Host::GameObject>(Host::InstantiateTemplate(asset->gameBoard));
  if (!board_) Host::Log::ErrorFormat("Game board prefab not found for puzzle: {0}", asset->puzzleName);
}

Host::GameObject* BaseIsoPuzzleController::InstantiateGamePiece(const std::string& prefab, int key) {
  Host::GameObject* object = prefab.empty() ? nullptr : Host::InstantiateTemplate(prefab);
  IsoPolyomino* piece = object ? object->GetComponent<IsoPolyomino>() : nullptr;
  if (!piece) {
    Host::Log::ErrorFormat("Piece template '{0}' could not be built or has no IsoPolyomino.", prefab);
    // A template that was built but carries no IsoPolyomino would otherwise stay in the world as a
    // stray object.
    if (object) object->world().DestroyImmediate(object);
    return nullptr;
  }
  // Removes each occurrence of the 7-character suffix, so "Chair(Clone)" becomes "Chair".
  for (auto at = object->name.find("(Clone)"); at != std::string::npos; at = object->name.find("(Clone)"))
    object->name.erase(at, 7);
  piece->UniqueKey = key;
  object->SetActive(false);
  return object;
}

// GamePieceInsts, gamePiecePolys_ and InitialPiecePlacementData are filled in step: one index
// means the same piece in all three. A template that fails to build is skipped in each, so these
// indices can differ from those in the asset. Without an asset the lists are left empty.
void BaseIsoPuzzleController::InstantiateGamePieces() {
  GamePieceInsts.clear();
  gamePiecePolys_.clear();
  InitialPiecePlacementData.clear();
  InstToSrcPuzzlePiece.clear();
  const auto& asset = Asset();
  if (!asset) return;
  for (const EnvironmentPiece& entry : asset->environmentPieces) {
    // Scenery shares the key -1, whereas puzzle pieces take the id from their asset entry.
    Host::GameObject* object = InstantiateGamePiece(entry.prefab, -1);
    if (!object) continue;
    auto* piece = object->GetComponent<IsoPolyomino>();
    GamePieceInsts.emplace_back(object);
    gamePiecePolys_.emplace_back(piece);
    InitialPiecePlacementData.push_back(entry.placement);
    piece->IsEnvironment = true;
    piece->SeeThrough = asset->gamePieceSettings.seeThroughEnvironmentPieces;
    piece->SetIsSelectable(false);
    // Scenery is locked whatever the asset says; the loop below takes these three flags from the
    // entry instead.
    piece->CanRotate = piece->CanRemove = piece->CanMove = false;
  }
  for (const PuzzlePiece& entry : asset->puzzlePieces) {
    Host::GameObject* object = InstantiateGamePiece(entry.prefab, entry.id);
    if (!object) continue;
    auto* piece = object->GetComponent<IsoPolyomino>();
    GamePieceInsts.emplace_back(object);
    gamePiecePolys_.emplace_back(piece);
    InitialPiecePlacementData.push_back(entry.placement);
    piece->IsEnvironment = false;
    piece->SeeThrough = entry.seeThrough;
    piece->SetIsSelectable(true);
    piece->CanRotate = entry.isRotatable;
    piece->CanRemove = entry.isRemovable;
    piece->CanMove = entry.isMovable;
    piece->SetIsPlaced(entry.prePlaced);
    // Stores a copy of the entry, so lookups by piece don't depend on the asset staying loaded.
    // Scenery gets no entry here.
    InstToSrcPuzzlePiece[piece] = entry;
  }
  UpdatePuzzlePiecePolys();
}

void BaseIsoPuzzleController::UpdatePuzzlePiecePolys() {
  puzzlePiecePolys_.clear();
  // The asset's puzzle piece count is an upper limit; failed templates can leave the list shorter.
  const std::size_t slots = Asset() ? Asset()->puzzlePieces.size() : 0;
  for (IsoPolyomino* piece : GamePiecePolys())
    if (!piece->IsEnvironment && puzzlePiecePolys_.size() < slots) puzzlePiecePolys_.emplace_back(piece);
}

// Destroyed pieces are left out, so positions in this result may not match
// InitialPiecePlacementData. With three pieces and the second destroyed, the third moves from
// index 2 to index 1.
std::vector<IsoPolyomino*> BaseIsoPuzzleController::GamePiecePolys() const {
  std::vector<IsoPolyomino*> out;
  for (const auto& h : gamePiecePolys_)
    if (h) out.push_back(h.Get());
  return out;
}

std::vector<IsoPolyomino*> BaseIsoPuzzleController::PuzzlePiecePolys() const {
  std::vector<IsoPolyomino*> out;
  for (const auto& h : puzzlePiecePolys_)
    if (h) out.push_back(h.Get());
  return out;
}

bool BaseIsoPuzzleController::IsPrePlaced(const IsoPolyomino* piece) const {
  if (!piece) return false;
  // Scenery has no source entry, so it has to be answered before the map lookup, which would
  // report false.
  if (piece->IsEnvironment) return true;
  auto it = InstToSrcPuzzlePiece.find(piece);
  return it != InstToSrcPuzzlePiece.end() && it->second.prePlaced;
}

// Searches scenery as well as puzzle pieces. Scenery was added first, so it wins when names are
// equal.
IsoPolyomino* BaseIsoPuzzleController::GetGamePieceByName(const std::string& pieceName) const {
  for (IsoPolyomino* piece : GamePiecePolys())
    if (piece->Name() == pieceName) return piece;
  return nullptr;
}

const PuzzlePiece* BaseIsoPuzzleController::GetSourcePuzzlePieceData(IsoPolyomino* piece) const {
  auto it = InstToSrcPuzzlePiece.find(piece);
  // The pointer leads into the map and holds until InstantiateGamePieces clears it; don't keep it
  // across a rebuild.
  return it == InstToSrcPuzzlePiece.end() ? nullptr : &it->second;
}

std::vector<IsoPolyomino*> BaseIsoPuzzleController::GetNamedPuzzlePieces(const std::vector<std::string>& names) const {
  std::vector<IsoPolyomino*> candidates = PuzzlePiecePolys(), result;
  for (const auto& name : names) {
    auto it = std::find_if(candidates.begin(), candidates.end(), [&](IsoPolyomino* p) { return p->Name() == name; });
    if (it == candidates.end()) {
      Host::Log::ErrorFormat("Unknown Puzzle Piece in GetNamedPuzzlePieces: {0}", name);
      continue;
    }
    result.push_back(*it);
    // A matched piece leaves the candidates, so a repeated name picks the next piece with that
    // name. Asking for "A" twice with two such pieces returns both; with one piece, the second
    // request is logged and skipped, and the result is shorter than the list of names.
    candidates.erase(it);
  }
  return result;
}

}  // namespace Velmora::Logic::Iso::Puzzle
