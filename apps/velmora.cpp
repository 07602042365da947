// The game's entry point: options, the data folder, the world, then the game's own start-up.
#include <string_view>

#include "board/play/StandalonePuzzleLauncher.h"
#include "framework/GameBoot.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/LocalFileAnalytics.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/storage/DataFolder.h"
#include "host/storage/InstanceLock.h"

int main(int argc, char** argv) {
  // Nothing reads the log back in a normal run; keeping every line would only grow memory.
  Host::Log::SetCapture(false);

  bool headless = false;
  Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::Options board;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::ParseOption(argc, argv, i, board)) {
      headless = board.headless;
    } else {
      // Unknown options are not fatal, so a launcher passing newer flags still starts the game.
      Host::Log::WarningFormat("Ignoring unknown option: {0}", arg);
    }
  }
  // One running game per data folder, so two copies can never overwrite each other's saves. The lock
  // error has already been logged in plain words; this copy just leaves.
  const std::string dataFolder = Host::DataFolder::Resolve();
  Host::InstanceLock instanceLock;
  if (!instanceLock.TryAcquire(dataFolder)) return 1;
  Host::DataFolder::Use(dataFolder);
  // Analytics events stay on this machine, as JSON lines in the data folder.
  Host::Analytics::Install(std::make_shared<Host::LocalFileAnalytics>(dataFolder));

  // Until the window front end exists every run is headless: boot into the first engine and leave.
  (void)headless;
  Host::World world;
  // --board NAME [--touches FILE]: a stand-alone board puzzle, played by the script when one is given.
  if (!board.board.empty()) return Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::Run(world, board);
  return Velmora::GameBoot::RunUntilFirstEngineStarted(world, 30.0f) ? 0 : 1;
}
