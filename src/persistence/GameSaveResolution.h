// The answer of a resolver: which copy won, with both copies and any merged record.
#pragma once

#include <memory>

#include "persistence/GameSave.h"
#include "persistence/GameSaveComparisonResult.h"

namespace Velmora {

struct GameSaveResolution {
  GameSaveComparisonResult comparisonResult = GameSaveComparisonResult::Equal;
  std::shared_ptr<GameSave> localSave;
  std::shared_ptr<GameSave> serverSave;
  std::shared_ptr<GameSave> mergedSave;  // only with Merged
};

}  // namespace Velmora
