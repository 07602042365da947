// The game's entry point: options, the data folder, the world, then the game's own start-up.
#include <string_view>

#include "board/drawing/BoardArt.h"
#include "game/GameBoot.h"
#include "game/StandalonePuzzleLauncher.h"
#include "story/StoryLauncher.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/LocalFileAnalytics.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/storage/DataFolder.h"
#include "host/storage/InstanceLock.h"
#include "host/window/Window.h"

int main(int argc, char** argv) {
  // Nothing reads the log back in a normal run; keeping every line would only grow memory.
  Host::Log::SetCapture(false);

  bool headless = false;
  Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::Options board;
  Host::WindowOptions window;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::ParseOption(argc, argv, i, board)) {
      headless = board.headless;
    } else if (window.TakeOption(argc, argv, i)) {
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

  // Boot into the first engine, then play on in the window while one is open.
  Host::World world;
  if (!headless && !Host::WindowOptions::DisplayPresent()) {
    Host::Log::Info("No display found; running headless.");
    headless = true;
  }
  // Headless runs draw only for a screenshot, into an offscreen window.
  const bool drawing = !headless || !window.screenshotPath.empty();
  // --board NAME [--touches FILE]: a stand-alone board puzzle, played by the script when one is given.
  if (!board.board.empty() && (!board.touches.empty() || !drawing))
    return Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::Run(world, board);
  // --story NAME [--touches FILE]: the storyline from that element (resumed when the save stands there).
  if (!board.story.empty() && (!board.touches.empty() || !drawing))
    return Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::Run(
        world, board, {board.story, [&] { return Velmora::Story::StoryLauncher::StartStory(board.story); },
                       [] { return Velmora::Story::StoryLauncher::StoryRunning(); }});
  if (!Velmora::GameBoot::RunUntilFirstEngineStarted(world, 30.0f)) return 1;
  if (!board.board.empty() && !Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher::StartBoard(board.board)) return 1;
  if (!board.story.empty() && !Velmora::Story::StoryLauncher::StartStory(board.story)) return 1;
  if (drawing) {
    window.offscreen = headless;
    // A headless run draws only for its screenshot and stays silent.
    window.mute = window.mute || headless;
    Velmora::Logic::Iso::BoardArt::InstallFor(world);
    if (!Host::Window::Open(window)) return 1;
    while (Host::Window::RunFrame(world, 1.0f / 60.0f)) {
    }
    Host::Window::Close();
  }
  return 0;
}
