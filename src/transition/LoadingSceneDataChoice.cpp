/*
 * Settles which record applies in two steps whose order matters: overrides first, then the travel
 * setting.
 */
#include "transition/LoadingSceneDataChoice.h"

namespace Velmora::Transition {

std::shared_ptr<const LoadingSceneData> LoadingSceneDataChoice::Choose(
    std::shared_ptr<const LoadingSceneData> record,
    const std::vector<std::shared_ptr<const OverrideLoadingSceneData>>& overrides, bool useTravelLoadingScene) {
  for (const auto& candidate : overrides)
    if (candidate && candidate->OverrideRequirementsMet()) {
      record = candidate;
      break;
    }
  // Tests the record that won, so a travel record already replaced by an override of another type
  // does not lead to null.
  if (record && record->TransitionType() == "travel" && !useTravelLoadingScene) return nullptr;
  return record;
}

}  // namespace Velmora::Transition
