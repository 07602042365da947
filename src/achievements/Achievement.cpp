/*
 * Fetches the save data that achievement rules are judged on, warning when no save is active.
 */
#include "achievements/Achievement.h"

#include "host/core/Log.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

std::shared_ptr<TolvennsPuzzleGameSave> Achievement::ActiveGameSave() const {
  auto record = SharedActiveGameSave();
  if (!record) Host::Log::WarningFormat("No active save record to judge the achievement {0} on.", id);
  return record;
}

std::shared_ptr<const StoryPuzzleState> Achievement::ActivePuzzleState() const {
  const auto record = ActiveGameSave();
  if (!record) return nullptr;
  if (record->storyState && record->storyState->puzzleState) return record->storyState->puzzleState;
  // One shared default state stands for a record without a puzzle, so null means only that there
  // is no record.
  static const auto fresh = std::make_shared<const StoryPuzzleState>();
  return fresh;
}

}  // namespace Velmora::Achievements
