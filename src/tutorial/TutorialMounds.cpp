// Part 2: the mounds' marks, their save, the all-correct message and the end of the part.
#include "tutorial/TutorialMounds.h"

#include "board/BoardKeys.h"
#include "board/play/PlayKeys.h"
#include "dialogue/DialogueKeys.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/routines/YieldInstruction.h"
#include "puzzle/MarkChange.h"
#include "persistence/StoryPuzzleState.h"
#include "persistence/TutorialState.h"
#include "puzzle/PuzzleEngine.h"
#include "tutorial/AntIconSet.h"
#include "tutorial/TutorialAntIcon.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Util.h"
#include "ui/tutorial/TutorialKeys.h"

namespace Velmora::Tutorial {

using Bus = GrandCentralDispatch;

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
  StoryPuzzleState* record = owner_.CurrentStoryPuzzleState();
  if (icon && state && record)
    for (AntIconState& saved : state->antIconStates)
      if (saved.pos.ToGridPoint2() == icon->GridCellPos()) {
        // Mended: the part kept its own clock and wrote it into the record's play time behind the
        // engine's back, so the engine's next save (a bought clue) added the whole working time again.
        // The engine counts the time; the mark is a move it saves.
        Puzzle::RecordMarkChange(*record, saved.flagState, icon->FlagState());
        break;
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

void TutorialMounds::OnDialogueEnded(std::string title) {
  // Mended: only the end of part 2's own conversation ends part 2; a pre- or post-puzzle conversation
  // or a stopped hint conversation ending there does not report the puzzle solved.
  if (!owner_.InPart2() || title != owner_.Part2ConversationName()) return;
  // Mended: stopping the engines (a quit to the menu) ends the running conversation too, which the
  // part took for its end, reporting the puzzle solved a second later from the old scene while the
  // menu started. Only a natural end, while the puzzle's engine runs its working phase, ends the part.
  const auto engine = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
  if (engine && (engine->IsStopping() || !engine->AcceptsSolve())) return;
  owner_.StartCoroutine(EndTutorialPart2(engine));
}

Host::Routine TutorialMounds::EndTutorialPart2(std::weak_ptr<Puzzle::PuzzleEngine> engine) {
  const bool hadEngine = !engine.expired();
  co_yield Host::Wait::Seconds(1);
  // The same engine still current and still working: a quit within the second reports nothing.
  if (hadEngine) {
    const auto current = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
    if (!current || current != engine.lock() || current->IsStopping() || !current->AcceptsSolve()) co_return;
  }
  Bus::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
}

}  // namespace Velmora::Tutorial
