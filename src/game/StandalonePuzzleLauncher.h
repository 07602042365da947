// Starts a stand-alone board puzzle from the command line: boots the game, switches to the board
// engine with the named puzzle asset ("Puzzles/NAME"), and, given a touch script, plays it and leaves;
// headless, it prints the log of the run.
//
//   velmora --board "Moving Day" --touches run.json --headless
//
// The same run can start something else than a board (a storyline element, `--story NAME`): the
// caller hands over how to start it and how to tell that it runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Host {
class World;
}

namespace Velmora::Logic::Iso::Puzzle {

class StandalonePuzzleLauncher {
 public:
  struct Options {
    std::string board;    // puzzle asset name; empty: no stand-alone puzzle
    std::string touches;  // touch script file (JSON, see Host::ScriptedTouchSource); empty: none
    std::string story;    // storyline element id to start instead of a board; empty: none
    bool headless = false;
  };
  // What a run starts: its name for the log, the start (false: it could not) and the running test.
  struct Target {
    std::string name;
    std::function<bool()> start;
    std::function<bool()> running;
  };

  // Reads one option at argv[i] (and its value at argv[i + 1]); false when it is none of ours. A
  // missing value is logged and leaves the option unset.
  static bool ParseOption(int argc, char** argv, int& i, Options& options);
  // Boots, starts the puzzle and plays the script. Exit code: 0 when the puzzle ran, 1 when the game
  // did not boot, the puzzle is unknown, or the script could not be read.
  static int Run(Host::World& world, const Options& options);
  // The same for another target than the named board.
  static int Run(Host::World& world, const Options& options, const Target& target);
  // Switches the running game to the board engine for the puzzle; false (logged) for an unknown name.
  static bool StartBoard(const std::string& name);
  // Whether the current engine is the stand-alone board and has finished starting.
  static bool BoardRunning();
};

}  // namespace Velmora::Logic::Iso::Puzzle
