// The story puzzle's record in the save: piece states, statistics per player action, play time and
// the writes; and the engine's answers to questions about pieces.
#include <algorithm>

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/IsoPuzzleSolutionChecker.h"
#include "board/play/MasterPuzzleData.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/imgui/ImmediateGui.h"
#include "host/loop/Time.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/HintClues.h"
#include "puzzle/ICustomPuzzleController.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoGrid;
using Logic::Iso::IsoPolyomino;
using Logic::Iso::Puzzle::IPuzzlePieces;
using Logic::Iso::Puzzle::PieceState;
using Velmora::PlayerAction;
using Logic::Iso::Puzzle::PuzzleState;

std::vector<IsoPolyomino*> PuzzleEngine::BoardPieces() const {
  if (!Bus::IsRequestRegistered<IPuzzlePieces, std::vector<IsoPolyomino*>>()) return {};
  return Bus::Request<IPuzzlePieces, std::vector<IsoPolyomino*>>();
}

void PuzzleEngine::InitializePuzzlePieceStates() {
  StoryPuzzleState* record = CurrentPuzzleState();
  if (!record) return;
  if (!record->hintsState) record->hintsState = std::make_shared<HintsState>();
  // Read once, here: every reader of the record sees a count the puzzle can show.
  HintClues::Normalize(*record->hintsState, CurrentPuzzle());
  auto placement = std::make_shared<PuzzleState>();
  // Mended: a puzzle without a board (an element with no puzzle asset) used to ask a bus request
  // nobody provides and throw; its record simply holds no pieces.
  if (!CurrentPuzzle() || !CurrentPuzzle()->HasValidPuzzle()) {
    Host::Log::WarningFormat("Puzzle {0} has no puzzle asset; it plays without a board.", CurrentPuzzle() ? CurrentPuzzle()->nameId : "");
    record->puzzleState = placement;
    return;
  }
  if (!Bus::IsRequestRegistered<IPuzzlePieces, std::vector<IsoPolyomino*>>()) {
    Host::Log::Warning("The puzzle's board serves no pieces; its record holds no piece states.");
    record->puzzleState = placement;
    return;
  }
  const auto& verified = record->hintsState->verifiedIds;
  for (IsoPolyomino* piece : BoardPieces()) {
    if (!piece) continue;
    placement->pieceStates.push_back(CreatePuzzlePieceState(piece));
    piece->CheckAnswer = std::find(verified.begin(), verified.end(), piece->UniqueKey) != verified.end();
  }
  record->puzzleState = placement;
}

PieceState PuzzleEngine::CreatePuzzlePieceState(IsoPolyomino* piece) const {
  PieceState state;
  CopyToState(state, piece);
  return state;
}

void PuzzleEngine::CopyToState(PieceState& state, IsoPolyomino* piece) const {
  state.id = piece->UniqueKey;
  state.placed = piece->IsPlaced();
  state.debugName = piece->Name();
  IsoGrid* grid = piece->TargetGrid();
  if (state.placed && grid) {
    state.placement.gridName = grid->gameObject()->name;
    const auto root = piece->RootPos();
    state.placement.location = {root.x, root.y};
    state.placement.direction = piece->currentDirection;
    state.placement.stackPosition = grid->GetStableStackPosition(piece);
  } else {
    state.placement.gridName.clear();
    state.placement.location = {0, 0};
    state.placement.direction = Direction::NONE;
    state.placement.stackPosition = 0;
  }
}

void PuzzleEngine::UpdatePuzzlePieceStates() {
  StoryPuzzleState* record = CurrentPuzzleState();
  if (!record) return;
  if (!record->puzzleState) record->puzzleState = std::make_shared<PuzzleState>();
  auto& states = record->puzzleState->pieceStates;
  const auto pieces = BoardPieces();
  // Positional: the i-th piece is the i-th state. A board that grew (a soft transition's new pieces)
  // gets states for the newcomers instead of writing past the end.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i]) continue;
    if (i < states.size())
      CopyToState(states[i], pieces[i]);
    else
      states.push_back(CreatePuzzlePieceState(pieces[i]));
  }
}

void PuzzleEngine::UpdateAndSavePuzzlePieceStates() {
  UpdatePuzzlePieceStates();
  SaveCurrentState();
}

const PieceState* PuzzleEngine::SavedStateOf(const IsoPolyomino* piece) const {
  const StoryPuzzleState* record = CurrentPuzzleState();
  if (!record || !record->puzzleState || !piece) return nullptr;
  for (const PieceState& state : record->puzzleState->pieceStates)
    if (state.id == piece->UniqueKey) return &state;
  return nullptr;
}

// Mended: a piece without a saved state (one the record never listed) used to be read through a
// missing entry; it counts as changed in every respect.
bool PuzzleEngine::HasPositionChanged(IsoPolyomino* piece) const {
  const PieceState* saved = SavedStateOf(piece);
  if (!saved) return true;
  const auto root = piece->RootPos();
  const IsoGrid* grid = piece->TargetGrid();
  const std::string gridName = grid ? grid->gameObject()->name : std::string();
  return saved->placement.location.x != root.x || saved->placement.location.y != root.y || saved->placement.gridName != gridName;
}

bool PuzzleEngine::HasRotationChanged(IsoPolyomino* piece) const {
  const PieceState* saved = SavedStateOf(piece);
  return !saved || saved->placement.direction != piece->currentDirection;
}

bool PuzzleEngine::HasStateChanged(IsoPolyomino* piece) const {
  const PieceState* saved = SavedStateOf(piece);
  if (!saved) return true;
  if (saved->placement.direction != piece->currentDirection) return true;
  const auto root = piece->RootPos();
  if (saved->placement.location.x != root.x || saved->placement.location.y != root.y) return true;
  const IsoGrid* grid = piece->TargetGrid();
  if (saved->placement.gridName != (grid ? grid->gameObject()->name : std::string())) return true;
  if (grid && grid->GetSavableStackPosition(piece) != saved->placement.stackPosition) return true;
  return piece->IsPlaced() != saved->placed;
}

void PuzzleEngine::OnPlayerPerformedAction(PlayerAction action, IsoPolyomino* piece) {
  StoryPuzzleState* record = CurrentPuzzleState();
  if (record && !record->stats) record->stats = std::make_shared<PuzzleStats>();
  switch (action) {
    case PlayerAction::Place: {
      if (!piece || !record) return;
      // A piece that came from the shelf is saved on the board already (below); its first Place is
      // still its move, as if it had arrived now.
      const bool fromShelf = piece && _piecePlacedAndSelected.Get() == piece;
      const bool moved = fromShelf || HasPositionChanged(piece);
      const bool turned = HasRotationChanged(piece) && !fromShelf;
      _piecePlacedAndSelected.Reset();
      if (moved) ++record->stats->numPositionMoves;
      if (turned) ++record->stats->numRotations;
      if (moved || turned) UpdateAndSavePuzzlePieceStates();
      return;
    }
    case PlayerAction::Remove:
      if (!record) return;
      // Back to the shelf before its first Place: no removal to count, but the board it leaves is saved.
      if (piece && _piecePlacedAndSelected.Get() == piece) {
        UpdateAndSavePuzzlePieceStates();
        return;
      }
      ++record->stats->numRemovals;
      UpdateAndSavePuzzlePieceStates();
      return;
    case PlayerAction::PlaceAndSoftSelect:
    case PlayerAction::PlaceAndHardSelect:
      _piecePlacedAndSelected = Host::Handle<IsoPolyomino>(piece);
      // Mended: a piece put on the board from the shelf and still selected was saved nowhere, so a
      // game closed or killed then came back without it. It is saved where it stands, counting nothing.
      if (record) UpdateAndSavePuzzlePieceStates();
      return;
    case PlayerAction::Rotate:
    case PlayerAction::Stack:
    case PlayerAction::Unstack:
    case PlayerAction::SoftSelect:
    case PlayerAction::HardSelect:
      return;
    default:
      Host::Log::ErrorFormat("Unhandled player action: {0}", action);
      return;
  }
}

void PuzzleEngine::SaveFlowState() {
  if (StoryPuzzleState* record = CurrentPuzzleState()) record->flowState = CurrentFlowState();
  SaveCurrentState();
}

void PuzzleEngine::SaveCurrentState() {
  StoryPuzzleState* record = CurrentPuzzleState();
  if (record && record->flowState == FlowState::PuzzleWorking) {
    if (!record->stats) record->stats = std::make_shared<PuzzleStats>();
    const float now = Host::Time::time();
    record->stats->durationInSec += now - _timeSinceLastSave;
    _timeSinceLastSave = now;
  }
  Bus::Broadcast<ISaveCustomPuzzleData, FlowState>(CurrentFlowState());
  SaveActiveGameSave();
}

void PuzzleEngine::SaveHintPurchase(int /*cost*/) {
  const TolvennsPuzzleGameSave* game = ActiveGameSave();
  Bus::Broadcast<UI::IButterflyPointsChanged, int>(game ? game->crossStoryState->NumButterflyTokens() : 0);
  SaveCurrentState();
}

bool PuzzleEngine::PieceIsCorrect(IsoPolyomino* piece) {
  bool handled = false;
  const bool correct = CustomPuzzleController()->PieceIsCorrect(piece, handled);
  return handled ? correct : Logic::Iso::Puzzle::IsoPuzzleSolutionChecker::PieceIsCorrect(piece);
}

bool PuzzleEngine::PieceIsRelevant(IsoPolyomino* piece) {
  bool handled = false;
  const bool relevant = CustomPuzzleController()->PieceIsRelevant(piece, handled);
  if (handled) return relevant;
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  if (!piece || !puzzle || !puzzle->puzzleData) return false;
  // Mended: only the main conditions were read, while the board checks the alternate set when
  // alternate solutions are on; the set the board checks decides.
  const auto& conditions = Logic::Iso::Puzzle::IsoPuzzleSolutionChecker::ActiveConditions(*puzzle->puzzleData);
  return std::any_of(conditions.begin(), conditions.end(), [&](const auto& c) { return c.name == piece->Name(); });
}

std::vector<IsoPolyomino*> PuzzleEngine::GetExtraneousPuzzlePieces() {
  std::vector<IsoPolyomino*> extraneous;
  for (IsoPolyomino* piece : BoardPieces())
    if (piece && !PieceIsRelevant(piece)) extraneous.push_back(piece);
  return extraneous;
}

NonPersistentSolutionStats PuzzleEngine::GetPuzzleSolutionStats() {
  bool handled = false;
  const NonPersistentSolutionStats scripted = CustomPuzzleController()->GetPuzzleSolutionStats(handled);
  if (handled) return scripted;
  NonPersistentSolutionStats stats;
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPlayableIsoPuzzle>()) return stats;
  auto* board = Bus::Request<Logic::Iso::Puzzle::IPlayableIsoPuzzle>();
  auto* checker = board ? board->PuzzleSolutionChecker() : nullptr;
  if (const auto* results = checker ? checker->CheckSolution() : nullptr) {
    stats.numPuzzleItemsCorrect = results->NumberOfCorrectItems();
    stats.numPuzzleItemsIncorrect = results->NumberOfIncorrectItems();
  }
  return stats;
}

void PuzzleEngine::AutoSolve() {
  if (CurrentFlowState() != FlowState::PuzzleWorking) {
    Host::Log::Error("Attempted to auto-solve the puzzle outside of the PuzzleWorking state.");
    return;
  }
  bool handled = false;
  CustomPuzzleController()->AutoSolve(handled);
  if (handled) return;
  if (Bindings().autoSolveBoard)
    Bindings().autoSolveBoard();
  else
    Host::Log::Warning("No auto-solver is built into this game.");
}

void PuzzleEngine::DrawDebugGUI() {
  const StoryPuzzleState* record = CurrentPuzzleState();
  if (!record || !record->stats) return;
  constexpr float Width = 260;
  constexpr float Line = 22;
  const PuzzleStats& stats = *record->stats;
  Host::ImmediateGui::Box(Host::Rect(0, 0, Width, Line * 4), "");
  Host::ImmediateGui::Label(Host::Rect(0, 0, Width, Line), Host::Format("durationInSec: {0}", stats.durationInSec));
  Host::ImmediateGui::Label(Host::Rect(0, Line, Width, Line), Host::Format("numPosMoves:   {0}", stats.numPositionMoves));
  Host::ImmediateGui::Label(Host::Rect(0, Line * 2, Width, Line), Host::Format("numRemovals:   {0}", stats.numRemovals));
  Host::ImmediateGui::Label(Host::Rect(0, Line * 3, Width, Line), Host::Format("numRotations:  {0}", stats.numRotations));
}

}  // namespace Velmora::Puzzle
