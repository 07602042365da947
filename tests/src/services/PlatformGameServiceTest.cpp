// The platform game service against the simulated native services: sign-in, the per-player key,
// the cloud store's events as status callbacks, failures that must not read as success.
#include <gtest/gtest.h>

#include <map>

#include "host/core/Log.h"
#include "host/nativeservices/NativeServices.h"
#include "host/resources/Resources.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/PreferenceStore.h"
#include "services/PlatformGameService.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

// Counts every callback under its own name. Comparing the whole map with an expected one therefore
// also proves that no other callback arrived, since a callback that never ran has no entry.
class CountingHandler : public IGameServiceStatusHandler {
 public:
  std::map<std::string, int> calls;
  void InitializeSuccessful() override { ++calls["InitializeSuccessful"]; }
  void InitializeUnsuccessful() override { ++calls["InitializeUnsuccessful"]; }
  void GameSaveSynchronizeSuccessful() override { ++calls["GameSaveSynchronizeSuccessful"]; }
  void GameSaveSynchronizeUnsuccessful() override { ++calls["GameSaveSynchronizeUnsuccessful"]; }
  void NewGameSaveOnServer() override { ++calls["NewGameSaveOnServer"]; }
  void InitialDataSynced() override { ++calls["InitialDataSynced"]; }
  void MemoryLimitExceeded() override { ++calls["MemoryLimitExceeded"]; }
  void AccountChanged() override { ++calls["AccountChanged"]; }
};

using Calls = std::map<std::string, int>;

class PlatformGameServiceTest : public Testing::WorldFixture {
 protected:
  // The common starting point: services available and local player A, with device and server data
  // in separate folders. Tests that need something else change their own copy before starting.
  Host::NativeServicesSettings Settings() const {
    Host::NativeServicesSettings s;
    s.gameServicesAvailable = true;
    s.localUserId = "A";
    s.deviceFolder = folder / "device";
    s.serverFolder = folder / "server";
    return s;
  }
  // Configures the native side first, because the service is built against it. Initialize returns
  // None even for starts that later fail; the real outcome reaches the handler while the frames
  // run, so checks on it belong after this call.
  void Start(const Host::NativeServicesSettings& settings, int frames = 4) {
    Host::NativeServices::Configure(settings);
    service = std::make_unique<PlatformGameService>(folder / "data");
    EXPECT_EQ(service->Initialize(&handler), GSError::None);
    Frames(frames);
  }
  void Start() { Start(Settings()); }
  // Opens its own store on the service's data folder, so a test sees what was written there and
  // not what the service reports about itself.
  std::optional<std::string> Cached(const std::string& key) const {
    return Host::PreferenceStore(folder / "data").GetString(key);
  }
  // Looks at the simulated server's copy; a key that was never sent there gives nullopt.
  std::optional<std::string> Server(const std::string& key) const {
    return Host::NativeServices::CloudStore().ServerValue(key);
  }

  // Members are destroyed in reverse order, so the service goes first, while the handler it was
  // given by address and the folder it writes to still exist. Keep this order.
  Testing::TempFolder folder;
  CountingHandler handler;
  std::unique_ptr<PlatformGameService> service;
};

// Follows the storage key through three states: a placeholder key before sign-in, then A, then B.
// Each player's save must land under that player's key only, both in the local cache and on the
// server.
TEST_F(PlatformGameServiceTest, KeyFollowsThePlayerAndAnotherPlayersSaveIsNeverTouched) {
  Host::NativeServices::Configure(Settings());
  service = std::make_unique<PlatformGameService>(folder / "data");
  service->Initialize(&handler);
  // No frame has run yet, so sign-in is still pending and the key carries 0000 in place of a
  // player id.
  EXPECT_EQ(service->CurrentUserStorageKey(), "GameSave_0000");
  EXPECT_FALSE(service->IsUserAuthenticated());
  EXPECT_EQ(service->authStatus(), PlatformGameService::AuthenticationStatus::Waiting);
  Frames(4);
  EXPECT_EQ(handler.calls, (Calls{{"InitializeSuccessful", 1}}));
  EXPECT_EQ(service->CurrentUserStorageKey(), "GameSave_A");
  EXPECT_TRUE(service->IsUserAuthenticated());
  ASSERT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("{\"a\":1}")), GSError::None);

  // Only a different player id counts as a change of account. Repeating A must not make the game
  // reload its save.
  Host::NativeServices::GameServices().ReauthenticateAs("A");
  Frame();
  EXPECT_EQ(handler.calls, (Calls{{"InitializeSuccessful", 1}})) << "the same player again changes nothing";

  Host::NativeServices::GameServices().ReauthenticateAs("B");
  Frame();
  EXPECT_EQ(handler.calls, (Calls{{"InitializeSuccessful", 1}, {"AccountChanged", 1}}));
  EXPECT_EQ(service->CurrentUserStorageKey(), "GameSave_B");
  // For a player without a save this service returns None and a null array, whereas the local
  // backends return SlotDataMissing. Callers have to check the array as well as the error code.
  // The stale bytes prove that it was really cleared.
  ByteArray bytes = MakeBytes("stale");
  EXPECT_EQ(service->LoadFromSlot(SlotId{0}, bytes), GSError::None);
  EXPECT_FALSE(bytes) << "B has no save yet";
  EXPECT_FALSE(service->GetGameSaveCachedLocally());
  ASSERT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("{\"b\":2}")), GSError::None);
  // A's two copies are checked after B has saved, which would expose a key that stayed on A or a
  // write to both.
  EXPECT_EQ(Cached("GameSave_A"), "{\"a\":1}");
  EXPECT_EQ(Server("GameSave_A"), "{\"a\":1}");
  EXPECT_EQ(Cached("GameSave_B"), "{\"b\":2}");
  EXPECT_EQ(Server("GameSave_B"), "{\"b\":2}");
}

// Each row is one way a start can go, and the whole-map comparison demands exactly one report for
// it, either success or failure.
TEST_F(PlatformGameServiceTest, StartOutcomesAreReportedExactlyOnce) {
  // Besides the expected callback, a row states how often the cloud store was initialized, how
  // often sign-in was requested, and whether the player counts as signed in at the end.
  struct Case {
    const char* name;
    bool available;
    bool authenticatedAtStart;
    bool signInSucceeds;
    bool cloudSucceeds;
    const char* expected;
    int cloudInitializations;
    int signIns;
    bool signedIn;
  };
  // The counts show the order of the start: the cloud is initialized only once a player is signed
  // in, so declining gives 0 cloud calls after 1 sign-in, and an existing sign-in gives 1 cloud
  // call after 0 requests. In the last row the start fails although the player remains signed in,
  // so the two states must be kept apart.
  const Case cases[] = {
      {"signs in", true, false, true, true, "InitializeSuccessful", 1, 1, true},
      {"already signed in", true, true, true, true, "InitializeSuccessful", 1, 0, true},
      {"declines to sign in", true, false, false, true, "InitializeUnsuccessful", 0, 1, false},
      {"no game services", false, false, true, true, "InitializeUnsuccessful", 0, 0, false},
      {"cloud fails", true, false, true, false, "InitializeUnsuccessful", 1, 1, true},
  };
  for (const auto& c : cases) {
    auto s = Settings();
    s.gameServicesAvailable = c.available;
    s.authenticatedAtStart = c.authenticatedAtStart;
    s.authenticationSucceeds = c.signInSucceeds;
    s.cloudInitializeSucceeds = c.cloudSucceeds;
    // The handler is shared by all rows, so the previous row's report has to go before the next
    // start.
    handler.calls.clear();
    // Runs more frames than the default 4, so a second, late report would still fall inside the
    // checked span.
    Start(s, 10);
    EXPECT_EQ(handler.calls, (Calls{{c.expected, 1}})) << c.name;
    // Both call counts are per row: the second row expects 1 cloud call again, not 2, which relies
    // on Configure starting them afresh.
    EXPECT_EQ(Host::NativeServices::CloudStore().initializeCalls(), c.cloudInitializations) << c.name;
    EXPECT_EQ(Host::NativeServices::GameServices().authenticateCalls(), c.signIns) << c.name;
    EXPECT_EQ(service->IsUserAuthenticated(), c.signedIn) << c.name;
    // Stops this row's service before the next Start reconfigures the native side. Start builds
    // the new service before the assignment destroys the old one, so for a moment both exist.
    service->Deinitialize();
  }
}

// Losing the sign-in after a successful start changes the authentication state but neither the
// storage key nor the start report. The player can go on saving under A.
TEST_F(PlatformGameServiceTest, SignInLostDuringPlayIsASignOutNotAFailedStart) {
  Start();
  ASSERT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("mine")), GSError::None);
  Host::NativeServices::GameServices().FailAuthentication("The session expired.");
  Frames(2);
  EXPECT_EQ(handler.calls, (Calls{{"InitializeSuccessful", 1}})) << "no second start report";
  EXPECT_FALSE(service->IsUserAuthenticated());
  EXPECT_EQ(service->CurrentUserStorageKey(), "GameSave_A") << "saves stay with the loaded player";
  // The message carries both the reason given to FailAuthentication and the player whose saves
  // remain in use.
  EXPECT_TRUE(Host::Log::Contains("[5] Signed out of the platform game service (The session expired.); saves stay with player A."));
  ASSERT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("still mine")), GSError::None);
  // A fall back to the placeholder key would have put the new save under GameSave_0000 and left
  // A's progress behind.
  EXPECT_EQ(Server("GameSave_0000"), std::nullopt);
  EXPECT_EQ(Server("GameSave_A"), "still mine");
}

// Covers three sources of callbacks, namely external change events, synchronization on focus and
// the silence after shutdown.
TEST_F(PlatformGameServiceTest, CloudEventsBecomeStatusCallbacks) {
  Start();
  // The event delivers a bare number, and each of 0 to 3 has its own callback. The row with 4
  // stands for a reason the service does not know, which must be ignored and not mapped to a
  // neighbour.
  const std::pair<int, const char*> cases[] = {
      {0, "NewGameSaveOnServer"}, {1, "InitialDataSynced"}, {2, "MemoryLimitExceeded"}, {3, "AccountChanged"}, {4, nullptr},
  };
  for (const auto& [reason, expected] : cases) {
    handler.calls.clear();
    Host::NativeServices::CloudStore().changedExternally.Invoke(reason, {"GameSave_A"});
    // A null name turns into an empty map, so the unknown reason passes only if no callback ran at
    // all.
    const Calls expectedCalls = expected ? Calls{{expected, 1}} : Calls{};
    EXPECT_EQ(handler.calls, expectedCalls) << "reason " << reason;
  }
  // Regaining focus starts a synchronization whose result is checked a frame later. The counts are
  // gathered over both attempts, so one success and one failure must each appear once.
  handler.calls.clear();
  service->ApplicationFocused();
  Frame();
  Host::NativeServices::CloudStore().SetSynchronizationFails(true);
  service->ApplicationFocused();
  Frame();
  EXPECT_EQ(handler.calls, (Calls{{"GameSaveSynchronizeSuccessful", 1}, {"GameSaveSynchronizeUnsuccessful", 1}}));

  // Stopped: nothing reaches the handler any more, and a gone service hears nothing at all.
  service->Deinitialize();
  handler.calls.clear();
  // The service object still exists here and has only been deinitialized, so this event checks
  // that stopping alone is enough to silence it.
  Host::NativeServices::CloudStore().changedExternally.Invoke(0, {});
  // Now the object itself is gone. A subscription left behind in the native services would be
  // called on a destroyed service by the sign-in that follows.
  service.reset();
  Host::NativeServices::GameServices().ReauthenticateAs("B");
  Frame();
  EXPECT_EQ(handler.calls, Calls{});
}

// With a quota of 64 bytes, the 5-byte save fits and the 100-byte one cannot. The refusal shows up
// twice: at once as the return value, and after a frame as a MemoryLimitExceeded callback.
TEST_F(PlatformGameServiceTest, FullCloudStoreReportsItsFailure) {
  auto s = Settings();
  s.cloudQuotaBytes = 64;
  Start(s);
  EXPECT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("small")), GSError::None);
  EXPECT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes(std::string(100, 'x'))), GSError::QuotaExceeded);
  EXPECT_EQ(Server("GameSave_A"), "small") << "the cloud copy was not replaced";
  Frame();
  EXPECT_EQ(handler.calls["MemoryLimitExceeded"], 1);
}

// A save writes to two places, the preference store and the cloud store's files. Each row breaks
// one of them and expects WriteFailed, so success in one place must not hide a failure in the
// other.
TEST_F(PlatformGameServiceTest, WritesThatCannotHappenAreReported) {
  Start();
  const std::pair<const char*, const char*> cases[] = {
      {"preferences.json", "the preference store"}, {"/cloud/", "the cloud store's files"}};
  for (const auto& [pathPart, name] : cases) {
    const std::string part = pathPart;
    // Fails the rename step of atomic writes, but only for paths containing the row's part, so the
    // other write still goes through. The text is captured by value because the hook is stored and
    // called later.
    Host::AtomicFile::SetFailureHook([part](Host::AtomicStep step, const std::string& path) {
      return step == Host::AtomicStep::Rename && path.find(part) != std::string::npos;
    });
    EXPECT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("lost?")), GSError::WriteFailed) << name;
    // The hook is static and would otherwise stay active for the next row and for later tests.
    Host::AtomicFile::SetFailureHook(nullptr);
  }
  Host::Log::ClearCaptured();
}

// MusicVolume is written through a separate store while the service is already running. A save
// that wrote back an older view of the file, or only its own key, would lose it.
TEST_F(PlatformGameServiceTest, SavingKeepsOtherValuesOfThePreferenceFile) {
  Start();
  ASSERT_TRUE(Host::PreferenceStore(folder / "data").SetString("MusicVolume", "0.5"));
  ASSERT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("save")), GSError::None);
  EXPECT_EQ(Cached("MusicVolume"), "0.5");
  EXPECT_EQ(Cached("GameSave_A"), "save");
}

// After erasing, the two ways to read differ: LoadFromSlot gives None with a null array, while
// GetGameSaveCachedLocally still returns the old bytes. Code that uses the cached copy must not
// take it as proof that the slot is filled.
TEST_F(PlatformGameServiceTest, EraseKeepsTheCachedCopy) {
  Start();
  ASSERT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("kept")), GSError::None);
  EXPECT_EQ(service->EraseSlot(SlotId{0}), GSError::None);
  ByteArray bytes;
  EXPECT_EQ(service->LoadFromSlot(SlotId{0}, bytes), GSError::None);
  EXPECT_FALSE(bytes);
  EXPECT_EQ(AsText(service->GetGameSaveCachedLocally()), "kept");
}

// Signs in and reports progress on the native side before the service exists, so the service has
// to learn of these achievements from the platform instead of from calls of its own.
TEST_F(PlatformGameServiceTest, AchievementsDescriptionsAndTheReviewPrompt) {
  Host::NativeServices::Configure(Settings());
  // The platform already counts one achievement as completed for A, another only in part.
  Host::NativeServices::GameServices().Authenticate([](bool, const std::string&) {});
  Frames(2);
  // One achievement is complete at 100 percent and one stands at 50. Together with story_complete,
  // which is not reported here, they cover the three cases checked below, and only the full 100
  // counts as unlocked.
  for (const auto& [id, percent] : {std::pair{"velmora.first_steps", 100.0}, std::pair{"velmora.no_hints", 50.0}})
    Host::NativeServices::GameServices().ReportAchievementProgress(id, percent, [](bool, const std::string&) {});
  Frame();
  service = std::make_unique<PlatformGameService>(folder / "data");
  service->Initialize(&handler);
  // Descriptions arrive asynchronously after the start, so an empty answer can mean "not yet" as
  // well as "unknown id"; the same id is found three frames later.
  EXPECT_FALSE(service->GetAchievementDescription("velmora.first_steps")) << "not loaded yet";
  Frames(3);
  EXPECT_TRUE(service->SupportsExternalAchievements());
  const auto description = service->GetAchievementDescription("velmora.first_steps");
  ASSERT_TRUE(description);
  EXPECT_EQ(description->title, "First Steps");
  EXPECT_FALSE(service->GetAchievementDescription("no.such.id"));
  EXPECT_TRUE(service->GetAchievement("velmora.first_steps"));
  EXPECT_FALSE(service->GetAchievement("velmora.no_hints")) << "not yet unlocked on the platform: to be reported";
  EXPECT_FALSE(service->GetAchievement("velmora.story_complete"));

  service->RateGame();
  EXPECT_EQ(Host::NativeServices::Rating().promptsShown(), 1);
}

// Desktop play saves to local files; a phone build selects the platform service in its configuration.
TEST_F(PlatformGameServiceTest, BundledConfigurationPlaysOnLocalFiles) {
  // Reads the bundled configuration itself, so changing the default backend there fails this test.
  // A missing gameService entry shows up as a mismatch with DEV.
  const auto config = Host::Resources::LoadJson("Config/GameConfig");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->at("commonSettings").value("gameService", std::string{}), "DEV");
}

}  // namespace
