// Analytics: each heard game event becomes the expected analytics event, always with the build version.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsKeys.h"
#include "analytics/AnalyticsManager.h"
#include "board/BoardKeys.h"
#include "framework/Cutscene.h"
#include "dialogue/DialogueStats.h"
#include "framework/GrandCentralDispatch.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/application/Application.h"
#include "host/core/Log.h"
#include "persistence/PuzzleStats.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using GCD = GrandCentralDispatch;
using Dialogue::DialogueStats;
using Puzzle::PuzzleDialogueType;
using Puzzle::PuzzleStoryElement;
namespace Board = Logic::Iso::Puzzle;

// Works for any story type with a nameId. Events carry raw pointers, so the caller must keep the
// returned value in a variable while it broadcasts.
template <class T>
T Element(const std::string& nameId) {
  T element;
  element.nameId = nameId;
  return element;
}

// Stands in for the puzzle engine's answer to the current-puzzle request.
struct CurrentPuzzleProvider {
  // Borrowed; null would mean that no puzzle is current.
  PuzzleStoryElement* puzzle = nullptr;
  PuzzleStoryElement* Current() { return puzzle; }
};

class AnalyticsManagerTest : public Testing::WorldFixture {
 protected:
  // The version is fixed so that the expected JSON can be written out literally, and the capture
  // is installed before the manager is first asked for.
  AnalyticsManagerTest() {
    Host::Application::SetVersion("2.4.1");
    Host::Analytics::Install(capture);
    manager = AnalyticsManager::Instance();
    Frame();  // the manager starts listening when it starts
  }

  // The JSON lines of everything captured, then cleared.
  std::vector<std::string> Sent() {
    // Clearing after the read makes each call return just what was sent since the last one.
    std::vector<std::string> lines;
    for (const auto& event : capture->Events()) lines.push_back(event.ToJsonLine());
    capture->Clear();
    return lines;
  }

  // Member initialisers run before the constructor body, so the capture exists when it is
  // installed. The fixture shares its ownership and can still read it after another backend is
  // installed.
  std::shared_ptr<Host::CaptureAnalytics> capture = std::make_shared<Host::CaptureAnalytics>();
  AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, EachHeardEventSendsItsAnalyticsEvent) {
  auto puzzle31 = Element<PuzzleStoryElement>("3-1");
  auto intro = Element<PuzzleStoryElement>("Intro");
  auto opening = Element<Cutscene::Cutscene>("Opening");
  auto chapter2 = Element<Story::StoryElement>("2-1");
  DialogueStats stats;
  // The counts within each statistics object differ from one another, so a mix-up between two
  // parameters changes the JSON. 93.5 is exact in binary and prints without rounding noise.
  stats.numNodes = 5;
  stats.numNodesSkipped = 2;
  PuzzleStats puzzleStats;
  puzzleStats.numPositionMoves = 4;
  puzzleStats.numRotations = 2;
  puzzleStats.numRemovals = 1;
  puzzleStats.durationInSec = 93.5f;
  // Lives on the stack while the bus holds its address, hence the deregistration at the end of the
  // test.
  CurrentPuzzleProvider provider{&puzzle31};
  GCD::RegisterRequest<Puzzle::ICurrentPuzzle, PuzzleStoryElement*>({&provider, &CurrentPuzzleProvider::Current});

  // One row per broadcast; the text in what names the row when a comparison fails.
  struct Case {
    const char* what;
    std::function<void()> broadcast;
    std::string expected;  // JSON line; empty = nothing sent
  };
  // The rows pin down the naming rules. An id that starts with a digit gets a word in front, so
  // "3-1" becomes "Puzzle 3-1" and "12" becomes "Hint 12", while "Intro" and "A2" pass unchanged.
  // Hints and feedback share one event name and differ in the parameter that carries their id. The
  // parameters are compared as text, so their order counts too.
  const std::vector<Case> cases = {
      {"level start, digit id", [&] { GCD::Broadcast<IFirstStartedPuzzle, PuzzleStoryElement*>(&puzzle31); },
       R"({"event":"level_start","name":"Puzzle 3-1","parameters":{"buildVersion":"2.4.1"}})"},
      {"level start, word id", [&] { GCD::Broadcast<IFirstStartedPuzzle, PuzzleStoryElement*>(&intro); },
       R"({"event":"level_start","name":"Intro","parameters":{"buildVersion":"2.4.1"}})"},
      {"level complete",
       [&] { GCD::Broadcast<ICompletedPuzzle, PuzzleStoryElement*, PuzzleStats*>(&puzzle31, &puzzleStats); },
       R"({"event":"level_complete","name":"Puzzle 3-1","parameters":{"buildVersion":"2.4.1","duration":93.5,)"
       R"("numMoves":4,"numRemoved":1,"numRotates":2}})"},
      {"hint, digit id", [&] { GCD::Broadcast<ITriggeredHint, std::string>("12"); },
       R"({"event":"custom","name":"TriggeredHint","parameters":{"buildVersion":"2.4.1","hintId":"Hint 12",)"
       R"("puzzleId":"3-1"}})"},
      {"hint, letter id", [&] { GCD::Broadcast<ITriggeredHint, std::string>("A2"); },
       R"({"event":"custom","name":"TriggeredHint","parameters":{"buildVersion":"2.4.1","hintId":"A2",)"
       R"("puzzleId":"3-1"}})"},
      {"feedback, digit id", [&] { GCD::Broadcast<ITriggeredFeedback, std::string>("7"); },
       R"({"event":"custom","name":"TriggeredHint","parameters":{"buildVersion":"2.4.1",)"
       R"("feedbackId":"Feedback 7","puzzleId":"3-1"}})"},
      {"main menu at start-up", [&] { GCD::Broadcast<IEnteredMainMenu, Story::StoryElement*>(nullptr); },
       R"({"event":"screen_visit","name":"MainMenu","parameters":{"buildVersion":"2.4.1","fromWhere":"Startup"}})"},
      {"main menu from an element", [&] { GCD::Broadcast<IEnteredMainMenu, Story::StoryElement*>(&chapter2); },
       R"({"event":"screen_visit","name":"MainMenu","parameters":{"buildVersion":"2.4.1","fromWhere":"2-1"}})"},
      {"purchased hint without target",
       [&] { GCD::Broadcast<IPurchasedHint, std::string, std::string>("Extra clue", ""); },
       R"({"event":"custom","name":"PurchasedHint","parameters":{"buildVersion":"2.4.1","hintId":"Extra clue",)"
       R"("targetId":""}})"},
      {"cutscene start", [&] { GCD::Broadcast<IBeganCutscene, Cutscene::Cutscene*>(&opening); },
       R"({"event":"cutscene_start","name":"Opening","parameters":{"buildVersion":"2.4.1"}})"},
      {"cutscene skip", [&] { GCD::Broadcast<ISkippedCutscene, Cutscene::Cutscene*>(&opening); },
       R"({"event":"cutscene_skip","name":"Opening","parameters":{"buildVersion":"2.4.1"}})"},
      {"cutscene dialogue",
       [&] { GCD::Broadcast<IEndedDialogue, Cutscene::Cutscene*, DialogueStats*>(&opening, &stats); },
       R"({"event":"custom","name":"DialogueEnded","parameters":{"buildVersion":"2.4.1","dialogueID":"Opening",)"
       R"("numNodes":5,"numNodesSkipped":2}})"},
      {"pre-puzzle dialogue",
       [&] {
         // Same key as the cutscene dialogue above but with other argument types, so it is a
         // separate signature that the manager has to register for as well. The dialogue type is
         // put before the id: "Pre 3-1".
         GCD::Broadcast<IEndedDialogue, PuzzleStoryElement*, PuzzleDialogueType, DialogueStats*>(
             &puzzle31, PuzzleDialogueType::Pre, &stats);
       },
       R"({"event":"custom","name":"DialogueEnded","parameters":{"buildVersion":"2.4.1","dialogueID":"Pre 3-1",)"
       R"("numNodes":5,"numNodesSkipped":2}})"},
      {"post-puzzle dialogue",
       [&] {
         // Differs from the row above in the type alone, so a manager that ignored it would send
         // "Pre 3-1" here and fail.
         GCD::Broadcast<IEndedDialogue, PuzzleStoryElement*, PuzzleDialogueType, DialogueStats*>(
             &puzzle31, PuzzleDialogueType::Post, &stats);
       },
       R"({"event":"custom","name":"DialogueEnded","parameters":{"buildVersion":"2.4.1","dialogueID":"Post 3-1",)"
       R"("numNodes":5,"numNodesSkipped":2}})"},
      {"piece moved", [&] { GCD::Broadcast<Board::IMovedPuzzlePiece, std::string>("Crate"); }, ""},
      {"piece rotated", [&] { GCD::Broadcast<Board::IRotatedPuzzlePiece, std::string>("Crate"); }, ""},
      {"piece removed", [&] { GCD::Broadcast<Board::IRemovedPuzzlePiece, std::string>("Crate"); }, ""},
  };
  // The rows share one manager and one capture; since Sent() empties the capture, an event cannot
  // leak into the next row.
  for (const auto& c : cases) {
    c.broadcast();
    const auto sent = Sent();
    // An empty text becomes an empty list, not a list with one empty line, so the three piece rows
    // require that nothing at all is sent.
    const std::vector<std::string> expected =
        c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
    EXPECT_EQ(sent, expected) << c.what;
  }
  // Also covers the start-up row: for the main menu a null element is a normal value meaning
  // "Startup" and must not be reported as missing.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u);
  // The provider and the puzzle it points to are locals, so the bus must let go of them before the
  // test returns.
  GCD::DeregisterRequest<Puzzle::ICurrentPuzzle, PuzzleStoryElement*>();
}

TEST_F(AnalyticsManagerTest, HintsOutsideAPuzzleAreSentWithoutAPuzzleId) {
  // No puzzle engine runs, so nothing serves the current puzzle.
  GCD::Broadcast<ITriggeredHint, std::string>("12");
  // "Tasty" starts with a letter and so goes out without the "Feedback " prefix, unlike the "7" in
  // the table above.
  GCD::Broadcast<ITriggeredFeedback, std::string>("Tasty");
  const std::vector<std::string> expected = {
      R"({"event":"custom","name":"TriggeredHint","parameters":{"buildVersion":"2.4.1","hintId":"Hint 12",)"
      R"("puzzleId":""}})",
      R"({"event":"custom","name":"TriggeredHint","parameters":{"buildVersion":"2.4.1","feedbackId":"Tasty",)"
      R"("puzzleId":""}})"};
  EXPECT_EQ(Sent(), expected);
}

TEST_F(AnalyticsManagerTest, FailedEventsAreLoggedAndReturnedThenTheGameGoesOn) {
  // Arms a failure for the next event; the later send in this test succeeds again.
  capture->FailNext(Host::AnalyticsResult::WriteFailed);
  auto puzzle = Element<PuzzleStoryElement>("3-1");
  GCD::Broadcast<IFirstStartedPuzzle, PuzzleStoryElement*>(&puzzle);
  EXPECT_TRUE(Host::Log::Contains("Analytics event Puzzle 3-1 failed with error WriteFailed."));
  EXPECT_TRUE(Sent().empty()) << "nothing is retried or queued";

  // This success also ends the run of failures. Without it the NotInitialized failure below would
  // belong to the same run and would not be logged.
  EXPECT_EQ(AnalyticsManager::SendCustomEvent("Custom"), Host::AnalyticsResult::Ok);
  ASSERT_EQ(capture->Events().size(), 1u);
  EXPECT_EQ(capture->Events()[0].Text("buildVersion"), "2.4.1") << "an event without parameters gets a map";

  // With no backend installed a send must return an error and log it, not crash.
  Host::Analytics::Install(nullptr);
  EXPECT_EQ(AnalyticsManager::SendStandardEvent(Host::AnalyticsEventKind::ScreenVisit, "MainMenu", {}),
            Host::AnalyticsResult::NotInitialized);
  EXPECT_TRUE(Host::Log::Contains("Analytics event MainMenu failed with error NotInitialized."));
}

// A full disk or a read-only data folder fails every event; the log hears of it once per run of
// failures, not once per event.
TEST_F(AnalyticsManagerTest, failing_events_are_logged_once_until_one_is_kept_again) {
  // The test compares exact numbers of captured messages, so anything logged during the setup has
  // to go first.
  Host::Log::ClearCaptured();
  capture->FailNext(Host::AnalyticsResult::WriteFailed, 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(AnalyticsManager::SendCustomEvent("Event " + std::to_string(i)), Host::AnalyticsResult::WriteFailed);
  // All five sends return the error to their caller, but just the first one, Event 0, is written
  // to the log.
  EXPECT_EQ(Host::Log::Captured().size(), 1u);
  EXPECT_TRUE(Host::Log::Contains("Analytics event Event 0 failed with error WriteFailed."));
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u) << "the game plays on; the events are not player data";

  EXPECT_EQ(AnalyticsManager::SendCustomEvent("Kept"), Host::AnalyticsResult::Ok);
  // The first success after a failure writes the recovery message and this second one adds
  // nothing: one failure plus one recovery makes two messages.
  EXPECT_EQ(AnalyticsManager::SendCustomEvent("Kept too"), Host::AnalyticsResult::Ok);
  EXPECT_TRUE(Host::Log::Contains("Analytics event Kept was kept; analytics work again."));
  EXPECT_EQ(Host::Log::Captured().size(), 2u);

  // The recovery has reset the state, so a new run is announced again by its first failure.
  // "Again" adds the third message and "Again 2" none.
  capture->FailNext(Host::AnalyticsResult::WriteFailed, 2);
  AnalyticsManager::SendCustomEvent("Again");
  AnalyticsManager::SendCustomEvent("Again 2");
  EXPECT_TRUE(Host::Log::Contains("Analytics event Again failed with error WriteFailed."));
  EXPECT_EQ(Host::Log::Captured().size(), 3u);
}

TEST_F(AnalyticsManagerTest, MissingElementsAreReportedAndNothingIsSent) {
  // Unlike the main menu, these events have no meaning without their element, so they are dropped
  // with a warning.
  GCD::Broadcast<IFirstStartedPuzzle, PuzzleStoryElement*>(nullptr);
  GCD::Broadcast<IBeganCutscene, Cutscene::Cutscene*>(nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Host::Log::Contains(
      "Velmora.IFirstStartedPuzzle arrived without its story element; no analytics event is sent."));
  // One warning for each of the two broadcasts: the second is a different event and is not
  // swallowed by the first.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 2u);

  // Missing statistics count as zero rather than dropping the event.
  auto puzzle = Element<PuzzleStoryElement>("5-2");
  // Here the element is present and just the statistics are null, so the event still goes out,
  // with its numbers at zero.
  GCD::Broadcast<ICompletedPuzzle, PuzzleStoryElement*, PuzzleStats*>(&puzzle, nullptr);
  ASSERT_EQ(capture->Events().size(), 1u);
  EXPECT_EQ(capture->Events()[0].Text("numMoves"), "0");
}

TEST_F(AnalyticsManagerTest, StopsListeningWhenTheApplicationQuits) {
  world->Quit();
  Frame();
  // A null element is valid for this event and would send a "Startup" visit if the manager were
  // still listening, so an empty capture proves that it is not.
  GCD::Broadcast<IEnteredMainMenu, Story::StoryElement*>(nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsManagerTest, DestroyedManagerLeavesTheBus) {
  // The manager pointer is dead after this. The capture stays installed, so an event sent by a
  // handler left on the bus would be seen.
  world->DestroyImmediate(manager->gameObject());
  GCD::Broadcast<IEnteredMainMenu, Story::StoryElement*>(nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
