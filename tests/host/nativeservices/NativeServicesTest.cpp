// The simulated native-services layer: answers at the start of a later frame, sign-in changes, the
// cloud store's copies and events, achievements per player, file names from player ids.
#include <gtest/gtest.h>

#include <optional>

#include "host/nativeservices/NativeEvents.h"
#include "host/nativeservices/NativeFileName.h"
#include "host/nativeservices/NativeServices.h"
#include "host/objects/Component.h"
#include "host/resources/Resources.h"
#include "host/storage/AtomicFile.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Host;

// Calls back in its Update, to see what a frame's game code sees.
class UpdateProbe : public Component {
 public:
  // Empty until a test assigns it, and calling an empty std::function throws, hence the check in
  // Update.
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// Keeps device and server files in two folders below one temporary folder. Calling Configure again
// acts as a restart: what was in memory is replaced, what was written to the folders is found
// again.
class NativeServicesTest : public Testing::WorldFixture {
 protected:
  // The common starting point; tests change single fields of the copy before they configure with
  // it.
  NativeServicesSettings Settings() const {
    NativeServicesSettings s;
    s.gameServicesAvailable = true;
    s.localUserId = "A";
    s.deviceFolder = folder / "device";
    s.serverFolder = folder / "server";
    return s;
  }
  void Configure(const NativeServicesSettings& s) { NativeServices::Configure(s); }
  void Configure() { Configure(Settings()); }
  // Initialises the cloud store and waits for its answer.
  void InitializeCloud() {
    NativeServices::CloudStore().Initialize();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(world->StepUntil([] { return NativeServices::CloudStore().IsInitialized(); }, 10));
  }

  // One delivery of changedExternally. The tests below pin the reasons: 0 for another device's
  // value, 1 for the first download, 2 for a write over the quota, 3 for a switched account.
  struct Change {
    int reason;
    std::vector<std::string> keys;
    std::int64_t frame;
  };
  // Attaches to the store in place at the time of the call, so it comes after Configure, and
  // before InitializeCloud where the first download has to be heard.
  void ListenToChanges() {
    NativeServices::CloudStore().changedExternally.AddListener(Delegate<void(int, std::vector<std::string>)>(
        [this](int reason, std::vector<std::string> keys) {
          changes.push_back({reason, std::move(keys), world->time().frameCount});
        }));
  }

  Testing::TempFolder folder;
  std::vector<Change> changes;
};

TEST_F(NativeServicesTest, AnswersComeAtTheStartOfALaterFrameNeverInsideTheCall) {
  auto s = Settings();
  // Asked before frame 1, the first answer comes in frame 3; the second request is made inside
  // that answer and takes three more, so frame 6.
  s.authenticationFrames = 3;
  Configure(s);
  std::vector<std::int64_t> answeredAt;
  NativeServices::GameServices().Authenticate([&](bool success, const std::string&) {
    EXPECT_TRUE(success);
    answeredAt.push_back(world->time().frameCount);
    // Asking again from inside an answer is answered later, not within this one.
    if (answeredAt.size() == 1) NativeServices::GameServices().Authenticate([&](bool, const std::string&) {
      answeredAt.push_back(world->time().frameCount);
    });
  });
  EXPECT_TRUE(answeredAt.empty()) << "answered inside the call";
  std::int64_t firstUpdateThatSawIt = -1;
  // The probe notes the first Update that finds an answer. Frame 3 shows that answers are
  // delivered ahead of Update; delivered after it, they would be seen in frame 4.
  world->CreateObject("Probe")->AddComponent<UpdateProbe>()->onUpdate = [&] {
    if (firstUpdateThatSawIt < 0 && !answeredAt.empty()) firstUpdateThatSawIt = world->time().frameCount;
  };
  EXPECT_FALSE(NativeServices::GameServices().LocalUser().isAuthenticated);
  Frames(6);
  EXPECT_EQ(answeredAt, (std::vector<std::int64_t>{3, 6}));
  EXPECT_EQ(firstUpdateThatSawIt, 3) << "delivered before the frame's Update";
  EXPECT_EQ(NativeServices::GameServices().LocalUser().identifier, "A");

  // Posted work of a replaced platform never runs.
  bool ran = false;
  // Due one frame later, but Configure replaces the platform first; two frames then pass, more
  // than the post would have needed.
  NativeEvents::Post(1, [&] { ran = true; });
  Configure();
  Frames(2);
  EXPECT_FALSE(ran);
}

TEST_F(NativeServicesTest, SignInOutcomes) {
  struct Case {
    const char* name;
    bool available;
    bool succeeds;
    bool expectedSuccess;
    const char* expectedError;
  };
  const Case cases[] = {
      {"signs in", true, true, true, ""},
      {"declines", true, false, false, "The player declined to sign in."},
      {"no services", false, true, false, "Game services are not available on this device."},
  };
  for (const auto& c : cases) {
    auto s = Settings();
    s.gameServicesAvailable = c.available;
    s.authenticationSucceeds = c.succeeds;
    Configure(s);
    // The optional tells "never answered" apart from an answer of false, which two of the cases
    // expect.
    std::optional<std::pair<bool, std::string>> answer;
    NativeServices::GameServices().Authenticate([&](bool ok, const std::string& error) { answer = {ok, error}; });
    Frames(3);
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->first, c.expectedSuccess) << c.name;
    EXPECT_EQ(answer->second, c.expectedError) << c.name;
    // The user's state has to agree with the answer, so a refused sign-in leaves nobody
    // authenticated.
    EXPECT_EQ(NativeServices::GameServices().LocalUser().isAuthenticated, c.expectedSuccess) << c.name;
  }
}

// Authenticate is called once; its completion is kept and called again for each later change of
// user or failure.
TEST_F(NativeServicesTest, LaterSignInChangesCallTheKeptCompletionAgain) {
  Configure();
  std::vector<std::string> heard;
  NativeServices::GameServices().Authenticate([&](bool ok, const std::string& error) {
    heard.push_back(ok ? NativeServices::GameServices().LocalUser().identifier : "failed: " + error);
  });
  Frames(2);
  // Due in two frames: the list still holds only "A" after the first and gains "B" with the
  // second.
  NativeServices::GameServices().ReauthenticateAs("B", 2);
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"A"})) << "not before its frame";
  Frame();
  NativeServices::GameServices().FailAuthentication("Signed out.");
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "failed: Signed out."}));
  EXPECT_FALSE(NativeServices::GameServices().LocalUser().isAuthenticated);
}

TEST_F(NativeServicesTest, FileNamesFromPlayerIdsStayInsideTheirFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"player-1", "u-player-1.json"}, {"G:1234_x", "u-G%3A1234_x.json"}, {"../../etc", "u-%2E%2E%2F%2E%2E%2Fetc.json"},
      {"", "u-.json"},                 {".", "u-%2E.json"},              {"\xC3\x9C", "u-%C3%9C.json"},
  };
  // Letters, digits, '-' and '_' stay; any other byte in these cases becomes % and two hex digits,
  // so ':' gives %3A and the two bytes of a UTF-8 letter give %C3%9C. Dots and slashes are encoded
  // too, so an id cannot form a path, and the "u-" in front gives even an empty id a usable name.
  for (const auto& [id, expected] : cases) EXPECT_EQ(NativeFileName::Encode(id), expected) << "id " << id;

  // A hostile id writes its achievements inside the server's folder.
  auto s = Settings();
  s.localUserId = "../../escape";
  Configure(s);
  NativeServices::GameServices().Authenticate([](bool, const std::string&) {});
  Frames(2);
  bool reported = false;
  NativeServices::GameServices().ReportAchievementProgress("velmora.first_steps", 100, [&](bool ok, const std::string&) {
    reported = ok;
  });
  Frame();
  EXPECT_TRUE(reported);
  EXPECT_EQ(folder.Names("server/achievements"), (std::vector<std::string>{"u-%2E%2E%2F%2E%2E%2Fescape.json"}));
  // A file written outside the server folder would show up here as a second name. The device
  // folder is absent because this test does not use the cloud store.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"server"}));
}

TEST_F(NativeServicesTest, AchievementsAreKeptPerPlayerAndReportsCanFailOrGoUnanswered) {
  Configure();
  auto& services = NativeServices::GameServices();
  services.Authenticate([](bool, const std::string&) {});
  Frames(2);
  std::vector<std::string> answers;
  // Sends one report and runs one frame, so its answer is in the list before the next report goes
  // out. The id is captured as a pointer, which is fine for the literals passed here.
  auto report = [&](const char* id, double percent) {
    services.ReportAchievementProgress(id, percent, [&answers, id](bool ok, const std::string& error) {
      answers.push_back(std::string(id) + (ok ? " ok" : " failed: " + error));
    });
    Frame();
  };
  report("velmora.first_steps", 100);
  report("velmora.no_hints", 40);
  report("velmora.no_hints", 20);  // progress never goes back
  // The chosen answer stays in force until it is set again, so it covers the reports that follow.
  services.SetReportAnswer(NativeReportAnswer::Fail);
  report("velmora.story_complete", 100);
  services.SetReportAnswer(NativeReportAnswer::NoAnswer);
  report("velmora.story_complete", 100);
  // Gives the unanswered report time to answer after all; the list still has to end at four
  // entries.
  Frames(3);
  EXPECT_EQ(answers, (std::vector<std::string>{"velmora.first_steps ok", "velmora.no_hints ok", "velmora.no_hints ok",
                                               "velmora.story_complete failed: The achievement service could not be reached."}));

  std::optional<std::vector<NativeAchievement>> loaded;
  services.LoadAchievements([&](const auto& achievements, const std::string&) { loaded = achievements; });
  Frame();
  ASSERT_TRUE(loaded);
  // Five reports leave two records: no_hints was reported twice, and neither the failed nor the
  // unanswered story_complete was stored.
  ASSERT_EQ(loaded->size(), 2u);
  EXPECT_EQ((*loaded)[0].identifier, "velmora.first_steps");
  EXPECT_TRUE((*loaded)[0].completed);
  // Reports of 40 and then 20 keep the higher value, although the lower one was answered with ok.
  EXPECT_EQ((*loaded)[1].percentComplete, 40);
  EXPECT_FALSE((*loaded)[1].completed);

  // Another player on the same device starts with nothing, and A's progress survives a restart.
  services.ReauthenticateAs("B");
  Frame();
  services.LoadAchievements([&](const auto& achievements, const std::string&) { loaded = achievements; });
  Frame();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->empty());
  Configure();
  // Read by player id straight after the restart, without signing A in again.
  EXPECT_EQ(NativeServices::GameServices().StoredAchievements("A").size(), 2u);
}

TEST_F(NativeServicesTest, AuthoredAchievementDescriptionsLoad) {
  Configure();
  std::optional<std::vector<NativeAchievementDescription>> loaded;
  NativeServices::GameServices().LoadAchievementDescriptions([&](const auto& d, const std::string&) { loaded = d; });
  Frame();
  ASSERT_TRUE(loaded) << "the authored file " << NativeServices::Settings().achievementsAsset;
  EXPECT_FALSE(loaded->empty());
  // Authored data has to give each achievement an identifier and a title.
  for (const auto& d : *loaded) {
    EXPECT_FALSE(d.identifier.empty());
    EXPECT_FALSE(d.title.empty()) << d.identifier;
  }
  EXPECT_EQ(Log::CountAtLeast(LogLevel::Error), 0u);
}

// A title that is no text threw out of the event delivering the list; the one description is skipped.
TEST_F(NativeServicesTest, AchievementDescriptionWithAWrongTitleIsSkippedNamingItsPlace) {
  auto settings = Settings();
  settings.achievementsAsset = "Platform/WrongTitle";
  Configure(settings);
  std::optional<std::vector<NativeAchievementDescription>> loaded;
  NativeServices::GameServices().LoadAchievementDescriptions([&](const auto& d, const std::string&) { loaded = d; });
  Frame();
  ASSERT_TRUE(loaded);
  // The entry at index 0 survives; only the one at index 1 is left out, so one wrong entry does
  // not cost the whole list.
  ASSERT_EQ(loaded->size(), 1u);
  EXPECT_EQ(loaded->front().identifier, "first");
  // Counted and not just searched for, so a message logged twice fails as well.
  EXPECT_EQ(Log::Count("Native services: Platform/WrongTitle: achievements[1]: title: type must be string, but is "
                       "number; it is skipped."),
            1u);
}

TEST_F(NativeServicesTest, CloudStoreKeepsAServerCopyAndAReplicaAndHearsOtherDevices) {
  Configure();
  auto& cloud = NativeServices::CloudStore();
  EXPECT_EQ(cloud.SetString("k", "before"), NativeCloudWrite::NotInitialized) << "nothing is stored before the store is initialised";
  std::vector<bool> initialized;
  // Added before the store is initialised, since the event is raised while InitializeCloud steps
  // its frames.
  cloud.initialized.AddListener(Delegate<void(bool)>([&](bool ok) { initialized.push_back(ok); }));
  ListenToChanges();
  InitializeCloud();
  EXPECT_EQ(initialized, (std::vector<bool>{true}));

  ASSERT_EQ(NativeCloudWrite::Stored, cloud.SetString("GameSave_A", "one"));
  EXPECT_EQ(cloud.GetString("GameSave_A"), "one");
  // No frame has run since the write: it reaches this device's replica and the server's copy
  // within the call.
  EXPECT_EQ(cloud.ServerValue("GameSave_A"), "one");
  // One file per account on each side, named after the account with the same encoding as player
  // ids.
  EXPECT_EQ(folder.Names("device/cloud"), (std::vector<std::string>{"u-cloud-account.json"}));
  EXPECT_EQ(folder.Names("server/cloud"), (std::vector<std::string>{"u-cloud-account.json"}));

  // Changes the server's copy at once, but this device hears of it only two frames later; until
  // then the two copies differ.
  cloud.WriteAsAnotherDevice("GameSave_A", "two", 2);
  EXPECT_EQ(cloud.GetString("GameSave_A"), "one") << "this device has not heard of it yet";
  EXPECT_EQ(cloud.ServerValue("GameSave_A"), "two");
  const auto frame = world->time().frameCount;
  Frames(2);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].reason, 0);
  EXPECT_EQ(changes[0].keys, (std::vector<std::string>{"GameSave_A"}));
  EXPECT_EQ(changes[0].frame, frame + 2);
  EXPECT_EQ(cloud.GetString("GameSave_A"), "two");

  cloud.Remove("GameSave_A");
  // GetString gives an empty optional for a missing key, which differs from a stored empty text.
  EXPECT_FALSE(cloud.GetString("GameSave_A"));
  EXPECT_FALSE(cloud.ServerValue("GameSave_A"));
}

TEST_F(NativeServicesTest, CloudStoreSynchronisesAndReportsFailures) {
  Configure();
  auto& cloud = NativeServices::CloudStore();
  InitializeCloud();
  ListenToChanges();
  std::vector<bool> synced;
  cloud.synchronized.AddListener(Delegate<void(bool)>([&](bool ok) { synced.push_back(ok); }));
  cloud.WriteAsAnotherDevice("k", "v", 100);  // pushed late: the synchronisation gets it first
  cloud.Synchronize();
  Frame();
  cloud.SetSynchronizationFails(true);
  cloud.Synchronize();
  Frame();
  EXPECT_EQ(synced, (std::vector<bool>{true, false}));
  // One change for two synchronisations: the first brought the value in, the failed one reports
  // false and changes nothing.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].reason, 0);
  EXPECT_EQ(cloud.GetString("k"), "v");
}

TEST_F(NativeServicesTest, FirstStartOnANewDeviceDownloadsWithAnInitialSync) {
  Configure();
  InitializeCloud();
  ASSERT_EQ(NativeServices::CloudStore().SetString("GameSave_A", "from the first device"), NativeCloudWrite::Stored);
  // A second device: its own replicas, the same server.
  auto s = Settings();
  // Only the device folder differs, so the new store starts without a replica and has to fetch its
  // values from the server.
  s.deviceFolder = folder / "device-2";
  Configure(s);
  ListenToChanges();
  std::int64_t initializedAt = -1;
  NativeServices::CloudStore().initialized.AddListener(
      Delegate<void(bool)>([&](bool) { initializedAt = world->time().frameCount; }));
  InitializeCloud();
  ASSERT_EQ(changes.size(), 1u);
  // A first download is told apart from an ordinary change by another device, which carries reason
  // 0.
  EXPECT_EQ(changes[0].reason, 1);
  EXPECT_EQ(changes[0].frame, initializedAt) << "the download arrives in the frame of the initialisation";
  EXPECT_EQ(NativeServices::CloudStore().GetString("GameSave_A"), "from the first device");
}

TEST_F(NativeServicesTest, QuotaRefusesAWriteAndAccountsKeepTheirOwnValues) {
  auto s = Settings();
  // "small" takes 5 characters and fits; 40 characters are over the limit whatever else is
  // counted.
  s.cloudQuotaBytes = 32;
  Configure(s);
  auto& cloud = NativeServices::CloudStore();
  InitializeCloud();
  ListenToChanges();
  ASSERT_EQ(NativeCloudWrite::Stored, cloud.SetString("k", "small"));
  EXPECT_EQ(cloud.SetString("k", std::string(40, 'x')), NativeCloudWrite::QuotaExceeded);
  EXPECT_EQ(cloud.GetString("k"), "small") << "a refused write changes nothing";
  EXPECT_EQ(cloud.ServerValue("k"), "small");
  Frame();
  // The refusal is reported twice: at once by the return value, and a frame later through the
  // event.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].reason, 2);

  cloud.SwitchAccount("other account");
  Frame();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].reason, 3);
  EXPECT_EQ(cloud.account(), "other account");
  EXPECT_FALSE(cloud.GetString("k")) << "another account holds its own values";
  ASSERT_EQ(NativeCloudWrite::Stored, cloud.SetString("k", "theirs"));
  // Switching back shows that "theirs" was written to the other account only and did not replace
  // "small".
  cloud.SwitchAccount("cloud-account");
  Frame();
  EXPECT_EQ(cloud.GetString("k"), "small");
}

TEST_F(NativeServicesTest, BrokenReplicaIsMovedAsideNotOverwritten) {
  Configure();
  // Has to be in place before the store is initialised, because that is when the replica is read.
  Testing::TempFolder::WriteFile(folder / "device/cloud/u-cloud-account.json", "{broken");
  InitializeCloud();
  EXPECT_TRUE(Log::Contains("Native services: " + (folder / "device/cloud/u-cloud-account.json") + " is not a JSON object."));
  const auto names = folder.Names("device/cloud");
  // The moved file and a fresh replica under the usual name; the suffix after "corrupt-" varies,
  // so only the start of the name is compared.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].rfind("u-cloud-account.json.corrupt-", 0), 0u) << names[1];
  Log::ClearCaptured();
}

TEST_F(NativeServicesTest, ReviewPromptIsLoggedAndCounted) {
  Configure();
  NativeServices::Rating().ShowReviewPromptNow();
  NativeServices::Rating().ShowReviewPromptNow();
  EXPECT_EQ(NativeServices::Rating().promptsShown(), 2);
  EXPECT_TRUE(Log::Contains("Native services: store review prompt shown (2)."));
}

}  // namespace
