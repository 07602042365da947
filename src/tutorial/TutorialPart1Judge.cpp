// Part 1: the judgement of the named pieces, the end of the part, auto-solve and the hints-used rule.
#include "tutorial/TutorialPart1Judge.h"

#include "board/BoardKeys.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/HintsKeys.h"
#include "host/core/Log.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/TutorialState.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStaging.h"
#include "tutorial/Util.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

namespace {

std::vector<IsoPolyomino*> BoardPieces() {
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) return {};
  return Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>();
}

}  // namespace

bool TutorialPart1Judge::PieceIsCorrect(const std::string& nameId) const {
  const PieceSolveCriteria* criteria = owner_.ActiveSolution().Find(nameId);
  if (!criteria) {
    Host::Log::ErrorFormat("Puzzle piece with ID ({0}) could not be found in solve criteria.", nameId);
    return false;
  }
  if (!Bus::IsRequestRegistered<IsoPolyomino, std::string, IsoPolyomino*>()) return false;
  IsoPolyomino* piece = Bus::Request<IsoPolyomino, std::string, IsoPolyomino*>(nameId);
  if (!piece || !piece->IsPlaced()) return false;
  if (piece->RootPos() != criteria->location.ToGridPoint2()) return false;
  if (criteria->directions.empty()) return true;
  for (Direction d : criteria->directions)
    if (d == piece->currentDirection) return true;
  return false;
}

Puzzle::NonPersistentSolutionStats TutorialPart1Judge::SolutionStats() const {
  Puzzle::NonPersistentSolutionStats stats{};
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) return stats;
  const auto pieces = BoardPieces();
  for (IsoPolyomino* piece : pieces)
    if (piece && PieceIsCorrect(piece->Name())) ++stats.numPuzzleItemsCorrect;
  stats.numPuzzleItemsIncorrect = static_cast<int>(pieces.size()) - stats.numPuzzleItemsCorrect;
  return stats;
}

void TutorialPart1Judge::EndIfAllCorrectlyPlaced() {
  // Mended: judged in part 1 only, and once per pass: a check while the ending routine runs starts no second one.
  if (!owner_.InPart1() || endPart1Routine_.IsRunning()) return;
  for (IsoPolyomino* piece : BoardPieces())
    if (!piece || !PieceIsCorrect(piece->Name())) return;
  endPart1Routine_ = owner_.StartCoroutine(EndTutorialPart1());
}

Host::Routine TutorialPart1Judge::EndTutorialPart1() {
  Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(false);
  Bus::Command<Logic::Iso::Puzzle::IEnablePieceDragging, bool>(false);
  Bus::Command<UI::IHideClues, bool>(true);
  Bus::Command<UI::IHidePuzzlePieceShelf, bool>(false);
  Bus::Command<Puzzle::Hints::IShowHintsButton, bool>(false);
  Bus::Command<UI::IShowInstructionsButton, bool>(false);
  owner_.TryDeselectSelection();
  owner_.Staging().CancelActorHelpNow();
  owner_.Staging().CancelHintButtonTimers();
  co_yield Host::Wait::Seconds(1);
  // A state message: the board may be won while an earlier line shows (or by the debug auto-solve),
  // and the line that waits for the win must then go on when it comes.
  Util::StateMessage("PuzzleWon");
}

void TutorialPart1Judge::CorrectlyPlacePieces() {
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) return;
  for (IsoPolyomino* piece : BoardPieces())
    if (piece && !PieceIsCorrect(piece->Name())) PlacePieceCorrectly(piece);
}

void TutorialPart1Judge::PlacePieceCorrectly(IsoPolyomino* piece) {
  const PieceSolveCriteria* criteria = owner_.ActiveSolution().Find(piece->Name());
  if (!criteria) {
    Host::Log::ErrorFormat("Puzzle piece with ID ({0}) could not be found in solve criteria.", piece->Name());
    return;
  }
  Host::Handle<IsoPolyomino> held(piece);
  Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(
      piece->IsPlaced() ? PlayerAction::HardSelect : PlayerAction::PlaceAndHardSelect, piece);
  if (!held) return;
  // Mended: the walk is bounded. At most four quarter turns reach any facing; at most width + height
  // one-cell steps reach any cell; a refused step ends the walk where the piece stands.
  if (!criteria->directions.empty())
    for (int turn = 0; turn < 4 && held && piece->currentDirection != criteria->directions.front(); ++turn)
      Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::Rotate, piece);
  if (!held) return;
  const Host::GridPoint2 target = criteria->location.ToGridPoint2();
  if (Logic::Iso::IsoGrid* grid = piece->TargetGrid()) {
    const Host::Vector2Int size = grid->gridDimensions;
    for (int step = 0; step < size.x + size.y && held; ++step) {
      const Host::GridPoint2 root = piece->RootPos();
      Direction direction;
      if (root.x < target.x) direction = Direction::RIGHT;
      else if (target.x < root.x) direction = Direction::LEFT;
      else if (target.y < root.y) direction = Direction::DOWN;
      else if (root.y < target.y) direction = Direction::UP;
      else break;
      if (!grid->TryMoveItemInDirection(piece, direction)) break;
    }
  }
  if (!held) return;
  Bus::Command<Logic::Iso::Puzzle::IPerformPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::Place, piece);
}

void TutorialPart1Judge::RestoreFromSave(const TutorialState& state) {
  _hintsUsedInPart1 = state.hintsUsedInPart1;
  _madeMistakeInPart1 = state.madeMistakeInPart1;
}

void TutorialPart1Judge::OnHintTokensChanged() {
  if (!owner_.InPart1()) return;
  const StoryPuzzleState* record = owner_.CurrentStoryPuzzleState();
  if (record && record->hintsState) {
    const HintsState& hints = *record->hintsState;
    // One verified piece alone does not count as using hints.
    if (hints.completionHintPurchased || hints.numCluesPurchased >= 1 || !hints.textHintPieceIds.empty() ||
        hints.verifiedIds.size() >= 2)
      _hintsUsedInPart1 = true;
  }
  if (TutorialState* state = owner_.CurrentTutorialState()) state->hintsUsedInPart1 = _hintsUsedInPart1;
}

void TutorialPart1Judge::MarkPlayerMadeMistake() {
  Host::Log::Info("Player made a mistake");
  _madeMistakeInPart1 = true;
  // Mended: the mark waited for the next save, so a quit before it lost the mistake and the
  // mistake-free achievement was granted on resume.
  if (TutorialState* state = owner_.CurrentTutorialState()) {
    state->madeMistakeInPart1 = true;
    SaveActiveGameSave();
  }
}

}  // namespace Velmora::Tutorial
