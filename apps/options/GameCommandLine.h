// The game's one command line: every option the executable takes, parsed in one place, handed to
// the window front end and the stand-alone board launcher as plain values.
//
//   GameCommandLine line;
//   if (auto code = line.Parse(argc, argv, std::cout, std::cerr)) return *code;  // help, version, error
//
// --help and --version print and end the run with 0; an unknown option, an option missing its
// value, a bad value or options that need another (--touches without --board) print one error line
// and end it with 2, before anything of the game starts.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/StandalonePuzzleLauncher.h"
#include "host/window/WindowOptions.h"

namespace Velmora::Apps {

class GameCommandLine {
 public:
  static constexpr int UsageError = 2;

  bool headless = false;
  bool developer = false;  // the developer menu instead of the main menu
  bool demo = false;  // the demonstration menu instead of the main menu
  float timeScale = 1;     // every clock of the game runs this many times faster
  bool autoplay = false;   // the story played from the main menu to the end credits
  float autoplayStallSeconds = 120;  // real seconds without story progress that end an autoplay
  int autoplayLoops = 1;   // plays of the story in one run (a soak)
  // The tutorial's second part marked one mound every this many seconds of wall time; 0: all at once.
  float autoplayMarkSeconds = 0;
  // Test-only, for the autoplay crash trial's control run; hidden from --help (see Parse).
  bool crashTrialInPlaceSaves = false;
  Logic::Iso::Puzzle::StandalonePuzzleLauncher::Options board;
  Host::WindowOptions window;

  // The board names --board accepts; asked only when --board is given.
  std::function<std::vector<std::string>()> boardNames;

  // nullopt: go on and start the game. Otherwise the exit code of a run that ends here.
  std::optional<int> Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
  // The help text, as --help prints it.
  static std::string HelpText();
};

}  // namespace Velmora::Apps
