// Unlocking: saved statuses matched by id in any letter case, banners only for new unlocks, one save
// once nothing is pending, and the platform report with its answers, failures and silence.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/storage/AtomicFile.h"
#include "src/achievements/AchievementsFixture.h"
#include "support/TempFolder.h"

namespace {

using namespace Velmora;
using namespace Velmora::Achievements;

// Sends unlock commands over the bus and checks what the handler leaves behind: entries in the
// active save record, banner commands, the service's save count and log lines. With a local
// service an unlock completes inside the command. With a signed-in external service it stays among
// the active achievements until the platform answers or 30 seconds pass, and the save waits until
// none is left there. A second fixture repeats the local case on real files, where a save can be
// counted as a write.
class AchievementHandlerTest : public Testing::AchievementsFixture {
 protected:
  // A platform that takes reports and is signed in; answers are held until the test gives them.
  std::shared_ptr<Testing::HeldReports> UsePlatform() {
    // Both flags are needed: with either one false the handler unlocks without sending a report,
    // as PlatformReportConditions shows.
    service->external = true;
    service->authenticated = true;
    auto reports = std::make_shared<Testing::HeldReports>();
    Host::NativeAchievements::Install(reports);
    return reports;
  }
};

TEST_F(AchievementHandlerTest, LocalServiceUnlocksEachAtOnceWithABannerAndASave) {
  auto first = Make("first");
  auto second = Make("second");
  Unlock({first, second});
  EXPECT_EQ(StatusOf(first), AchievementStatus::Unlocked);
  EXPECT_EQ(StatusOf(second), AchievementStatus::Unlocked);
  EXPECT_EQ(banners, (std::vector<std::string>{"first", "second"}));
  // The first achievement is finished before the second begins, so nothing is pending after either
  // and both trigger a save. Two platform reports in flight together end in a single save instead.
  EXPECT_EQ(service->saves, 2) << "one save after each achievement";
  EXPECT_TRUE(handler->activeAchievements().empty());
}

// The same on the real local-file service: each save is one atomic write of the slot file.
class AchievementHandlerOnLocalFiles : public Testing::WorldFixture {};

TEST_F(AchievementHandlerOnLocalFiles, EachUnlockWritesTheSlotFile) {
  Testing::TempFolder folder;
  int writes = 0;
  // The hook serves as a counter here: an atomic write passes CreateTemp once, so counting that
  // step for slot 0 counts its saves. Returning false lets the write go on; the file is read back
  // below.
  Host::AtomicFile::SetFailureHook([&](Host::AtomicStep step, const std::string& path) {
    if (step == Host::AtomicStep::CreateTemp && path.ends_with("saves/0.txt")) ++writes;
    return false;
  });
  auto* manager = world->CreateObject("Persistence")->AddComponent<PersistentStateManager>();
  manager->Configure({folder.path()});
  manager->Initialize(GameServiceId::DEV, [](bool, GameServiceId) {});
  auto* handler = world->CreateObject("Achievements")->AddComponent<AchievementHandler>();
  Frame();
  std::vector<std::string> banners;
  GrandCentralDispatch::RegisterCommand<INotifyAchievementUnlocked, AchievementPtr>(
      [&](AchievementPtr a) { banners.push_back(a->id); });

  auto first = std::make_shared<Achievement>();
  first->id = "first";
  auto second = std::make_shared<Achievement>();
  second->id = "second";
  // The bool asks for banners; with false the unlock is saved silently, as
  // SilentUnlockAndSingleCommand checks.
  GrandCentralDispatch::Command<IUnlockAchievements, AchievementList, bool>({first, second}, true);
  EXPECT_EQ(handler->GetAchievementStatus(first), AchievementStatus::Unlocked);
  EXPECT_EQ(handler->GetAchievementStatus(second), AchievementStatus::Unlocked);
  EXPECT_EQ(banners, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(writes, 2);
  const std::string saved = Testing::TempFolder::ReadFile(folder / "saves/0.txt");
  // The file holds the state of the last write, so finding the second achievement shows that its
  // own save came after its status was set. Unlocked is stored as the number 2.
  EXPECT_NE(saved.find("{\"achievementId\":\"second\",\"status\":2}"), std::string::npos) << saved;
}

TEST_F(AchievementHandlerTest, AlreadyUnlockedGetsNoBannerButIsSaved) {
  auto done = Make("done");
  States().push_back({"done", AchievementStatus::Unlocked});
  Unlock({done});
  EXPECT_TRUE(banners.empty());
  // A save follows even though the status did not change; only the banner depends on the unlock
  // being new.
  EXPECT_EQ(service->saves, 1);
  EXPECT_EQ(States().size(), 1u);
}

TEST_F(AchievementHandlerTest, SavedIdsMatchInAnyLetterCase) {
  auto mixed = Make("Tolvenn.Quick_Learner");
  // Differs from the achievement's id in letter case alone. An exact comparison would report
  // Hidden, show a banner and add a second entry for the same achievement.
  States().push_back({"TOLVENN.quick_learner", AchievementStatus::Unlocked});
  EXPECT_EQ(StatusOf(mixed), AchievementStatus::Unlocked);
  Unlock({mixed});
  EXPECT_TRUE(banners.empty()) << "the entry in another case is this achievement's entry";
  EXPECT_EQ(States().size(), 1u);
  // The whole id has to match; a shared beginning is not enough.
  EXPECT_FALSE(AchievementHandler::SameId("quick", "quicker"));
}

TEST_F(AchievementHandlerTest, NeverUnlockedIsHiddenAndAddsNoEntry) {
  EXPECT_EQ(StatusOf(Make("never")), AchievementStatus::Hidden);
  EXPECT_EQ(StatusOf(nullptr), AchievementStatus::Hidden);
  // Asking for a status is read-only: neither the unknown id nor null leaves an entry in the
  // record.
  EXPECT_TRUE(States().empty());
}

TEST_F(AchievementHandlerTest, SilentUnlockAndSingleCommand) {
  auto quiet = Make("quiet");
  GrandCentralDispatch::Command<IUnlockAchievements, AchievementPtr, bool>(quiet, false);
  EXPECT_EQ(StatusOf(quiet), AchievementStatus::Unlocked);
  EXPECT_TRUE(banners.empty());
  EXPECT_EQ(service->saves, 1);
}

TEST_F(AchievementHandlerTest, PlatformReportWaitsForTheAnswerAndSavesOnceAtTheEnd) {
  auto reports = UsePlatform();
  auto first = Make("first");
  auto second = Make("second");
  Unlock({first, second});
  ASSERT_EQ(reports->reports.size(), 2u);
  EXPECT_EQ(reports->reports[0].id, "first");
  EXPECT_EQ(reports->reports[0].percent, 100.0);
  EXPECT_EQ(StatusOf(first), AchievementStatus::Hidden) << "waiting for the platform";
  // Frames alone settle nothing; both stay active until an answer or the time limit.
  Frames(3);
  EXPECT_EQ(handler->activeAchievements().size(), 2u);

  // Answers may come out of order: index 1 is the second report sent. The result is logged at
  // once, and a frame is stepped before the unlock is checked.
  reports->Answer(1, false, "offline");
  EXPECT_TRUE(Host::Log::Contains("Achievement second was updated unsuccessfully. Error: offline"));
  Frame();
  EXPECT_EQ(StatusOf(second), AchievementStatus::Unlocked) << "a failed report still unlocks";
  EXPECT_EQ(banners, (std::vector<std::string>{"second"}));
  // Saving now would be too early, since the save is held back until no achievement is active; the
  // answer for the first one releases a single save for both.
  EXPECT_EQ(service->saves, 0) << "first is still pending";

  reports->Answer(0, true);
  EXPECT_TRUE(Host::Log::Contains("Achievement first was updated successfully."));
  Frame();
  EXPECT_EQ(StatusOf(first), AchievementStatus::Unlocked);
  EXPECT_EQ(service->saves, 1);
}

TEST_F(AchievementHandlerTest, PlatformThatAlreadyHoldsItIsNotAskedAgain) {
  auto reports = UsePlatform();
  // The platform already lists the id, so the handler skips the report and, with no answer to wait
  // for, unlocks and saves within the command.
  service->unlockedOnPlatform = {"held"};
  auto held = Make("held");
  Unlock({held});
  EXPECT_TRUE(reports->reports.empty());
  EXPECT_TRUE(Host::Log::Contains("Achievement is already unlocked in game service: held."));
  EXPECT_EQ(StatusOf(held), AchievementStatus::Unlocked);
  EXPECT_EQ(service->saves, 1);
}

TEST_F(AchievementHandlerTest, PlatformReportConditions) {
  struct Case {
    bool external, authenticated;
    std::size_t reports;
  };
  const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
  for (const auto& c : cases) {
    // A new recorder per case starts its count at zero, so the first row's report cannot be
    // counted again in the later rows.
    auto reports = UsePlatform();
    service->external = c.external;
    service->authenticated = c.authenticated;
    Unlock({Make("x")});
    EXPECT_EQ(reports->reports.size(), c.reports) << "external " << c.external << ", signed in " << c.authenticated;
  }
}

TEST_F(AchievementHandlerTest, UnansweredReportTimesOutAsFailedAndLaterUnlocksAreSaved) {
  auto reports = UsePlatform();
  auto silent = Make("silent");
  Unlock({silent});
  // 29 steps of one second stay inside the 30-second limit; two more make 31 and pass it. The
  // report then counts as failed, which still unlocks and saves.
  world->StepFrames(29, 1.0f);
  EXPECT_EQ(StatusOf(silent), AchievementStatus::Hidden);
  world->StepFrames(2, 1.0f);
  EXPECT_TRUE(Host::Log::Contains("Achievement silent was updated unsuccessfully. Error: no answer within 30 seconds"));
  EXPECT_EQ(StatusOf(silent), AchievementStatus::Unlocked);
  EXPECT_EQ(service->saves, 1);

  // Empties the log so that the check below sees just what the late answer writes.
  Host::Log::ClearCaptured();
  reports->Answer(0, true);
  EXPECT_FALSE(Host::Log::Contains("Achievement silent was updated successfully.")) << "a late answer is ignored";

  // The local service finishes the next unlock at once. The count can reach 2 only if the
  // timed-out achievement has left the active list, because a pending one would hold the save
  // back.
  service->external = false;
  Unlock({Make("later")});
  EXPECT_EQ(service->saves, 2) << "nothing stays pending";
}

TEST_F(AchievementHandlerTest, NoBuildPlatformAnswersAtOnceAsFailed) {
  service->external = true;
  service->authenticated = true;
  auto lone = Make("lone");
  // No platform is installed in this test, so the failure arrives during the command and no frame
  // is needed before the status is Unlocked.
  Unlock({lone});
  EXPECT_TRUE(Host::Log::Contains(
      "Achievement lone was updated unsuccessfully. Error: No platform achievement service in this build."));
  EXPECT_EQ(StatusOf(lone), AchievementStatus::Unlocked);
}

TEST_F(AchievementHandlerTest, WithoutSaveRecordTheBannerStillShows) {
  // With a null record there is nowhere to store the status; the banner must not depend on it.
  manager->SlotGameSaves[SlotId{0}] = nullptr;
  Unlock({Make("orphan")});
  EXPECT_EQ(banners, (std::vector<std::string>{"orphan"}));
  EXPECT_TRUE(Host::Log::Contains("No active save record: the unlock of achievement orphan is not saved."));
}

TEST_F(AchievementHandlerTest, DestroyedHandlerLeavesTheBus) {
  world->DestroyImmediate(handler->gameObject());
  EXPECT_FALSE((GrandCentralDispatch::IsRequestRegistered<IAchievement, AchievementPtr, AchievementStatus>()));
  // With the handler gone the command finds no receiver and the record stays untouched.
  // Destruction has to deregister it, or the bus would call into a dead object.
  Unlock({Make("gone")});
  EXPECT_TRUE(States().empty());
}

}  // namespace
