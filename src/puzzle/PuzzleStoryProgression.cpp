// What happens past a story puzzle: its achievements, the dialogue report, the play time added to the
// story's total, and the way on (the next story element, a replay, the main menu or the extras).
#include "achievements/AchievementLoader.h"
#include "achievements/AchievementsKeys.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueStats.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleDialogueType.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleReportKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "transition/MainMenuEngineSpecs.h"
#include "transition/UnlocksEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

// A step of the puzzle's flow. It ends in ExecuteFlow(Continue) on each path, so the flow goes on
// when unlocking is off, nothing was earned or nobody handles the command.
void PuzzleEngine::UnlockAchievements() {
  Host::Log::Info("Entering Unlock Achievement");
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  // Without a game config achievements do unlock. CurrentPuzzle() must then be non-null, since its
  // list is read next.
  const bool unlock = !_gameConfig || _gameConfig->gameFlowConfigs.unlockAchievements;
  if (unlock && !puzzle->achievements.empty()) {
    Achievements::AchievementList earned;
    for (const auto& achievement : Achievements::AchievementLoader::LoadList(puzzle->achievements, puzzle->nameId))
      if (achievement->RequirementsMet()) earned.push_back(achievement);
    if (!earned.empty() && Bus::IsCommandRegistered<Achievements::IUnlockAchievements, Achievements::AchievementList, bool>())
      Bus::Command<Achievements::IUnlockAchievements, Achievements::AchievementList, bool>(earned, true);
  }
  ExecuteFlow(FlowCommand::Continue);
}

// Reports only a dialogue that the settings and the element allow. The stats are part of the
// message, so without a provider for them nothing is sent.
void PuzzleEngine::TrackPostDialogueEnded() {
  if (!DialoguesEnabled() || CurrentPuzzle()->postDialogue.empty()) return;
  if (!Bus::IsRequestRegistered<Dialogue::IDialogueStats, Dialogue::DialogueStats*>()) return;
  Bus::Broadcast<IEndedDialogue, PuzzleStoryElement*, PuzzleDialogueType, Dialogue::DialogueStats*>(
      CurrentPuzzleRequest(), PuzzleDialogueType::Post, Bus::Request<Dialogue::IDialogueStats, Dialogue::DialogueStats*>());
}

// Order matters: ProgressPastPuzzle puts a new puzzle state into the save, so the reports and the
// play time, which need the finished record, come first.
void PuzzleEngine::ContinueStory() {
  TrackPostDialogueEnded();
  StoryPuzzleState* record = CurrentPuzzleState();
  // Listeners must accept null stats, sent when there is no record.
  Bus::Broadcast<ICompletedPuzzle, PuzzleStoryElement*, PuzzleStats*>(CurrentPuzzleRequest(), record ? record->stats.get() : nullptr);
  if (TolvennsPuzzleGameSave* game = ActiveGameSave()) {
    auto& story = *game->storyState;
    // Seconds are summed and only the log line converts: 1500 plus 300 gives 1800, logged as 30
    // minutes.
    if (record && record->stats) story.currentTotalPlayTimeInSeconds += record->stats->durationInSec;
    Host::Log::InfoFormat("Current Total PLaytime in minutes: {0}", story.currentTotalPlayTimeInSeconds / 60.0f);
  }
  ProgressPastPuzzle();
}

// Takes the same way on as ContinueStory, but sends no reports and adds no play time.
void PuzzleEngine::ContinueStoryFromSave() { ProgressPastPuzzle(); }

void PuzzleEngine::ProgressPastPuzzle() {
  // Cleared before the way on is chosen, so the finished puzzle's record is dropped from the save
  // for a replay and the menu too.
  if (TolvennsPuzzleGameSave* game = ActiveGameSave()) game->storyState->puzzleState = std::make_shared<StoryPuzzleState>();
  // Without a game config the story continues, by way of the default branch.
  const auto progression = _gameConfig ? _gameConfig->puzzleConfigs.puzzleProgression : UI::PuzzleProgression::Continue;
  switch (progression) {
    case UI::PuzzleProgression::Replay:
      ResetAndReloadPuzzle();
      break;
    case UI::PuzzleProgression::MainMenu:
      ReturnToMainMenu();
      break;
    case UI::PuzzleProgression::Unlocks:
      EngineSwitcher::SwitchEngines(std::make_shared<Transition::UnlocksEngineSpecs>(nullptr, UI::UnlockType::Story));
      break;
    default:
      if (Bindings().advanceStory)
        Bindings().advanceStory();
      else
        Host::Log::Warning("No storyline to continue after the puzzle.");
      break;
  }
}

// Replaces only the board state, so the rest of the record, such as its stats, survives a direct
// call. resetting_ is set before the switch so that it already holds while engines change; the
// same specs then start this puzzle again.
void PuzzleEngine::ResetAndReloadPuzzle() {
  resetting_ = true;
  if (StoryPuzzleState* record = CurrentPuzzleState()) record->puzzleState = std::make_shared<Logic::Iso::Puzzle::PuzzleState>();
  EngineSwitcher::SwitchEngines(_specs);
}

void PuzzleEngine::ReturnToMainMenu() { EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(_transitionToMenuData)); }

}  // namespace Velmora::Puzzle
