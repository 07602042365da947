// The bar's counting move and time labels.
#include "hud/PlayCounters.h"

#include <cmath>

#include "board/BoardKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/IsoPuzzleEngine.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"
#include "hud/MoveLimitUI.h"
#include "hud/TimeLimitUI.h"
#include "puzzle/PuzzleEngine.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;
namespace Board = Logic::Iso::Puzzle;

void PlayCounters::Describe(Host::ComponentSchema<PlayCounters>& s) {
  s.Field("moveLimit", &PlayCounters::moveLimit).Field("timeLimit", &PlayCounters::timeLimit);
}

void PlayCounters::Awake() {
  // Both engines' state broadcasts lead to the same handler, so the counters follow whichever one
  // drives the puzzle.
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PlayCounters::OnEngineState});
  Bus::RegisterBroadcastListener<Board::IsoPuzzleEngine, GameState>({this, &PlayCounters::OnEngineState});
  Bus::RegisterBroadcastListener<Board::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
      {this, &PlayCounters::OnPerformedPlayerAction});
  Bus::RegisterBroadcastListener<Board::IPuzzleSolved>({this, &PlayCounters::OnPuzzleSolved});
  registered_ = true;
}

void PlayCounters::OnDestroy() {
  // Without a completed Awake there is nothing to take back. The list below has to mirror the one
  // in Awake, entry for entry.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PlayCounters::OnEngineState});
  Bus::DeregisterBroadcastListener<Board::IsoPuzzleEngine, GameState>({this, &PlayCounters::OnEngineState});
  Bus::DeregisterBroadcastListener<Board::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
      {this, &PlayCounters::OnPerformedPlayerAction});
  Bus::DeregisterBroadcastListener<Board::IPuzzleSolved>({this, &PlayCounters::OnPuzzleSolved});
}

// Init shows zeros without starting the clock, while Start zeroes again and sets it running. Pause
// keeps its own flag, so Resume carries on from the same time. Stop leaves the last counts on the
// labels.
void PlayCounters::OnEngineState(GameState state) {
  switch (state) {
    case GameState::Init: Restart(); break;
    case GameState::Start:
      Restart();
      running_ = true;
      break;
    case GameState::Pause: paused_ = true; break;
    case GameState::Resume: paused_ = false; break;
    case GameState::Stop: running_ = false; break;
    default: break;
  }
}

void PlayCounters::Restart() {
  moves_ = 0;
  seconds_ = 0;
  paused_ = false;
  snapshots_.clear();
  using Board::IPuzzlePieces;
  // Called for its side effect: with the snapshots just cleared, each look records where a piece
  // stands now, and the result is dropped. Otherwise a piece already on the board at the start
  // would count as moved at its first action, even if set down in the same place.
  if (Bus::IsRequestRegistered<IPuzzlePieces, std::vector<IsoPolyomino*>>())
    for (IsoPolyomino* piece : Bus::Request<IPuzzlePieces, std::vector<IsoPolyomino*>>())
      if (piece) MovedSinceLastLook(*piece);
  ShowMoves();
  // No real time is negative, so -1 makes ShowTime write "0:00" even if that was the last value
  // shown.
  shownSeconds_ = -1;
  ShowTime();
}

void PlayCounters::OnPerformedPlayerAction(PlayerAction action, IsoPolyomino* piece) {
  switch (action) {
    case PlayerAction::Place:
    case PlayerAction::PlaceAndSoftSelect:
    case PlayerAction::PlaceAndHardSelect:
    case PlayerAction::Remove:
    case PlayerAction::Rotate:
      break;
    default:
      return;  // selections and the stacking that comes with a drop change nothing on their own
  }
  // The order matters: MovedSinceLastLook overwrites the snapshot, so it is asked last, and an
  // action outside a running game leaves the snapshots alone.
  if (!piece || !running_ || !MovedSinceLastLook(*piece)) return;
  ++moves_;
  ShowMoves();
}

// A piece last seen placed at (2, 3) and now placed at (2, 4) has moved; back at (2, 3) with the
// same direction it has not. One that is off the board both times has not moved either, even if it
// was turned in between.
bool PlayCounters::MovedSinceLastLook(IsoPolyomino& piece) {
  Snapshot now{Host::Handle<IsoPolyomino>(&piece), piece.IsPlaced(), piece.RootPos(), piece.currentDirection};
  for (Snapshot& last : snapshots_) {
    if (last.piece.Get() != &piece) continue;
    // Where it stands only matters while it is on the board.
    const bool moved = last.placed != now.placed ||
                       (now.placed && (last.root != now.root || last.direction != now.direction));
    // Has to follow the comparison, which still needs the old values.
    last = now;
    return moved;
  }
  snapshots_.push_back(now);
  return now.placed;
}

void PlayCounters::Update() {
  if (!IsRunning()) return;
  seconds_ += Host::Time::deltaTime();
  ShowTime();
}

void PlayCounters::ShowMoves() {
  if (MoveLimitUI* label = moveLimit.Get()) label->UpdateMoveLimit(moves_);
}

void PlayCounters::ShowTime() {
  const int whole = static_cast<int>(std::floor(seconds_));
  // Update calls this each running frame, but the text is rewritten only when the whole second
  // changes: 12.2 and 12.9 both give 12, and 13.0 writes again.
  if (whole == shownSeconds_) return;
  shownSeconds_ = whole;
  if (TimeLimitUI* label = timeLimit.Get()) label->UpdateTimeLimit(whole);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PlayCounters)
