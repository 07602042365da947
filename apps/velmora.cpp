// The game's entry point: options, the data folder, the world, then the game's own start-up.
#include <iostream>

#include "board/drawing/BoardArt.h"
#include "game/Autoplay.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "game/StandalonePuzzleLauncher.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/LocalFileAnalytics.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/storage/DataFolder.h"
#include "host/storage/FileSafety.h"
#include "host/storage/InstanceLock.h"
#include "host/window/TrueTypeMetrics.h"
#include "host/window/Window.h"
#include "options/GameCommandLine.h"
#include "services/TaggedModel.h"
#include "story/StoryLauncher.h"

namespace {
using Launcher = Velmora::Logic::Iso::Puzzle::StandalonePuzzleLauncher;
}

int main(int argc, char** argv) {
  Velmora::Apps::GameCommandLine options;
  options.boardNames = &Launcher::BoardNames;
  if (auto code = options.Parse(argc, argv, std::cout, std::cerr)) return *code;
  if (options.developer) Velmora::GameManager::ForceDeveloperMode(true);
  if (options.demo) Velmora::GameManager::ForceDemoMenu(true);

  // Nothing reads the log back in a normal run; keeping every line would only grow memory.
  Host::Log::SetCapture(false);
  // One running game per data folder, so two copies can never overwrite each other's saves. The lock
  // error has already been logged in plain words; this copy just leaves. A folder nothing can write
  // to needs no lock: the game plays there without saving, and the save pipeline says so once.
  const std::string dataFolder = Host::DataFolder::Resolve();
  Host::InstanceLock instanceLock;
  const bool locked = instanceLock.TryAcquire(dataFolder);
  if (!locked && !instanceLock.IsFolderReadOnly()) return 1;
  Host::DataFolder::Use(dataFolder);
  if (locked) {
    // A kill in the middle of a save leaves its temporary file behind; with the lock held none is ours.
    Host::FileSafety::RemoveStaleTemporaries(instanceLock, dataFolder);
    Host::FileSafety::RemoveStaleTemporaries(instanceLock, dataFolder + "/" + Velmora::TaggedModel::Folder);
  } else {
    Host::DataFolder::MarkReadOnly(instanceLock.error());
  }
  // Analytics events stay on this machine, as JSON lines in the data folder.
  Host::Analytics::Install(std::make_shared<Host::LocalFileAnalytics>(dataFolder));

  // Texts are laid out with the font's own measures, headless too, so both lay a label out alike.
  Host::TrueTypeMetrics::Install();
  Host::World world;
  world.SetClockSpeed(options.timeScale);
  bool headless = options.headless;
  // Said here, once the options are known to start a game: --help, --version and a refused option end
  // before this and never mention the display.
  if (!headless && !Host::WindowOptions::DisplayPresent()) {
    std::cout << "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set); running headless." << std::endl;
    headless = true;
    // As if --headless was given: a board or story run prints its log.
    options.board.headless = true;
  }
  // Headless runs draw only for a screenshot, into an offscreen window.
  const bool drawing = !headless || !options.window.screenshotPath.empty();
  const auto& board = options.board;
  // --board NAME [--touches FILE]: a stand-alone board puzzle, played by the script when one is given.
  if (!board.board.empty() && (!board.touches.empty() || !drawing)) return Launcher::Run(world, board);
  // --story NAME [--touches FILE]: the storyline from that element (resumed when the save stands there).
  if (!board.story.empty() && (!board.touches.empty() || !drawing))
    return Launcher::Run(world, board,
                         {board.story, [&] { return Velmora::Story::StoryLauncher::StartStory(board.story); },
                          [] { return Velmora::Story::StoryLauncher::StoryRunning(); }, false});
  const Velmora::Autoplay::Options autoplayOptions{options.autoplayStallSeconds, options.autoplayLoops, false};
  // --autoplay: the story from the main menu to the end credits.
  if (options.autoplay && !drawing) return Velmora::Autoplay::RunHeadless(world, autoplayOptions);
  if (!Velmora::GameBoot::RunUntilFirstEngineStarted(world, 30.0f)) return 1;
  if (!board.board.empty() && !Launcher::StartBoard(board.board)) return 1;
  if (!board.story.empty() && !Velmora::Story::StoryLauncher::StartStory(board.story)) return 1;
  const auto autoplay = options.autoplay ? Velmora::Autoplay::Install(world, autoplayOptions) : nullptr;
  if (!drawing) {
    std::cout << "The game booted headless and has nothing more to do: try --board NAME to play a board, "
                 "or --help.\n";
    return 0;
  }
  Host::WindowOptions window = options.window;
  window.offscreen = headless;
  // A headless run draws only for its screenshot and stays silent.
  window.mute = window.mute || headless;
  Velmora::Logic::Iso::BoardArt::InstallFor(world);
  if (!Host::Window::Open(window)) return 1;
  while (Host::Window::RunFrame(world, 1.0f / 60.0f)) {
  }
  const bool screenshotMissing = !window.screenshotPath.empty() && !Host::Window::ScreenshotSaved();
  Host::Window::Close();
  if (autoplay) return autoplay->Finish();
  return screenshotMissing ? 1 : 0;
}
