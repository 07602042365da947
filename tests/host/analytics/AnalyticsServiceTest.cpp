// The analytics stand-in: JSON lines on disk, refused and failed events, the capture service's injection.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/analytics/LocalFileAnalytics.h"

namespace {

using Host::AnalyticsResult;
namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class LocalFileAnalyticsTest : public ::testing::Test {
 protected:
  // The folder name joins the process id and the test's name, so tests running at once in separate
  // processes do not share files. The folder is only named here, not made, so a test that needs it
  // to exist must create it.
  LocalFileAnalyticsTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / ("velmora-analytics-" + std::to_string(::getpid()) + "-" + info->name());
    // Clears what a run that broke off may have left under the same name; old lines would
    // otherwise be appended to and break the exact comparison.
    fs::remove_all(root);
  }
  ~LocalFileAnalyticsTest() override { fs::remove_all(root); }

  // Reads the file as it stands on disk, without line ends. A file that cannot be opened gives an
  // empty list, not an error.
  static std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path root;
};

TEST_F(LocalFileAnalyticsTest, AppendsOneJsonLinePerEventInTheGivenFolder) {
  const fs::path folder = root / "data";  // not there yet: made on the first event
  {
    // The inner scope destroys this service before the next one is made, so its lines must survive
    // it on disk.
    Host::LocalFileAnalytics service(folder);
    EXPECT_EQ(service.LevelStart("Puzzle 3-1", {{"buildVersion", std::string("1.2")}}), AnalyticsResult::Ok);
    // The parameters go in with numNodes first, but the expected line has dialogueID first: keys
    // are written in sorted order.
    EXPECT_EQ(service.CustomEvent("DialogueEnded", {{"numNodes", 4}, {"dialogueID", std::string("Pre 3-1")}}),
              AnalyticsResult::Ok);
  }
  // A second service on the same folder appends rather than overwrites.
  Host::LocalFileAnalytics again(folder);
  // The float must come out as 0.1, not as the longer digits of its double value.
  EXPECT_EQ(again.LevelComplete("Intro", {{"duration", 0.1f}}), AnalyticsResult::Ok);
  EXPECT_EQ(again.FilePath(), folder / "analytics.jsonl");

  const auto lines = Lines(folder / "analytics.jsonl");
  const std::vector<std::string> expected = {
      R"({"event":"level_start","name":"Puzzle 3-1","parameters":{"buildVersion":"1.2"}})",
      R"({"event":"custom","name":"DialogueEnded","parameters":{"dialogueID":"Pre 3-1","numNodes":4}})",
      R"({"event":"level_complete","name":"Intro","parameters":{"duration":0.1}})",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(LocalFileAnalyticsTest, RefusesBadEventsAndReportsUnwritableFolders) {
  // The folder exists beforehand, so the missing file below can only come from the refusal.
  fs::create_directories(root);
  Host::LocalFileAnalytics service(root);
  EXPECT_EQ(service.CustomEvent("", {}), AnalyticsResult::InvalidData);
  // An empty parameter key refuses the whole event, just like an empty event name.
  EXPECT_EQ(service.ScreenVisit("MainMenu", {{"", 1}}), AnalyticsResult::InvalidData);
  EXPECT_FALSE(fs::exists(root / "analytics.jsonl")) << "a refused event writes nothing";

  // The folder's place is taken by a plain file, so nothing can be written there.
  std::ofstream(root / "blocked") << "x";
  Host::LocalFileAnalytics blocked(root / "blocked");
  EXPECT_EQ(blocked.CutsceneStart("Opening", {}), AnalyticsResult::WriteFailed);
  // No folder can be made below a plain file, so this covers failing to create the folder.
  Host::LocalFileAnalytics nested(root / "blocked" / "below");
  EXPECT_EQ(nested.CutsceneSkip("Opening", {}), AnalyticsResult::WriteFailed);
}

TEST(CaptureAnalytics, KeepsAcceptedEventsAndAnswersInjectedFailures) {
  Host::CaptureAnalytics capture;
  capture.FailNext(AnalyticsResult::WriteFailed, 2);
  EXPECT_EQ(capture.CustomEvent("A", {}), AnalyticsResult::WriteFailed);
  EXPECT_EQ(capture.CustomEvent("B", {}), AnalyticsResult::WriteFailed);
  EXPECT_EQ(capture.CustomEvent("C", {}), AnalyticsResult::Ok);
  capture.FailAll(AnalyticsResult::NotInitialized);
  EXPECT_EQ(capture.ScreenVisit("D", {}), AnalyticsResult::NotInitialized);
  // Ok as the standing answer ends the injected failure.
  capture.FailAll(AnalyticsResult::Ok);
  EXPECT_EQ(capture.LevelStart("E", {{"n", 1}}), AnalyticsResult::Ok);
  EXPECT_EQ(capture.CustomEvent("", {}), AnalyticsResult::InvalidData);

  ASSERT_EQ(capture.Events().size(), 2u);
  EXPECT_EQ(capture.Events()[0].name, "C");
  EXPECT_EQ(capture.Events()[1].kind, Host::AnalyticsEventKind::LevelStart);
  EXPECT_EQ(capture.Events()[1].Text("n"), "1");
  // Failed and refused calls count as attempts too: A, B, C, D, E and the nameless one make 6,
  // while just C and E are kept.
  EXPECT_EQ(capture.Attempts(), 6);
}

// Needs a process in which no service is installed yet when the test starts.
TEST(Analytics, AnswersNotInitializedUntilAServiceIsInstalled) {
  EXPECT_EQ(Host::Analytics::Service().CustomEvent("A", {}), AnalyticsResult::NotInitialized);
  auto capture = std::make_shared<Host::CaptureAnalytics>();
  Host::Analytics::Install(capture);
  EXPECT_EQ(Host::Analytics::Service().CustomEvent("A", {}), AnalyticsResult::Ok);
  EXPECT_EQ(capture->Events().size(), 1u);
}

}  // namespace
