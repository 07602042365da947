// The current player's name on the bus.
#include <gtest/gtest.h>

#include "framework/GrandCentralDispatch.h"
#include "persistence/PersistenceKeys.h"
#include "persistence/PlayerPersistence.h"

namespace {

using Velmora::GrandCentralDispatch;
using Velmora::ICurrentPlayer;

// Checks that the player name is served over the dispatcher between Init and Release: a request
// first gives an empty name, a command replaces it for later requests, and Release takes the
// request handler away.
TEST(PlayerPersistence, ServesAndSetsTheCurrentPlayerUntilReleased) {
  Velmora::PlayerPersistence persistence;
  persistence.Init();
  EXPECT_EQ((GrandCentralDispatch::Request<ICurrentPlayer, std::string>()), "");
  GrandCentralDispatch::Command<ICurrentPlayer, std::string>("Ayla");
  EXPECT_EQ((GrandCentralDispatch::Request<ICurrentPlayer, std::string>()), "Ayla");
  persistence.Release();
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<ICurrentPlayer, std::string>()));
}

}  // namespace
