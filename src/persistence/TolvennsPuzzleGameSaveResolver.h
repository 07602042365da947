// Decides which of two copies of the game's save wins: more playthroughs, then further in the story,
// then the later save. It never merges.
#pragma once

#include "persistence/IGameSaveResolver.h"

namespace Velmora {

class TolvennsPuzzleGameSave;

class TolvennsPuzzleGameSaveResolver : public IGameSaveResolver {
 public:
  void Resolve(std::shared_ptr<GameSave> localSave, std::shared_ptr<GameSave> serverSave,
               const std::function<void(const GameSaveResolution&)>& onResolved) override;

  static GameSaveComparisonResult Compare(const TolvennsPuzzleGameSave& local, const TolvennsPuzzleGameSave& server);
};

}  // namespace Velmora
