// The game killed (SIGKILL) in the middle of a scripted story puzzle and started again: it resumes at
// the saved flow state with the saved pieces, and the rest of the puzzle then plays to the win.
// Runs the real executable as a child process, with a data folder and an asset copy (saving on) of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr auto ChildLimit = std::chrono::seconds(20);

class KillAndResume : public ::testing::TestWithParam<int> {
 protected:
  KillAndResume() {
    // The shipped assets with saving switched on and conversations off.
    fs::copy(VELMORA_ASSETS_DIR, assets / "", fs::copy_options::recursive);
    const std::string config = assets / "Config/PrequelGameConfig.json";
    json j = json::parse(std::ifstream(config));
    j["commonSettings"]["enableSaving"] = true;
    j["commonSettings"]["gameService"] = "DEV";
    // The resumed runs play without touches: conversations, which wait for taps, are switched off.
    j["puzzleConfigs"]["enableDialogues"] = false;
    std::ofstream(config) << j.dump();
  }

  // Starts the game; its output goes to a file of its own.
  pid_t Spawn(const std::vector<std::string>& args, const std::string& logName) {
    const std::string log = data / logName;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("VELMORA_ASSETS", assets.path().c_str(), 1);
      ::setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      std::freopen(log.c_str(), "w", stdout);
      std::freopen((log + ".err").c_str(), "w", stderr);
      std::vector<char*> argv{const_cast<char*>(VELMORA_GAME_EXE)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(VELMORA_GAME_EXE, argv.data());
      ::_exit(127);
    }
    return pid;
  }
  // Waits until the condition holds on the saved record, or the child ends (then it has finished its
  // script), and kills it either way. Bounded in time.
  void KillWhen(pid_t pid, const std::function<bool(const json&)>& condition) {
    const auto until = std::chrono::steady_clock::now() + ChildLimit;
    while (std::chrono::steady_clock::now() < until) {
      if (const auto record = Record(); record && condition(*record)) break;
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  // Runs to its end (killed past the limit); the exit code, or -1 when it had to be killed.
  int RunToEnd(pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + ChildLimit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
  }
  // The story puzzle record of the saved game; none while nothing (readable) is saved.
  std::optional<json> Record() const {
    std::ifstream in(data / "saves/0.txt");
    if (!in) return std::nullopt;
    const json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("storyState")) return std::nullopt;
    return j;
  }
  static json Pieces(const json& save) { return save["storyState"]["puzzleState"]["puzzleState"]["pieceStates"]; }
  static int FlowStateOf(const json& save) { return save["storyState"]["puzzleState"]["flowState"].get<int>(); }
  std::string Log(const std::string& name) const { return Testing::TempFolder::ReadFile(data / name); }
  std::string Fixture(const std::string& name) const { return std::string(VELMORA_FIXTURES_DIR) + "/Input/" + name; }

  Testing::TempFolder assets;
  Testing::TempFolder data;
};

// Kill points: 0 as soon as anything is saved, 1 at the working phase's first save, 2 after the
// first counted move.
TEST_P(KillAndResume, ResumesAtTheSavedFlowStateWithTheSavedPieces) {
  const std::vector<std::function<bool(const json&)>> points = {
      [](const json&) { return true; },
      [](const json& s) { return FlowStateOf(s) == 2; },
      [](const json& s) { return s["storyState"]["puzzleState"]["stats"]["numPositionMoves"].get<int>() >= 1; },
  };
  KillWhen(Spawn({"--headless", "--story", "Puzzle 2.1", "--touches", Fixture("ShelfCage.json")}, "first.log"),
           points[GetParam()]);
  const auto killed = Record();
  ASSERT_TRUE(killed.has_value()) << "nothing was saved before the kill";

  ASSERT_EQ(RunToEnd(Spawn({"--headless", "--story", "Puzzle 2.1"}, "second.log")), 0) << Log("second.log.err");
  const std::string second = Log("second.log");
  const int stored = FlowStateOf(*killed);
  if (stored == 2) {
    EXPECT_NE(second.find("Entering Puzzle Working From Save"), std::string::npos) << second;
  } else {
    EXPECT_NE(second.find("Entering Puzzle Working"), std::string::npos) << second;
  }
  const auto resumed = Record();
  ASSERT_TRUE(resumed.has_value());
  EXPECT_EQ(FlowStateOf(*resumed), 2);
  if (stored == 2 && !Pieces(*killed).empty()) {
    EXPECT_EQ(Pieces(*resumed), Pieces(*killed)) << "the pieces stand where they were saved";
  }

  // The rest of the script from where the save stands: the cage, unless it already stands on its
  // target (0, 2), then the crate and the win screen's Continue. The pieces start on the shelf; a tap
  // puts one in the middle (2, 2).
  const json pieces = Pieces(*resumed);
  const json cage = pieces.size() == 2 ? pieces[0] : json();
  const bool cageMoved = !cage.is_null() && cage["placed"].get<bool>() &&
                         cage["placement"]["location"]["x"].get<int>() == 0 &&
                         cage["placement"]["location"]["y"].get<int>() == 2;
  if (!cageMoved) {
    ASSERT_EQ(RunToEnd(Spawn({"--headless", "--story", "Puzzle 2.1", "--touches", Fixture("ShelfCage.json")}, "third.log")), 0);
  }
  ASSERT_EQ(RunToEnd(Spawn({"--headless", "--story", "Puzzle 2.1", "--touches", Fixture("ShelfCrate.json")}, "last.log")), 0);
  const std::string last = Log("last.log");
  EXPECT_NE(last.find("YOU WIN!!"), std::string::npos) << last;
  const auto finished = Record();
  ASSERT_TRUE(finished.has_value());
  EXPECT_NE((*finished)["storyState"]["currentStoryElement"].get<std::string>(), "Puzzle 2.1") << "the story moved on";
}

INSTANTIATE_TEST_SUITE_P(AtSeveralPoints, KillAndResume, ::testing::Values(0, 1, 2));

}  // namespace
