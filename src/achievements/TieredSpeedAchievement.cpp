#include "achievements/TieredSpeedAchievement.h"

#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

bool TieredSpeedAchievement::RequirementsMet() const {
  const auto record = ActiveGameSave();
  if (!record) return false;
  // In double: 30 minutes is 1800 s exactly, and 1799.9 (stored as a float) stays below it.
  const double limit = static_cast<double>(timeInMinutes) * 60.0;
  if (!(static_cast<double>(OrFresh(record->storyState).currentTotalPlayTimeInSeconds) < limit)) return false;
  UnlockLowerTiers();
  return true;
}

}  // namespace Velmora::Achievements
