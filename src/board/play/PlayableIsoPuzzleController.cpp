// Loading, placing, soft transitions and the bus registrations of the playable board controller.
// The player actions are in PlayableIsoPuzzleActions.cpp.
#include "board/play/PlayableIsoPuzzleController.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/drawing/GamePieceHighlights.h"
#include "board/drawing/IsoTileHighlights.h"
#include "board/grid/BoardMessages.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoTile.h"
#include "board/grid/WallGrid.h"
#include "board/play/PlacementGamePieceTuple.h"
#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"

namespace Velmora::Logic::Iso::Puzzle {
namespace {

using Bus = GrandCentralDispatch;
using Names = std::vector<std::string>;

// The object name inside a template file ({"object": {"name": ...}} or a one-entry "objects").
std::string TemplateObjectName(const std::string& path) {
  // An empty path, an unreadable file or a missing name all end in an empty string, so the caller
  // needs no error path of its own.
  if (path.empty()) return {};
  const auto json = Host::Resources::LoadJson(path);
  if (!json || !json->is_object()) return {};
  const nlohmann::json* object = nullptr;
  // "object" wins when both keys are present, and only the first entry of "objects" is read.
  // {"objects": [{"name": "Sofa"}]} gives "Sofa".
  if (json->contains("object")) object = &json->at("object");
  else if (json->contains("objects") && json->at("objects").is_array() && !json->at("objects").empty())
    object = &json->at("objects")[0];
  return object && object->is_object() ? object->value("name", std::string()) : std::string();
}

}  // namespace

// Drops the one strong reference, so the weak copy in a routine still waiting for its frame
// expires and the routine ends without touching this object.
PlayableIsoPuzzleController::~PlayableIsoPuzzleController() { lifetime_.reset(); }

// Every registration here hands the bus a pointer to this object and has its counterpart in
// Release, with the same marker and types. A handler added here needs its line there too, or the
// bus would keep calling a controller that is gone.
void PlayableIsoPuzzleController::Init() {
  BaseIsoPuzzleController::Init();
  Bus::RegisterRequest<IPlayableIsoPuzzle>({this, &PlayableIsoPuzzleController::Self});
  Bus::RegisterRequest<IHandleIsoPolyTouch, IsoPolyomino*, bool>({this, &PlayableIsoPuzzleController::OnTouch});
  // The four IPerformPlayerAction entries differ in kind and signature: with or without a piece,
  // and as a request that returns the result or a command that drops it.
  Bus::RegisterRequest<IPerformPlayerAction, PlayerAction, bool>({this, &PlayableIsoPuzzleController::OnSelectionAction});
  Bus::RegisterRequest<IPerformPlayerAction, PlayerAction, IsoPolyomino*, bool>({this, &PlayableIsoPuzzleController::OnPieceAction});
  Bus::RegisterCommand<IPerformPlayerAction, PlayerAction>({this, &PlayableIsoPuzzleController::OnSelectionCommand});
  Bus::RegisterCommand<IPerformPlayerAction, PlayerAction, IsoPolyomino*>({this, &PlayableIsoPuzzleController::OnPieceCommand});
  Bus::RegisterBroadcastListener<IHighlightGamePieces, Names>({this, &PlayableIsoPuzzleController::OnHighlightPieces});
  Bus::RegisterBroadcastListener<IHighlightGamePieces, Names, int>({this, &PlayableIsoPuzzleController::OnHighlightPiecesWith});
  Bus::RegisterBroadcastListener<IUnhighlightGamePieces, Names>({this, &PlayableIsoPuzzleController::OnUnhighlightPieces});
  Bus::RegisterBroadcastListener<IHighlightIsoTiles, Names>({this, &PlayableIsoPuzzleController::OnHighlightTiles});
  Bus::RegisterBroadcastListener<IUnhighlightIsoTiles, Names>({this, &PlayableIsoPuzzleController::OnUnhighlightTiles});
}

void PlayableIsoPuzzleController::Release() {
  BaseIsoPuzzleController::Release();
  Bus::DeregisterRequest<IPlayableIsoPuzzle>();
  Bus::DeregisterRequest<IHandleIsoPolyTouch, IsoPolyomino*, bool>();
  Bus::DeregisterRequest<IPerformPlayerAction, PlayerAction, bool>();
  Bus::DeregisterRequest<IPerformPlayerAction, PlayerAction, IsoPolyomino*, bool>();
  Bus::DeregisterCommand<IPerformPlayerAction, PlayerAction>();
  Bus::DeregisterCommand<IPerformPlayerAction, PlayerAction, IsoPolyomino*>();
  Bus::DeregisterBroadcastListener<IHighlightGamePieces, Names>({this, &PlayableIsoPuzzleController::OnHighlightPieces});
  Bus::DeregisterBroadcastListener<IHighlightGamePieces, Names, int>({this, &PlayableIsoPuzzleController::OnHighlightPiecesWith});
  Bus::DeregisterBroadcastListener<IUnhighlightGamePieces, Names>({this, &PlayableIsoPuzzleController::OnUnhighlightPieces});
  Bus::DeregisterBroadcastListener<IHighlightIsoTiles, Names>({this, &PlayableIsoPuzzleController::OnHighlightTiles});
  Bus::DeregisterBroadcastListener<IUnhighlightIsoTiles, Names>({this, &PlayableIsoPuzzleController::OnUnhighlightTiles});
}

void PlayableIsoPuzzleController::OnHighlightPiecesWith(Names names, int outlineColor) {
  GamePieceHighlights::Highlight(names, GamePiecePolys(), Host::Camera::main(), outlineColor);
}

void PlayableIsoPuzzleController::OnUnhighlightPieces(Names names) { GamePieceHighlights::Unhighlight(names, GamePiecePolys()); }

void PlayableIsoPuzzleController::OnHighlightTiles(Names names) {
  IsoTileHighlights::Highlight(names, IsoTiles(), Host::Camera::main(), 0);
}

void PlayableIsoPuzzleController::OnUnhighlightTiles(Names names) { IsoTileHighlights::Unhighlight(names, IsoTiles()); }

void PlayableIsoPuzzleController::Unload() {
  BaseIsoPuzzleController::Unload();
  if (checker_) checker_->ClearResults();
  // Without a checker CheckSolution returns at once, so no win can be announced between puzzles.
  checker_.reset();
}

// The base loads first because ValidateState compares against the asset it sets. A state without
// piece entries is treated like no state at all, which lets the authored placements apply.
void PlayableIsoPuzzleController::LoadPuzzleData(std::shared_ptr<const PuzzleAsset> puzzle, const PuzzleState* initialState) {
  BaseIsoPuzzleController::LoadPuzzleData(std::move(puzzle));
  const bool hasState = initialState && !initialState->pieceStates.empty();
  if (hasState) ValidateState(*initialState);
  // Keeps its own copy, as placement may run a frame later, when the caller's state may no longer
  // exist. Without a state it is emptied, so nothing from the previous puzzle lingers.
  InitialPuzzleState = hasState ? *initialState : PuzzleState{};
  Host::Log::InfoFormat("Finished Loading the puzzle data and state for: {0}", Asset() ? Asset()->puzzleName : "");
}

// Only reports mismatches, in both directions, and changes nothing. With pieces 1, 2, 3 and states
// 1, 2, 5 it logs state 5 and then piece 3. State 5 is never looked up, and piece 3 falls back on
// its authored placement.
void PlayableIsoPuzzleController::ValidateState(const PuzzleState& state) const {
  if (!Asset()) return;
  const auto& pieces = Asset()->puzzlePieces;
  for (const PieceState& s : state.pieceStates)
    if (std::none_of(pieces.begin(), pieces.end(), [&](const PuzzlePiece& p) { return p.id == s.id; }))
      Host::Log::ErrorFormat(
          "Initial Puzzle State contains puzzle piece state without a corresponding puzzle piece. State will be ignored. "
          "ID ({0}), Name ({1})",
          s.id, s.debugName);
  for (const PuzzlePiece& p : pieces)
    if (std::none_of(state.pieceStates.begin(), state.pieceStates.end(), [&](const PieceState& s) { return s.id == p.id; }))
      Host::Log::ErrorFormat("Initial Puzzle Piece State missing for puzzle piece. ID ({0}), Name ({1})", p.id, p.refName);
}

void PlayableIsoPuzzleController::HandleGameStateInit() {
  BaseIsoPuzzleController::HandleGameStateInit();
  // Taken before the routine starts, so that it can tell after its wait whether the controller
  // still exists.
  std::weak_ptr<int> alive = lifetime_;
  // The lambda captures nothing and gets everything as parameters: those are copied into the
  // coroutine's frame, while captures would die with the lambda when this method returns.
  auto placeLater = [](PlayableIsoPuzzleController* self, std::weak_ptr<int> alive) -> Host::Routine {
    co_yield nullptr;
    // Must come before any use of self, which may dangle after the wait.
    if (alive.expired()) co_return;
    self->checker_ = std::make_unique<IsoPuzzleSolutionChecker>();
    self->PlaceGamePieceInstances();
  };
  if (!BoardMessages::StartCoroutine(placeLater(this, alive))) {
    // Without an async host the pieces are placed at once rather than never.
    checker_ = std::make_unique<IsoPuzzleSolutionChecker>();
    PlaceGamePieceInstances();
  }
}

// Null means that no state was saved for the piece, which PlaceGamePieceInstances treats
// differently from a state saying it is not placed.
const PieceState* PlayableIsoPuzzleController::InitialStateOf(const IsoPolyomino* piece) const {
  for (const PieceState& s : InitialPuzzleState.pieceStates)
    if (s.id == piece->UniqueKey) return &s;
  return nullptr;
}

// Any target type other than Floor searches the wall grids. The name must match exactly, and
// whether the grid is enabled plays no part.
IsoGrid* PlayableIsoPuzzleController::FindGrid(const IsoPolyomino* piece, const std::string& gridName) const {
  if (piece->targetGridType != IsoGridType::Floor) {
    for (WallGrid* g : WallGrids())
      if (g->Name() == gridName) return g;
  } else {
    for (FloorGrid* g : FloorGrids())
      if (g->Name() == gridName) return g;
  }
  return nullptr;
}

// Sorts the pieces into placed and unplaced, then puts the placed ones on their grids from the
// bottom of each stack up. A saved state decides alone: a piece saved as not placed stays off the
// board even if the puzzle places it by default. Only a piece without a state uses its authored
// placement.
void PlayableIsoPuzzleController::PlaceGamePieceInstances() {
  // Pieces marked for unload may still occupy cells the new ones need, so they leave the grids
  // first.
  if (hasMarked_) TakeMarkedOffGrids();
  std::vector<PlacementGamePieceTuple> pairs;
  std::vector<IsoPolyomino*> unplaced;
  const auto pieces = GamePiecePolys();
  // The index also picks the entry in InitialPiecePlacementData, so both lists must keep the same
  // order.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    IsoPolyomino* piece = pieces[i];
    const PieceState* state = InitialStateOf(piece);
    if (state && state->placed)
      pairs.push_back({state->placement, Host::Handle<Host::GameObject>(piece->gameObject())});
    else if (!state && IsPrePlaced(piece) && i < InitialPiecePlacementData.size())
      pairs.push_back({InitialPiecePlacementData[i], Host::Handle<Host::GameObject>(piece->gameObject())});
    else
      unplaced.push_back(piece);
  }
  // Lower stack positions first, so stacks build from the bottom up.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
    return ComparePlacementPieceByStackPosition(a, b) < 0;
  });
  for (const PlacementGamePieceTuple& pair : pairs) {
    IsoPolyomino* piece = pair.GamePiecePoly();
    // The pair holds only a handle to the object, so the piece may not resolve any more.
    if (!piece) continue;
    IsoGrid* grid = FindGrid(piece, pair.Placement.gridName);
    if (!grid) {
      // Mended: a placement on a grid the board does not have used to leave the piece counted as
      // placed while it stood nowhere; it is reported and counted as not placed.
      Host::Log::ErrorFormat("Piece {0} is placed on grid {1}, which this board does not have; it stays off the board.",
                             piece->Name(), pair.Placement.gridName);
      piece->SetIsPlaced(false);
      continue;
    }
    piece->gameObject()->SetActive(true);
    grid->PlaceItemFromSaveFile(piece, pair.Placement.location.ToGridPoint2(), pair.Placement.direction);
  }
  for (IsoPolyomino* piece : unplaced) piece->SetIsPlaced(false);
  // Graphics are refreshed once at the end, when every stack is complete.
  for (FloorGrid* g : FloorGrids()) g->UpdateAllPolyGraphics();
  for (WallGrid* g : WallGrids()) g->UpdateAllPolyGraphics();
}

std::vector<IsoTile*> PlayableIsoPuzzleController::IsoTiles() {
  // Kept once built, but not while the board has no tiles yet: a highlight that comes before the
  // board is up must not leave the cache empty for the rest of the run.
  if (!isoTiles_ || isoTiles_->empty()) {
    // Starts from a new empty list, so a rebuild never adds to an old one.
    isoTiles_.emplace();
    for (FloorGrid* g : FloorGrids())
      for (IsoTile* t : g->GridTiles()) isoTiles_->emplace_back(t);
    for (WallGrid* g : WallGrids())
      for (IsoTile* t : g->GridTiles()) isoTiles_->emplace_back(t);
  }
  std::vector<IsoTile*> out;
  // Handles that no longer resolve are skipped, so callers get no null pointers.
  for (const auto& t : *isoTiles_)
    if (t) out.push_back(t.Get());
  return out;
}

// --- Soft transitions.

void PlayableIsoPuzzleController::SoftTransition_LoadAndMatchPuzzleData(std::shared_ptr<const PuzzleAsset> next) {
  // Loads first because everything below reads the next puzzle's asset, while the pieces walked
  // through are still those on the board. The null state also clears the saved placements.
  LoadPuzzleData(next, nullptr);
  std::vector<std::string> sceneryNames;
  if (Asset())
    for (const EnvironmentPiece& e : Asset()->environmentPieces) sceneryNames.push_back(TemplateObjectName(e.prefab));
  const bool seeThrough = Asset() && Asset()->gamePieceSettings.seeThroughEnvironmentPieces;
  for (IsoPolyomino* piece : GamePiecePolys()) {
    const bool matches = std::find(sceneryNames.begin(), sceneryNames.end(), piece->Name()) != sceneryNames.end();
    // Pieces that are scenery already are logged and skipped too, so each piece is converted and
    // announced at most once.
    if (!matches || piece->IsEnvironment) {
      Host::Log::WarningFormat("Puzzle piece does not have a corresponding environment piece in soft transition: {0}", piece->Name());
      continue;
    }
    // From here on the piece is scenery: it can't be selected, turned, moved or removed, and its
    // link to the source puzzle piece is cut before listeners hear of it.
    piece->IsEnvironment = true;
    piece->SeeThrough = seeThrough;
    piece->SetIsSelectable(false);
    piece->CanRotate = piece->CanRemove = piece->CanMove = false;
    InstToSrcPuzzlePiece.erase(piece);
    Bus::Broadcast<IGamePieceMadeEnvironmentPiece, IsoPolyomino*>(piece);
  }
  // Runs after the loop, when all flags and links are final.
  UpdatePuzzlePiecePolys();
}

// Copies the current list of pieces, so the next puzzle's pieces can be instantiated before these
// are destroyed. Marking again before the unload is logged, and the new list replaces the old.
void PlayableIsoPuzzleController::SoftTransition_MarkGamePiecesForLaterUnload() {
  if (hasMarked_) Host::Log::Error("Attempting to mark game pieces for unload when there are pieces already marked for unload!");
  marked_ = gamePiecePolys_;
  hasMarked_ = true;
}

void PlayableIsoPuzzleController::TakeMarkedOffGrids() {
  // Mended: the grids forget only the marked pieces. Clearing whole grids would also wipe the next
  // puzzle's pieces when they were placed before the unload, and pieces still standing would block them.
  std::vector<IsoPolyomino*> pieces;
  // Each grid is kept once, however many marked pieces stand on it. Three pieces on one grid give
  // one entry, and each of its cells is then asked to remove all three.
  std::vector<Host::Handle<IsoGrid>> grids;
  for (const auto& h : marked_)
    if (IsoPolyomino* piece = h.Get()) {
      pieces.push_back(piece);
      if (IsoGrid* g = piece->TargetGrid(); g && std::find(grids.begin(), grids.end(), Host::Handle<IsoGrid>(g)) == grids.end())
        grids.emplace_back(g);
    }
  for (const auto& g : grids) {
    if (!g) continue;
    // All cells are searched, since a piece can cover several of them.
    for (IsoGridCell& cell : g->grid.Cells())
      for (IsoPolyomino* piece : pieces) cell.polyStack.Remove(piece);
    // A selection resting on a marked piece is reset as well, or the grid would go on testing the
    // placement of a piece about to be destroyed.
    if (std::find(pieces.begin(), pieces.end(), g->activeSelectionState.GetStackBottom()) != pieces.end())
      g->activeSelectionState.currentPlacementTest.Reset();
  }
}

// Goes in a fixed order: off the grids, detached and hidden, announced, and only then destroyed.
// Without a mark it does nothing, so a second call is harmless.
void PlayableIsoPuzzleController::SoftTransition_UnloadGamePiecesMarkedForUnload() {
  if (!hasMarked_) return;
  TakeMarkedOffGrids();
  std::vector<IsoPolyomino*> pieces;
  for (const auto& h : marked_) {
    IsoPolyomino* piece = h.Get();
    if (!piece) continue;
    pieces.push_back(piece);
    piece->SetParent(nullptr);
    piece->gameObject()->SetActive(false);
    piece->SetIsPlaced(false);
    // Sent while the piece still exists, so listeners can read it and drop their own references.
    Bus::Broadcast<IGamePieceUnloaded, IsoPolyomino*>(piece);
  }
  // Equal lists mean no new pieces have taken over since the marking, so the controller's own
  // lists are emptied below. If they differ, they already belong to the next puzzle and must stay.
  const bool current = marked_ == gamePiecePolys_;
  for (IsoPolyomino* piece : pieces) piece->gameObject()->world().Destroy(piece->gameObject());
  if (current) {
    GamePieceInsts.clear();
    gamePiecePolys_.clear();
    puzzlePiecePolys_.clear();
  }
  marked_.clear();
  hasMarked_ = false;
}

}  // namespace Velmora::Logic::Iso::Puzzle
