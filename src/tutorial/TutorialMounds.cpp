// Part 2: the mounds' marks, their save, the all-correct message and the end of the part.
#include "tutorial/TutorialMounds.h"

#include "analytics/DurationTrackers.h"
#include "board/BoardKeys.h"
#include "board/play/PlayKeys.h"
#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/routines/YieldInstruction.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/TutorialState.h"
#include "tutorial/AntIconSet.h"
#include "tutorial/TutorialAntIcon.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Util.h"
#include "ui/tutorial/TutorialKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;

TutorialMounds::~TutorialMounds() { ReleaseTracker(); }

void TutorialMounds::Register() {
  if (registered_) return;
  registered_ = true;
  Bus::RegisterBroadcastListener<IFlaggedAntIcon, TutorialAntIcon*>({this, &TutorialMounds::OnFlaggedAntIcon});
  Bus::RegisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &TutorialMounds::OnDialogueEnded});
}

void TutorialMounds::Deregister() {
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<IFlaggedAntIcon, TutorialAntIcon*>({this, &TutorialMounds::OnFlaggedAntIcon});
  Bus::DeregisterBroadcastListener<Dialogue::IDialogueEnded, std::string>({this, &TutorialMounds::OnDialogueEnded});
}

void TutorialMounds::StartTracking(float seconds, bool releaseHeld) {
  if (releaseHeld && _part2DurationTracker && !DurationTrackers::IsNull())
    DurationTrackers::Instance()->ReleaseTracker(_part2DurationTracker);
  _part2DurationTracker = DurationTrackers::Instance()->AcquireTracker(seconds);
}

void TutorialMounds::ReleaseTracker() {
  if (_part2DurationTracker && !DurationTrackers::IsNull()) DurationTrackers::Instance()->ReleaseTracker(_part2DurationTracker);
  _part2DurationTracker.reset();
}

void TutorialMounds::ConstructAntIconStates(TutorialState& state) {
  state.antIconStates.clear();
  if (AntIconSet* set = owner_.ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon)
        state.antIconStates.push_back(
            {Logic::Iso::Puzzle::CellLocation::ToCellLocation(icon->GridCellPos()), icon->FlagState()});
}

void TutorialMounds::InitializeAntIcons(TutorialState& state) {
  AntIconSet* set = owner_.ActiveAntIconSet();
  if (!set) return;
  for (const AntIconState& saved : state.antIconStates) {
    // Mended: a flag the game never writes (hand-edited or damaged save) is read as Neutral.
    AntIconFlag flag = saved.flagState;
    const int value = static_cast<int>(flag);
    if (value < 0 || value > 2) {
      Host::Log::ErrorFormat("Saved ant icon at ({0}, {1}) has an unknown flag state {2}; read as Neutral", saved.pos.x,
                             saved.pos.y, value);
      flag = AntIconFlag::Neutral;
    }
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->GridCellPos() == saved.pos.ToGridPoint2()) {
        icon->SetFlagStateWithoutBroadcast(flag);
        break;
      }
  }
  for (int column : state.columnHintIds)
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->GridCellPos().y == column) icon->SetDisplayCorrectness(true);
}

void TutorialMounds::OnFlaggedAntIcon(TutorialAntIcon* icon) {
  TutorialState* state = owner_.CurrentTutorialState();
  if (icon && state) {
    for (AntIconState& saved : state->antIconStates) {
      if (saved.pos.ToGridPoint2() != icon->GridCellPos()) continue;
      if (saved.flagState != icon->FlagState()) {
        if (StoryPuzzleState* record = owner_.CurrentStoryPuzzleState(); record && record->stats) {
          record->stats->numPositionMoves += 1;
          if (_part2DurationTracker) record->stats->durationInSec = _part2DurationTracker->Duration();
        }
        saved.flagState = icon->FlagState();
        if (!PersistentStateManager::IsNull()) PersistentStateManager::Instance()->SaveActiveSlotGameSave();
      }
      break;
    }
  }
  CheckAllAntIconsCorrect();
}

bool TutorialMounds::AllAntIconsCorrect() const {
  AntIconSet* set = owner_.ActiveAntIconSet();
  if (!set) return false;
  for (TutorialAntIcon* icon : set->AntIcons())
    if (!icon || !icon->CorrectlyFlagged()) return false;
  return true;
}

void TutorialMounds::CheckAllAntIconsCorrect() {
  // Mounds can be marked while the line before the wait shows, and a right mark can be undone.
  if (AllAntIconsCorrect())
    Util::StateMessage("AllAntIconsCorrect");
  else
    Util::EndStateMessage("AllAntIconsCorrect");
}

Puzzle::NonPersistentSolutionStats TutorialMounds::SolutionStats() const {
  Puzzle::NonPersistentSolutionStats stats{};
  if (AntIconSet* set = owner_.ActiveAntIconSet()) {
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->CorrectlyFlagged()) ++stats.numPuzzleItemsCorrect;
    stats.numPuzzleItemsIncorrect = static_cast<int>(set->AntIcons().size()) - stats.numPuzzleItemsCorrect;
  }
  return stats;
}

void TutorialMounds::CorrectlyFlagAntIcons() {
  AntIconSet* set = owner_.ActiveAntIconSet();
  if (!set) return;
  for (TutorialAntIcon* icon : std::vector<TutorialAntIcon*>(set->AntIcons()))
    if (icon && !icon->CorrectlyFlagged()) icon->SetFlagState(icon->isTasty ? AntIconFlag::Tasty : AntIconFlag::Nasty);
}

void TutorialMounds::UnlockColumnHint(int columnId) {
  if (TutorialState* state = owner_.CurrentTutorialState()) state->columnHintIds.push_back(columnId);
  if (AntIconSet* set = owner_.ActiveAntIconSet())
    for (TutorialAntIcon* icon : set->AntIcons())
      if (icon && icon->GridCellPos().y == columnId) icon->SetDisplayCorrectness(true);
}

void TutorialMounds::OnDialogueEnded(std::string title) {
  // Mended: only the end of part 2's own conversation ends part 2; a pre- or post-puzzle conversation
  // or a stopped hint conversation ending there does not report the puzzle solved.
  if (!owner_.InPart2() || title != owner_.Part2ConversationName()) return;
  owner_.StartCoroutine(EndTutorialPart2());
}

Host::Routine TutorialMounds::EndTutorialPart2() {
  co_yield Host::Wait::Seconds(1);
  Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
}

}  // namespace Velmora::Tutorial
