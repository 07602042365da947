// Starts a stand-alone board puzzle from the command line: boots the game, switches to the board
// engine with the named puzzle asset ("Puzzles/NAME"), and, given a touch script, plays it and leaves;
// headless, it prints the log of the run.
//
//   velmora --board "Moving Day" --touches run.json --headless
//
// The same run can start something else than a board (a storyline element, `--story NAME`): the
// caller hands over how to start it and how to tell that it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  // What a run starts: its name for the log, the start (false: it could not), the running test, and
  // whether a script must leave the board solved for the run to succeed.
  struct Target {
    std::string name;
    std::function<bool()> start;
    std::function<bool()> running;
    bool scriptMustSolve = true;
  };
  // A script may run this many frames at most (an hour at 60 frames a second), so a stray frame
  // number cannot keep a run going for ever.
  static constexpr std::int64_t MaxScriptFrames = 60 * 60 * 60;

  // Boots, starts the puzzle and plays the script. Exit code: with a script, 0 when the board ends
  // solved and 1 when it does not; without one, 0 once the puzzle started. 1 whenever the game did
  // not boot, the puzzle is unknown, or the script is missing, unreadable, not JSON or has a fault.
  static int Run(Host::World& world, const Options& options);
  // The same for another target than the named board.
  static int Run(Host::World& world, const Options& options, const Target& target);
  // Switches the running game to the board engine for the puzzle; false (logged, with the names
  // there are) for an unknown name.
  static bool StartBoard(const std::string& name);
  // Whether the current engine is the stand-alone board and has finished starting.
  static bool BoardRunning();
  // The names of the puzzles in every asset folder ("Puzzles/NAME.json"), sorted, each once.
  static std::vector<std::string> BoardNames();
};

}  // namespace Velmora::Logic::Iso::Puzzle
