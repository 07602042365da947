/*
 * Passes only at a session count of exactly 1 in the active save; having no save fails without a
 * log line.
 */
#include "achievements/SingleSessionAchievement.h"

#include "host/core/Log.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

bool SingleSessionAchievement::RequirementsMet() const {
  const auto record = ActiveGameSave();
  if (!record) return false;
  const int sessions = OrFresh(record->storyState).numberOfPlaySessions;
  if (sessions == 1) return true;
  // Any other count, 0 included, is logged as the reason for refusal.
  Host::Log::InfoFormat("Number of sessions == {0}", sessions);
  return false;
}

}  // namespace Velmora::Achievements
