/*
 * Picks the winner between a local and a server save by comparing one measure at a time, going on
 * to the next only on a tie. Resolve casts both copies to the game's record, has Compare rank them
 * when both casts succeed, and passes the result to the callback before it returns. The story
 * measure comes from a handler on GrandCentralDispatch, so the outcome depends on whether one is
 * registered at that moment.
 */
#include "persistence/TolvennsPuzzleGameSaveResolver.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "persistence/PersistenceKeys.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora {

namespace {

bool HasStoryPositions() {
  return GrandCentralDispatch::IsRequestRegistered<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>();
}

int StoryPosition(const TolvennsPuzzleGameSave& save) {
  // The request's signature takes a non-const pointer, hence the const_cast; a handler must not
  // change the save it is given.
  return GrandCentralDispatch::Request<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>(
      const_cast<TolvennsPuzzleGameSave*>(&save));
}

template <class T>
GameSaveComparisonResult Larger(const T& local, const T& server) {
  if (local > server) return GameSaveComparisonResult::Local;
  if (server > local) return GameSaveComparisonResult::Server;
  return GameSaveComparisonResult::Equal;
}

}  // namespace

GameSaveComparisonResult TolvennsPuzzleGameSaveResolver::Compare(const TolvennsPuzzleGameSave& local,
                                                                 const TolvennsPuzzleGameSave& server) {
  // More playthroughs win outright: 2 local against 1 on the server gives Local, even if the
  // server copy is newer.
  auto result = Larger(local.crossStoryState->numPlaythroughs, server.crossStoryState->numPlaythroughs);
  if (result != GameSaveComparisonResult::Equal) return result;
  if (HasStoryPositions()) {
    result = Larger(StoryPosition(local), StoryPosition(server));
    if (result != GameSaveComparisonResult::Equal) return result;
  } else {
    Host::Log::Warning("No storyline answers story positions; the copies are compared by their time stamps.");
  }
  return Larger(local.Ticks(), server.Ticks());
}

void TolvennsPuzzleGameSaveResolver::Resolve(std::shared_ptr<GameSave> localSave, std::shared_ptr<GameSave> serverSave,
                                             const std::function<void(const GameSaveResolution&)>& onResolved) {
  // Starts as Equal, which stands when neither copy is the game's record, two nulls included.
  GameSaveResolution resolution{GameSaveComparisonResult::Equal, localSave, serverSave, nullptr};
  const auto local = localSave ? localSave->As<TolvennsPuzzleGameSave>() : nullptr;
  const auto server = serverSave ? serverSave->As<TolvennsPuzzleGameSave>() : nullptr;
  if (local && server) {
    resolution.comparisonResult = Compare(*local, *server);
  } else if (local || server) {
    // Only one copy is the game's record: that one wins.
    resolution.comparisonResult = local ? GameSaveComparisonResult::Local : GameSaveComparisonResult::Server;
  }
  if (onResolved) onResolved(resolution);
}

}  // namespace Velmora
