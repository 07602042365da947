// The tutorial's relay of board, HUD and hint events to its conversations, and the obscured-piece check.
#include "tutorial/TutorialRelay.h"

#include "board/BoardKeys.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/GridKeys.h"
#include "board/grid/IISoGridAction.h"
#include "board/grid/IsoCell.h"
#include "board/grid/IsoGridCell.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hints/HintsKeys.h"
#include "host/objects/GameObject.h"
#include "tutorial/TutorialCell.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDragNotifier.h"
#include "tutorial/TutorialTapNotifier.h"
#include "tutorial/TutorialPart1Judge.h"
#include "tutorial/Util.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Logic::Iso::IISoGridAction;
using Logic::Iso::IsoPolyomino;

namespace {

// Asks only when someone answers the request. With no answerer the result is false, so a move
// counts as made outside a drag and its final cell is told at once.
bool IsBoardDragUnderWay() {
  return Bus::IsRequestRegistered<Logic::Iso::Puzzle::IIsPieceBeingDragged, bool>() &&
         Bus::Request<Logic::Iso::Puzzle::IIsPieceBeingDragged, bool>();
}

}  // namespace

// The flag makes a second call do nothing, so no event is relayed twice. The listeners are bound
// to this object, so Deregister has to run before it goes away.
void TutorialRelay::Register() {
  if (registered_) return;
  registered_ = true;
  using namespace Logic::Iso;
  // Key, payload types and method together name a listener. Deregister repeats the same
  // combinations, so a listener added here needs its twin there.
  Bus::RegisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &TutorialRelay::OnGridAction});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragged, IsoPolyomino*>({this, &TutorialRelay::OnPieceDragged});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::ISetStableFailed, IsoPolyomino*>({this, &TutorialRelay::OnSetStableFailed});
  Bus::RegisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &TutorialRelay::OnActiveObjectChanged});
  Bus::RegisterBroadcastListener<UI::IActiveClueChanged, int>({this, &TutorialRelay::OnActiveClueChanged});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragEnded, IsoPolyomino*>({this, &TutorialRelay::OnPieceDragEnded});
  Bus::RegisterBroadcastListener<Velmora::Puzzle::Hints::IHintModeEnabled, bool>({this, &TutorialRelay::OnHintModeEnabled});
  Bus::RegisterBroadcastListener<Velmora::Puzzle::Hints::IHintIndicatorClicked, Velmora::Puzzle::Hints::HintIndicator*>(
      {this, &TutorialRelay::OnHintIndicatorClicked});
  Bus::RegisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &TutorialRelay::OnButterflyPointsChanged});
}

void TutorialRelay::Deregister() {
  if (!registered_) return;
  registered_ = false;
  using namespace Logic::Iso;
  Bus::DeregisterBroadcastListener<IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &TutorialRelay::OnGridAction});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragged, IsoPolyomino*>({this, &TutorialRelay::OnPieceDragged});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::ISetStableFailed, IsoPolyomino*>({this, &TutorialRelay::OnSetStableFailed});
  Bus::DeregisterBroadcastListener<IActiveObjectManager, IsoPolyomino*>({this, &TutorialRelay::OnActiveObjectChanged});
  Bus::DeregisterBroadcastListener<UI::IActiveClueChanged, int>({this, &TutorialRelay::OnActiveClueChanged});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPieceDragEnded, IsoPolyomino*>({this, &TutorialRelay::OnPieceDragEnded});
  Bus::DeregisterBroadcastListener<Velmora::Puzzle::Hints::IHintModeEnabled, bool>({this, &TutorialRelay::OnHintModeEnabled});
  Bus::DeregisterBroadcastListener<Velmora::Puzzle::Hints::IHintIndicatorClicked, Velmora::Puzzle::Hints::HintIndicator*>(
      {this, &TutorialRelay::OnHintIndicatorClicked});
  Bus::DeregisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &TutorialRelay::OnButterflyPointsChanged});
}

// The word becomes the tail of a message name, as in "PlacedPiece_Home_Correct", so changing it
// breaks whatever waits for that text.
std::string TutorialRelay::Judgement(const std::string& nameId) const {
  return owner_.PieceIsCorrect(nameId) ? "Correct" : "Incorrect";
}

void TutorialRelay::OnGridAction(IsoPolyomino* piece, IISoGridAction action) {
  if (!piece) return;
  // Name and root cell are read once, before the first message goes out, so the messages that
  // carry the name or the cell agree with each other.
  const std::string name = piece->Name();
  const Host::GridPoint2 root = piece->RootPos();
  switch (action) {
    case IISoGridAction::Move:
    case IISoGridAction::MoveStack:
      // Sent from general to specific. Home moved to (3, 4) outside a drag gives MovedPiece,
      // MovedPiece_Home_3_4, MovedPieceTo_Home_3_4, and then the two forms that end in the
      // judgement.
      Util::SequencerMessage("MovedPiece");
      Util::SequencerMessage("MovedPiece_{0}_{1}_{2}", name, root.x, root.y);
      // During a drag the cell the piece ends on is told once, when the drag ends.
      if (!IsBoardDragUnderWay()) Util::SequencerMessage("MovedPieceTo_{0}_{1}_{2}", name, root.x, root.y);
      Util::SequencerMessage("MovedPiece_{0}_{1}", name, Judgement(name));
      Util::SequencerMessage("MovedPieceTo_{0}_{1}", name, Judgement(name));
      break;
    case IISoGridAction::Place:
      Util::SequencerMessage("PlacedPiece");
      // Withdraws a refusal noted earlier in this frame. If another refusal follows, a second
      // routine is started; the first to resume reports and clears the handle, so the other finds
      // it empty.
      _possibleSetStableFailedPiece = {};
      break;
    case IISoGridAction::Remove:
      // One-time report: the first removal disarms it, and later ones break out here. The variable
      // is set before the message, so a conversation woken by the message reads the right name.
      if (!_checkForRemovedPieces) break;
      Util::SetLuaVariable("removedPiece", name);
      Util::SequencerMessage("RemovedPiece");
      _checkForRemovedPieces = false;
      break;
    case IISoGridAction::Rotate:
    case IISoGridAction::RotateStack: Util::SequencerMessage("RotatedPiece"); break;
    case IISoGridAction::Stable:
    case IISoGridAction::StackStable: {
      const std::string judgement = Judgement(name);
      Util::SequencerMessage("PlacedPiece_{0}_{1}_{2}", name, root.x, root.y);
      // Only these two names are counted, over lone and stacked set-downs alike. The count goes up
      // before it is sent, so the first Home set-down gives PlacedPiece_Home_x1 and the next x2.
      if (name == "Home") Util::SequencerMessage("PlacedPiece_{0}_x{1}", name, ++_placeHomeAttemptCount);
      else if (name == "Grassland") Util::SequencerMessage("PlacedPiece_{0}_x{1}", name, ++_placeGrasslandAttemptCount);
      Util::SequencerMessage("PlacedPiece_{0}_{1}_{2}_{3}", name, root.x, root.y, piece->currentDirection);
      Util::SequencerMessage("PlacedPiece_{0}_{1}", name, judgement);
      // A stack's set-down gets the messages above but neither check below. The obscured check
      // comes first, so its report goes out before the end of the part can begin.
      if (action == IISoGridAction::Stable) {
        if (_checkForObscuredPieces) CheckForObscuredPieces();
        owner_.Part1().EndIfAllCorrectlyPlaced();
      }
      break;
    }
    case IISoGridAction::PlaceStack:
    case IISoGridAction::RemoveStack: break;
  }
}

void TutorialRelay::OnPieceDragged(IsoPolyomino*) { Util::SequencerMessage("DraggedPiece"); }

void TutorialRelay::OnPieceDragEnded(IsoPolyomino* piece) {
  if (!piece) return;
  const Host::GridPoint2 root = piece->RootPos();
  // Supplies the final cell that OnGridAction holds back while a drag is under way, read from
  // where the piece stands now.
  Util::SequencerMessage("MovedPieceTo_{0}_{1}_{2}", piece->Name(), root.x, root.y);
  Util::SequencerMessage("MovedPieceTo_{0}_{1}", piece->Name(), Judgement(piece->Name()));
}

void TutorialRelay::OnSetStableFailed(IsoPolyomino* piece) {
  if (!piece || _possibleSetStableFailedPiece) return;  // a second refusal in the frame is ignored
  // Kept as a handle because the report waits until the end of the frame, and the piece is looked
  // up again there. While it is set, it also marks that a report is pending.
  _possibleSetStableFailedPiece = Host::Handle<IsoPolyomino>(piece);
  owner_.StartCoroutine(ReportSetStableFailedAtEndOfFrame());
}

Host::Routine TutorialRelay::ReportSetStableFailedAtEndOfFrame() {
  co_yield Host::Wait::EndOfFrame();
  // A placement later in the same frame cleared it: the set-down did end on the grid.
  if (IsoPolyomino* piece = _possibleSetStableFailedPiece.Get()) {
    Util::SequencerMessage("SetStableFailed");
    Util::SequencerMessage("SetStableFailed_{0}", piece->Name());
  }
  // Cleared whether or not anything was reported, since OnSetStableFailed turns away new refusals
  // while it is set.
  _possibleSetStableFailedPiece = {};
}

void TutorialRelay::OnActiveObjectChanged(IsoPolyomino* piece) {
  if (!piece) return;
  Util::SequencerMessage("SelectedPiece");
  Util::SequencerMessage("SelectedPiece_{0}", piece->Name());
}

// Sets the variable without a message, so a conversation sees the new clue when it next reads
// currentClueId.
void TutorialRelay::OnActiveClueChanged(int clueId) { Util::SetLuaVariable("currentClueId", clueId); }

void TutorialRelay::OnHintModeEnabled(bool enabled) {
  Util::SequencerMessage(enabled ? "HintModeEnabled" : "HintModeDisabled");
}

void TutorialRelay::OnHintIndicatorClicked(Puzzle::Hints::HintIndicator*) { Util::SequencerMessage("HintIndicatorClicked"); }

void TutorialRelay::OnButterflyPointsChanged(int) {
  Util::SequencerMessage("ButterflyPointsSpent");
  owner_.Part1().OnHintTokensChanged();
}

void TutorialRelay::ClearNotificationCounts() {
  // The drag count is a single number shared by the class, reached through a reference, while each
  // tap notifier keeps its own and has to be visited.
  TutorialDragNotifier::NumDragTries() = 0;
  for (TutorialTapNotifier* notifier : InstancesTracker<TutorialTapNotifier>::Instances())
    if (notifier) notifier->SetNumTapTries(0);
}

namespace {

// Both null means no usable piece on the point. A piece with a null cell means it covers the point
// but no TutorialCell was found there.
struct PieceAndCell {
  IsoPolyomino* piece = nullptr;
  TutorialCell* cell = nullptr;
};

// The bottom piece standing on p, when it is a selectable puzzle piece covering p, with the tutorial
// cell of its cell object on p.
PieceAndCell At(Logic::Iso::FloorGrid& grid, Host::GridPoint2 p) {
  const Logic::Iso::IsoGridCell* gridCell = grid.GetGridCell(p);
  if (!gridCell) return {};
  IsoPolyomino* bottom = grid.GetBottomPolyAt(p);
  auto* piece = dynamic_cast<Logic::Iso::PuzzlePiecePolyomino*>(bottom);
  // A failed cast gives null, so empty points and pieces of other classes leave here too. The
  // tests run left to right, so the polyomino is known to exist before Contains is called.
  if (!piece || !piece->IsSelectable() || !piece->GetPolyomino() || !piece->GetPolyomino()->Contains(p)) return {};
  // The i-th cell object stands over the polyomino's i-th cell.
  const std::vector<Host::GridPoint2>& points = piece->GetPolyomino()->Points();
  const std::vector<Logic::Iso::IsoCell*> cells = piece->IsoCells();
  // Bounded by both lists, as there may be fewer cell objects than points.
  for (std::size_t i = 0; i < points.size() && i < cells.size(); ++i)
    if (points[i] == p && cells[i]) return {piece, cells[i]->gameObject()->GetComponentInChildren<TutorialCell>(true)};
  return {piece, nullptr};
}

// A point without a tutorial cell counts as not tall, so it can never hide anything.
bool IsTall(const PieceAndCell& at) { return at.cell && at.cell->visualHeight == VisualHeight::Tall; }

}  // namespace

// Looks for what hides one cell. For (3, 3), a tall cell on (2, 2) is enough alone; otherwise (2,
// 3) and (3, 2) must both be tall, and the piece on (3, 2) is the one named.
IsoPolyomino* TutorialRelay::FindOverlappingPiece(int x, int y) {
  Logic::Iso::FloorGrid* grid = owner_.FloorGrid();
  if (!grid) return nullptr;
  const PieceAndCell diagonal = At(*grid, {x - 1, y - 1});
  if (IsTall(diagonal)) return diagonal.piece;
  const PieceAndCell left = At(*grid, {x - 1, y});
  const PieceAndCell below = At(*grid, {x, y - 1});
  if (left.piece && below.piece && IsTall(left) && IsTall(below)) return below.piece;
  return nullptr;
}

// A piece is obscured when each of its cells is hidden by some other piece. The first such piece
// is reported and ends the search.
void TutorialRelay::CheckForObscuredPieces() {
  // Leaving here keeps the check armed, so the next lone set-down tries again.
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) return;
  for (IsoPolyomino* piece : Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) {
    if (!dynamic_cast<Logic::Iso::PuzzlePiecePolyomino*>(piece) || !piece->IsPlaced() || !piece->GetPolyomino()) continue;
    IsoPolyomino* last = nullptr;
    bool obscured = true;
    for (Host::GridPoint2 cell : piece->GetPolyomino()->Points()) {
      IsoPolyomino* over = FindOverlappingPiece(cell.x, cell.y);
      // One open cell is enough to clear the piece. A piece's own tall cells do not count as
      // hiding it.
      if (!over || over == piece) {
        obscured = false;
        break;
      }
      // When several pieces share the hiding, the one over the last cell visited is reported as
      // tallPiece.
      last = over;
    }
    // A piece with no cells never enters the loop and would still read as obscured; the null last
    // rules it out.
    if (!obscured || !last) continue;
    Util::SetLuaVariable("tallPiece", last->Name());
    Util::SetLuaVariable("shortPiece", piece->Name());
    Util::SequencerMessage("PieceObscured");
    // Nothing in this class arms it again, so PieceObscured is sent at most once in a relay's
    // life.
    _checkForObscuredPieces = false;
    return;
  }
}

}  // namespace Velmora::Tutorial
