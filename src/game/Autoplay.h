// Plays the story from the main menu to the end credits like a patient player, for CI and the
// reliability tools: New Game (or Continue, at the first menu of a run whose save has a story), every
// conversation tapped on (the first answer where answers are offered), cutscenes let play, each
// puzzle solved through its engine's AutoSolve once it is being worked on and no conversation runs
// (or the line waits for the board), the win screen closed, the end-game slideshow tapped through.
//
//   velmora --autoplay --headless --time-scale 8     # exit 0 at the end credits
//
// Lines it logs (stable; tools read them):
//   "Autoplay: engine NAME started"                  each engine that became current and started
//   "Autoplay: story element ID (P)"                 the storyline's position moved (P: comparable position)
//   "Autoplay: save loaded, progress T.P.F.M"        the save the run found, once the first engine runs
//   "Autoplay: save confirmed, progress T.P.F.M"     each save the game service took without an error
//   "Autoplay: solving ID"                           an AutoSolve asked of the puzzle engine
//   "Autoplay: loop N ended, resident memory K kB, game time T s"   the end of each play of the story
//   "Autoplay: the end (end credits)" / "Autoplay: the end (storyline finished)"
//   "Autoplay: stalled ..."                          no story progress for the stall time (an error)
// Progress T.P.F.M: playthroughs, story position (chapter << 8 | element), the puzzle's flow state and
// its counted moves; a later save never compares lower.
//
// Story progress is a new engine, a new story element, a solved puzzle or a new conversation line.
// Without any for `stallSeconds` of real (wall) time the run ends as stalled. Every error line the
// log sees during the run is kept and printed at the end; any makes the run fail.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/Component.h"
#include "services/SlotId.h"

namespace Host {
class World;
struct LogLine;
}  // namespace Host

namespace Velmora {

class IEngine;

class Autoplay : public Host::Component {
 public:
  enum class Outcome { Running, Finished, Stalled };
  static constexpr int ExitStalled = 3;
  static constexpr int ExitErrors = 1;

  struct Options {
    float stallSeconds = 120;  // of real time
    int loops = 1;             // plays of the story; each after the first starts a New Game
    // Every log line to stdout as it comes (the headless run).
    bool printLog = false;
  };

  // What a run came to; it outlives the component (a quitting world destroys it).
  struct Report {
    Outcome outcome = Outcome::Running;
    std::vector<std::string> errors;  // the first ones, "[frame] text"
    std::size_t errorCount = 0;
    int loopsDone = 0;
    // Prints the error lines (through print; empty: stdout) and gives the exit code: 0 at the end,
    // ExitErrors when error lines were logged or the run did not end, ExitStalled on a stall.
    int Finish(const std::function<void(const std::string&)>& print = {}) const;
  };

  // Boots the game headless and plays until the end, a stall or the world quits, then finishes the
  // report. ExitErrors too when the game did not boot. Every log line goes to stdout as it comes
  // ("[frame] text").
  static int RunHeadless(Host::World& world, const Options& options);
  // Adds the autoplay to a running world (on an object kept across loads); the world is asked to
  // quit when the autoplay ends.
  static std::shared_ptr<const Report> Install(Host::World& world, const Options& options);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void WatchLog();
  void WatchProgress();
  void Act();
  void ActOnMainMenu();
  bool ActOnDialogue();
  bool ActOnPuzzle();
  bool PressWinScreenClose();
  bool TapSlideshow();
  void MarkProgress();
  void EndLoop(const char* how);
  void Stall();
  void OnLogLine(const Host::LogLine& line);
  void OnPuzzleSolved();
  void OnEndCredits();
  void OnWorkingPhaseReady();
  void OnGameSaveWritten(SlotId slot);
  bool Patient(double& since, double seconds) const;
  double Now() const;
  // The game time of the previous look (Update): whatever this look notices happened after it.
  double NoticedAt() const;
  std::string DescribeState() const;
  std::string ProgressText() const;

  Options options_;
  std::shared_ptr<Report> report_ = std::make_shared<Report>();
  std::chrono::steady_clock::time_point lastProgress_;
  std::weak_ptr<IEngine> engine_;
  bool engineReported_ = false;
  bool saveLoadedReported_ = false;
  int storyChapter_ = -2, storyElement_ = -2;
  const void* line_ = nullptr;
  double lineShownAt_ = 0, lastTap_ = 0, menuSeenAt_ = -1, workingSince_ = -1;
  double previousLook_ = -1;
  bool menuActed_ = false, firstMenu_ = true, storyPlayed_ = false, creditsSeen_ = false;
  std::string solvedPuzzle_;  // the element an AutoSolve was asked for; empty: none yet
  int solveTries_ = 0;
  bool workingReady_ = false, sawDialogueBeforeWorking_ = false;
  bool listening_ = false;
};

}  // namespace Velmora
