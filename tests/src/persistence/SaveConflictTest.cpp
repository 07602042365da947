// Two copies of the save that disagree: the resolver's order, and the pipeline on the platform
// service when another device, another player or a replay meets the running game.
#include <gtest/gtest.h>

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/nativeservices/NativeServices.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/PreferenceStore.h"
#include "host/storage/UtcClock.h"
#include "persistence/JsonTextGameSaveSerializer.h"
#include "persistence/PersistenceKeys.h"
#include "persistence/PersistentState.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "persistence/TolvennsPuzzleGameSaveResolver.h"
#include "services/PlatformGameService.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;

// Checks how two differing copies of a save are ordered and what the running game then does with
// its slot, its stored copies and the player. The SaveResolver tests hand built records straight
// to the resolver; the SaveConflictTest ones run the whole pipeline, where Start configures the
// native services and initialises the manager, and later frames deliver cloud and sign-in events.
// Settings and the reloader must be set before Start, which passes them on. The fixture's answers,
// reloader messages and save counter collect what happened, and tests reset them where only later
// events should count.
std::shared_ptr<TolvennsPuzzleGameSave> Record(int playthroughs, const std::string& chapter, std::int64_t ticks = 0) {
  auto record = std::make_shared<TolvennsPuzzleGameSave>();
  record->Initialize();
  record->crossStoryState->numPlaythroughs = playthroughs;
  record->storyState->currentChapter = chapter;
  // The same kind flag goes into each record built here, so two stamps such as 1 and 9 differ only
  // in their ticks.
  record->utcTimeStamp = ticks | GameSave::UtcKindBit;
  return record;
}

// Goes through the game's own serializer, so a stored value can be compared with a record by plain
// string equality.
std::string Text(const GameSave& record) { return std::string(AsText(JsonTextGameSaveSerializer().Serialize(record))); }

// Story positions for the tests: the chapter id is the position itself; no chapter is -1.
int PositionOf(TolvennsPuzzleGameSave* save) {
  // Needs numeric chapter ids: std::stoi throws on a text such as "other device", which the
  // pipeline tests below use as a chapter.
  const auto& chapter = save->storyState->currentChapter;
  return chapter.empty() ? -1 : std::stoi(chapter);
}

TEST(SaveResolver, PlaythroughsThenStoryPositionThenTimeStamps) {
  GrandCentralDispatch::RegisterRequest<IComparableStoryPosition, TolvennsPuzzleGameSave*, int>(&PositionOf);
  struct Case {
    int localPlaythroughs, serverPlaythroughs;
    const char *localPosition, *serverPosition;
    std::int64_t localTicks, serverTicks;
    GameSaveComparisonResult expected;
  };
  using R = GameSaveComparisonResult;
  // A position is the chapter times 256 plus the element: 259 is 1 * 256 + 3 and 512 is 2 * 256 +
  // 0. In the first four rows the time stamps favour the losing side, so a resolver that looked at
  // them too early would fail.
  const Case cases[] = {
      {2, 1, "0", "512", 1, 9, R::Local},     // more playthroughs beat a further story
      {1, 3, "512", "0", 9, 1, R::Server},
      {1, 1, "259", "512", 9, 1, R::Server},  // chapter 1 element 3 against chapter 2 element 0
      {1, 1, "", "0", 9, 1, R::Server},       // not found in the storyline (-1)
      {1, 1, "512", "512", 9, 1, R::Local},   // the later save
      {1, 1, "512", "512", 1, 9, R::Server},
      {1, 1, "512", "512", 5, 5, R::Equal},
  };
  for (const auto& c : cases) {
    auto local = Record(c.localPlaythroughs, c.localPosition, c.localTicks);
    auto server = Record(c.serverPlaythroughs, c.serverPosition, c.serverTicks);
    // Counts the callbacks, so both a missing and a repeated answer fail. The answer has to come
    // before Resolve returns, since the checks below read it at once.
    int answers = 0;
    GameSaveResolution resolution;
    TolvennsPuzzleGameSaveResolver().Resolve(local, server, [&](const GameSaveResolution& r) {
      ++answers;
      resolution = r;
    });
    const std::string name = std::string("local ") + c.localPosition + " server " + c.serverPosition;
    EXPECT_EQ(answers, 1) << name;
    EXPECT_EQ(ToText(resolution.comparisonResult), std::string(ToText(c.expected))) << name;
    // Shared pointers compare by address: the resolver must hand back the very records it was
    // given. It picks one side, so no merged save is expected either.
    EXPECT_EQ(resolution.localSave, local) << name;
    EXPECT_EQ(resolution.serverSave, server) << name;
    EXPECT_FALSE(resolution.mergedSave) << name;
  }
}

TEST(SaveResolver, WithoutAStorylineTheTimeStampsDecide) {
  const auto result = TolvennsPuzzleGameSaveResolver::Compare(*Record(1, "0", 1), *Record(1, "512", 2));
  EXPECT_EQ(ToText(result), std::string("Server"));
  // The server copy is also further in the story (512 against 0), so the result alone would not
  // tell which rule was used. This log line shows that the stamps, 2 against 1, decided.
  EXPECT_TRUE(Host::Log::Contains("No storyline answers story positions; the copies are compared by their time stamps."));
}

// Stands in for the message box and keeps its Ok action until Confirm, so a test can look at the
// game between the message and the player's answer.
class RecordingReloader : public IGameReloader {
 public:
  void DisplayDialog(const std::string& message, const std::string& buttonLabel, Host::Action onOk) override {
    messages.push_back(message);
    labels.push_back(buttonLabel);
    waiting = std::move(onOk);
  }
  void SwitchToMainMenu() override { ++menuSwitches; }
  void Confirm() {
    // The action is taken out before it runs: a dialog opened from inside it can store its own
    // action without losing it, and a second Confirm runs nothing.
    auto ok = std::move(waiting);
    waiting = nullptr;
    if (ok) ok();
  }
  std::vector<std::string> messages;
  std::vector<std::string> labels;
  Host::Action waiting;
  int menuSwitches = 0;
};

// Counts the saves that reach the platform service and then performs them. The counter lives in
// the fixture, so the count carries on when the factory makes another service.
class CountingPlatformService : public PlatformGameService {
 public:
  CountingPlatformService(std::string folder, int* saves) : PlatformGameService(std::move(folder)), saves_(saves) {}
  GSError SaveToSlot(SlotId slotId, const ByteArray& dataBlob) override {
    // Raised before the real save, so a save that fails is counted too.
    ++*saves_;
    return PlatformGameService::SaveToSlot(slotId, dataBlob);
  }

 private:
  int* saves_;
};

class SaveConflictTest : public Testing::WorldFixture {
 protected:
  struct Answer {
    bool success;
    GameServiceId requested;
    friend bool operator==(const Answer&, const Answer&) = default;
  };

  SaveConflictTest() {
    settings.gameServicesAvailable = true;
    settings.localUserId = "A";
    settings.deviceFolder = folder / "device";
    settings.serverFolder = folder / "server";
    // Has to be bound before a manager is initialised, so that the service it gets is the counting
    // one.
    PersistentState::Bindings().gameService = [this] {
      return std::make_shared<CountingPlatformService>(DataFolder(), &saves);
    };
  }
  std::string DataFolder() const { return folder / "data"; }

  // One run of the game: the platform as the device has it now, the pipeline started as the
  // start-up does, with its fallback to local files one frame after a failed start.
  void Start(bool configurePlatform = true) {
    // Skipped by tests that have already configured the platform and put another device's copy
    // into its cloud store.
    if (configurePlatform) Host::NativeServices::Configure(settings);
    manager = world->CreateObject("Persistence")->AddComponent<PersistentStateManager>();
    manager->Configure({DataFolder()});
    manager->GameReloader = reloader;
    manager->Initialize(GameServiceId::GPS, [this](bool ok, GameServiceId id) { answers.push_back({ok, id}); });
    // A fatal assertion leaves only Start, not the test that called it; the test's own checks
    // still run after a start that never answered.
    ASSERT_TRUE(world->StepUntil([this] { return !answers.empty(); }, 20));
    if (!answers.back().success) {
      Frame();
      manager->Deinitialize();
      // No frame is stepped after this call, so tests that compare both answers right after Start
      // rely on the DEV answer arriving before Initialize returns.
      manager->Initialize(GameServiceId::DEV, [this](bool ok, GameServiceId id) { answers.push_back({ok, id}); });
    }
  }
  // Ends one run but leaves the temporary folder alone, so the next Start finds what this run
  // stored.
  void Restart() {
    manager->Deinitialize();
    world->DestroyImmediate(manager->gameObject());
    // Start waits until answers is not empty; an answer left from the last run would end that wait
    // at once. The log is cleared for a like reason: lines found later belong to the new run.
    answers.clear();
    Host::Log::ClearCaptured();
  }
  // Gives the live record, not a copy: a test that edits it changes what the next save writes.
  // Null when the slot is empty.
  std::shared_ptr<TolvennsPuzzleGameSave> Active() const {
    auto save = manager->GetActiveSlotGameSave();
    return save ? save->As<TolvennsPuzzleGameSave>() : nullptr;
  }
  // Builds the log line with the current frame number, so it must be called in the frame in which
  // the event was logged. An expectation that such a line is absent speaks for that frame only.
  std::string Line(const std::string& text) const {
    return "[" + std::to_string(world->time().frameCount) + "] Game Service GPS " + text;
  }
  // Opens the preference store anew on each call and so reads the stored value without asking the
  // manager.
  std::optional<std::string> Cached(const std::string& key) const { return Host::PreferenceStore(DataFolder()).GetString(key); }
  std::optional<std::string> Server(const std::string& key) const {
    return Host::NativeServices::CloudStore().ServerValue(key);
  }

  Testing::TempFolder folder;
  Host::NativeServicesSettings settings;
  std::shared_ptr<RecordingReloader> reloader = std::make_shared<RecordingReloader>();
  // Owned by its game object in the world, so it dangles after Restart until Start sets it again.
  PersistentStateManager* manager = nullptr;
  std::vector<Answer> answers;
  int saves = 0;
};

// The same kind of conflict ends in two ways. While the frame count still equals initialLoadFrame,
// the winning copy replaces the slot quietly; from the next frame on, the player gets a message
// and saves are refused until Ok.
TEST_F(SaveConflictTest, NewerCopyInTheStartUpFrameIsTakenSilentlyOneFrameLaterTheGameReloads) {
  Start();
  // The counts decide each step: 1 here loses to the 2 pushed while the game was closed, and that
  // 2 later loses to 3.
  Active()->crossStoryState->numPlaythroughs = 1;
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  Restart();

  // While the game was closed, another device pushed a copy with more playthroughs.
  Host::NativeServices::Configure(settings);
  Host::NativeServices::CloudStore().WriteAsAnotherDevice("GameSave_A", Text(*Record(2, "other device")));
  Start(false);
  EXPECT_EQ(answers, (std::vector<Answer>{{true, GameServiceId::GPS}}));
  EXPECT_EQ(manager->initialLoadFrame(), world->time().frameCount);
  EXPECT_TRUE(Host::Log::Contains(Line("Conflict: new game save on server.")));
  EXPECT_EQ(Active()->crossStoryState->numPlaythroughs, 2) << "the server copy is taken";
  EXPECT_TRUE(reloader->messages.empty()) << "nobody has played on the old copy yet";
  EXPECT_FALSE(manager->IsReloadPending());

  // One frame later the same kind of change sends the player back to the main menu.
  Frame();
  Host::NativeServices::CloudStore().WriteAsAnotherDevice("GameSave_A", Text(*Record(3, "other device")));
  Frame();
  EXPECT_EQ(reloader->messages,
            (std::vector<std::string>{"Newer game save data has been detected for this account. Game will reload."}));
  EXPECT_EQ(reloader->labels, (std::vector<std::string>{"Ok"}));
  // The winning copy is in the slot before the player has answered; Confirm then only has to lift
  // the refusal and go to the menu.
  EXPECT_EQ(Active()->crossStoryState->numPlaythroughs, 3);

  // Until the player confirms, the old game's saves cannot overwrite the adopted copy.
  const auto adopted = Server("GameSave_A");
  // Together with the unchanged server value, a count of zero shows that the refusal comes before
  // the platform service is called.
  saves = 0;
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::SaveRefused);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(Server("GameSave_A"), adopted);
  EXPECT_TRUE(Host::Log::Contains("[" + std::to_string(world->time().frameCount) +
                                  "] Save refused: the game is about to reload with another copy of the save."));
  EXPECT_EQ(reloader->menuSwitches, 0);

  reloader->Confirm();
  EXPECT_EQ(reloader->menuSwitches, 1);
  EXPECT_FALSE(manager->IsReloadPending());
  EXPECT_EQ(Active()->crossStoryState->numPlaythroughs, 3);
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
}

TEST_F(SaveConflictTest, AnotherPlayerSignsInTheirRecordIsLoadedBeforeAnythingIsSaved) {
  // B played on another device before.
  Host::NativeServices::Configure(settings);
  Host::NativeServices::CloudStore().WriteAsAnotherDevice("GameSave_B", Text(*Record(1, "b-chapter")));
  Start(false);
  Active()->storyState->currentChapter = "a-chapter";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  const auto textA = Server("GameSave_A");
  const auto textB = Server("GameSave_B");
  // Both must hold a value: two empty optionals compare equal, and the later checks against them
  // would prove nothing.
  ASSERT_TRUE(textA && textB);

  // Signing in again as the same player is the control case: only a different user id may count as
  // an account change.
  Host::NativeServices::GameServices().ReauthenticateAs("A");
  Frame();
  EXPECT_EQ(Host::Log::Count(Line("Conflict: account changed.")), 0u) << "the same player again";
  EXPECT_TRUE(reloader->messages.empty());

  Host::NativeServices::GameServices().ReauthenticateAs("B");
  Frame();
  EXPECT_EQ(Host::Log::Count(Line("Conflict: account changed.")), 1u);
  EXPECT_EQ(reloader->messages, (std::vector<std::string>{"A new account login has been detected. Game will reload."}));

  // A's game goes on until the player confirms; none of it may land under B's key.
  Active()->storyState->currentChapter = "a-progress";
  saves = 0;
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::SaveRefused);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(Server("GameSave_B"), textB);
  // The device's cached copy under B's key matters as much as the server's, so neither may be
  // written.
  EXPECT_FALSE(Cached("GameSave_B"));
  EXPECT_FALSE(manager->EraseSlotGameSave(SlotId{0}));
  EXPECT_EQ(Server("GameSave_B"), textB) << "nor erased";

  reloader->Confirm();
  EXPECT_EQ(reloader->menuSwitches, 1);
  // The live record held "a-progress" just before, so this chapter can only come from B's stored
  // copy.
  EXPECT_EQ(Active()->storyState->currentChapter, "b-chapter");
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  EXPECT_NE(Server("GameSave_B")->find("b-chapter"), std::string::npos);
  // Equality with the text saved earlier also shows that "a-progress" reached neither of A's
  // copies.
  EXPECT_EQ(Server("GameSave_A"), textA) << "A's copies stay as A left them";
  EXPECT_EQ(Cached("GameSave_A"), textA);
}

TEST_F(SaveConflictTest, AccountChangeInTheStartUpFrameTakesTheNewAccountsCopySilently) {
  // The device's cloud account switches exactly in the frame in which slot 0 is loaded (from the
  // device's cached copy; a new record would not count as loaded).
  Host::PreferenceStore(DataFolder()).SetString("GameSave_A", Text(*Record(1, "device copy", 1)));
  // Written before Configure into the configured server folder. The record's text is a string
  // value inside this JSON object, one per save key.
  Testing::TempFolder::WriteFile(folder / "server/cloud/u-family.json",
                                 nlohmann::json{{"GameSave_A", Text(*Record(2, "family copy"))}}.dump());
  Host::NativeServices::Configure(settings);
  // Start is not used here because it steps frames itself, and the account switch has to be set up
  // between Initialize and the first frame.
  manager = world->CreateObject("Persistence")->AddComponent<PersistentStateManager>();
  manager->Configure({DataFolder()});
  manager->GameReloader = reloader;
  manager->Initialize(GameServiceId::GPS, [this](bool ok, GameServiceId id) { answers.push_back({ok, id}); });
  // The 3 must match the frame in which slot 0 is loaded. Should the start-up take more or fewer
  // frames, the initialLoadFrame check below fails instead of the test passing for the wrong
  // reason.
  Host::NativeServices::CloudStore().SwitchAccount("family", 3);
  Frames(3);
  ASSERT_EQ(answers, (std::vector<Answer>{{true, GameServiceId::GPS}}));
  EXPECT_EQ(manager->initialLoadFrame(), 3);
  EXPECT_EQ(Host::NativeServices::CloudStore().account(), "family");
  EXPECT_EQ(Active()->storyState->currentChapter, "family copy");
  EXPECT_TRUE(reloader->messages.empty());
  EXPECT_FALSE(Host::Log::Contains(Line("Conflict: account changed.")));
}

TEST_F(SaveConflictTest, EqualCopiesChangeNothingAndALocalWinIsPushedOnce) {
  Start();
  Host::UtcClock::SetFixedNow(Host::UtcClock::UnixEpochTicks + 1000);
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  const auto saved = Server("GameSave_A");
  // The clock moves on so that a needless save would carry a new time stamp and change the stored
  // text.
  Host::UtcClock::SetFixedNow(Host::UtcClock::UnixEpochTicks + 2000);
  saves = 0;
  // Raises the event by hand with change reason 1, which is logged as the initial data sync. No
  // frame follows, so the handler has to finish inside Invoke.
  Host::NativeServices::CloudStore().changedExternally.Invoke(1, {"GameSave_A"});
  EXPECT_TRUE(Host::Log::Contains(Line("Conflict: initial data sync.")));
  EXPECT_EQ(saves, 0) << "equal copies save nothing";
  EXPECT_EQ(Server("GameSave_A"), saved);
  EXPECT_TRUE(reloader->messages.empty());

  Active()->crossStoryState->numPlaythroughs = 4;  // the device's record is ahead
  Host::NativeServices::CloudStore().changedExternally.Invoke(0, {"GameSave_A"});
  // Exactly one save: the device's copy wins and is pushed, and that push must not set off another
  // round.
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Server("GameSave_A"), Text(*Active()));
  EXPECT_TRUE(reloader->messages.empty());
}

TEST_F(SaveConflictTest, RefusedSignInFallsBackToLocalFiles) {
  settings.authenticationSucceeds = false;
  Start();
  EXPECT_EQ(answers, (std::vector<Answer>{{false, GameServiceId::GPS}, {true, GameServiceId::DEV}}));
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  // Local files are named by slot number. The two missing cache entries below show that the
  // fallback leaves the platform's preference cache alone.
  EXPECT_TRUE(Host::AtomicFile::Exists(folder / "data/saves/0.txt"));
  EXPECT_FALSE(Cached("GameSave_0000"));
  EXPECT_FALSE(Cached("GameSave_A"));
}

TEST_F(SaveConflictTest, DeviceWithoutGameServicesReportsOnceAndNeverStartsTheCloud) {
  settings.gameServicesAvailable = false;
  Start();
  // The extra frames give a repeated report the chance to show up; the count below must still be
  // one, from frame 0.
  Frames(10);
  EXPECT_EQ(Host::Log::Count("[0] Game Service GPS initialized unsuccessfully."), 1u);
  EXPECT_EQ(answers, (std::vector<Answer>{{false, GameServiceId::GPS}, {true, GameServiceId::DEV}}));
  // Without game services the start has to give up before it touches either the cloud store or the
  // sign-in.
  EXPECT_EQ(Host::NativeServices::CloudStore().initializeCalls(), 0);
  EXPECT_EQ(Host::NativeServices::GameServices().authenticateCalls(), 0);
}

TEST_F(SaveConflictTest, SignInLostDuringPlayKeepsTheGameAndItsSaves) {
  Start();
  // Kept to compare by address later: the slot must hold the same record object, not one loaded
  // again.
  const auto record = manager->GetActiveSlotGameSave();
  Host::NativeServices::GameServices().FailAuthentication("The session expired.");
  Frames(3);
  EXPECT_EQ(answers, (std::vector<Answer>{{true, GameServiceId::GPS}})) << "no fallback in the middle of play";
  EXPECT_EQ(Host::Log::Count("initialized unsuccessfully."), 0u);
  EXPECT_EQ(manager->GetActiveSlotGameSave(), record) << "the slot table stays";
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::OTR);
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  // The save still goes under A's key after the sign-in is lost; moving to another key would split
  // the progress over two records.
  EXPECT_EQ(Server("GameSave_A"), Text(*record));
  EXPECT_FALSE(Server("GameSave_0000"));
}

TEST_F(SaveConflictTest, CloudChangesDuringAReplayMeetTheRealSave) {
  Start();
  Active()->storyState->currentChapter = "real";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  manager->UseAndResetDummyGameService();
  ASSERT_TRUE(manager->IsReplayActive());
  // The replay has a record of its own in the active slot. The conflict must be settled against
  // the real save behind it, so this one has to stay in place until Confirm.
  const auto replay = manager->GetActiveSlotGameSave();

  Host::NativeServices::CloudStore().WriteAsAnotherDevice("GameSave_A", Text(*Record(3, "other device")));
  Frame();
  EXPECT_EQ(reloader->messages,
            (std::vector<std::string>{"Newer game save data has been detected for this account. Game will reload."}));
  EXPECT_EQ(manager->GetActiveSlotGameSave(), replay) << "the replay's throw-away record is not the one resolved";
  // The other device's 3 playthroughs win, so its text stays as pushed. Both calls to Record use
  // ticks 0 and therefore give equal text.
  EXPECT_EQ(Server("GameSave_A"), Text(*Record(3, "other device")));

  reloader->Confirm();
  EXPECT_FALSE(manager->IsReplayActive());
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::OTR);
  // Confirm has to end the replay as well, or the slot would still show the throw-away record.
  EXPECT_EQ(Active()->storyState->currentChapter, "other device");
  EXPECT_EQ(reloader->menuSwitches, 1);
}

TEST_F(SaveConflictTest, NonReplayModeAndFocusReachTheRealService) {
  Start();
  const auto real = manager->GetActiveSlotGameSave();
  manager->UseAndResetDummyGameService();
  // Focus during the replay synchronises the real service's cloud store.
  world->SetFocused(true);
  Frame();
  EXPECT_TRUE(Host::Log::Contains(Line("game save synchronized successfully.")));

  manager->EnsureRealGameService();
  EXPECT_FALSE(manager->IsReplayActive());
  // Leaving the replay brings back the same record object, so unsaved changes in it are not lost.
  EXPECT_EQ(manager->GetActiveSlotGameSave(), real);
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::OTR);
  // Cleared so that the second call can be seen to log nothing at all.
  Host::Log::ClearCaptured();
  manager->EnsureRealGameService();  // nothing to restore
  EXPECT_TRUE(Host::Log::Captured().empty());
}

TEST_F(SaveConflictTest, FullCloudStoreIsReportedAndPlayGoesOn) {
  // Too few bytes for even one serialized record, so the first save already fails.
  settings.cloudQuotaBytes = 64;
  Start();
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::QuotaExceeded);
  EXPECT_TRUE(Host::Log::Contains("[" + std::to_string(world->time().frameCount) +
                                  "] SaveToSlot reported error: QuotaExceeded. The progress is kept while the game "
                                  "runs and saved as soon as saving works again; nothing more is logged until then."));
  // The failed save returns its error at once, while the store's own quota event is only handled
  // in the next frame.
  Frame();
  EXPECT_TRUE(Host::Log::Contains(Line("Conflict: memory/quota limit exceeded.")));
  EXPECT_TRUE(reloader->messages.empty());
  EXPECT_TRUE(Active());
}

TEST_F(SaveConflictTest, WithoutAWayToShowTheMessageSavesStayRefused) {
  // Must come before Start, which hands the reloader to the manager.
  reloader = nullptr;
  Start();
  Host::NativeServices::GameServices().ReauthenticateAs("B");
  Frame();
  EXPECT_TRUE(Host::Log::Contains("[" + std::to_string(world->time().frameCount) +
                                  "] No reload message can be shown; saves stay refused until the game restarts."));
  // With no dialog there is no Ok to lift the refusal, so B's key stays empty for the rest of the
  // run.
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::SaveRefused);
  EXPECT_FALSE(Server("GameSave_B"));
}

TEST_F(SaveConflictTest, CopyFromANewerBuildReachingTheCloudIsNeverOverwritten) {
  Start();
  auto newer = Record(9, "newer build");
  // The raised version makes this copy one the build must not replace. Its 9 playthroughs would
  // win a normal comparison, yet it is neither adopted nor announced.
  newer->crossStoryState->version = 2;
  const std::string newerText = Text(*newer);
  Host::NativeServices::CloudStore().WriteAsAnotherDevice("GameSave_A", newerText);
  Frame();
  EXPECT_TRUE(manager->IsProtectingStoredSave());
  EXPECT_TRUE(reloader->messages.empty());
  // None does not mean stored here: the save reports success while the server keeps the newer
  // text.
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None) << "the session plays on in memory";
  EXPECT_EQ(Server("GameSave_A"), newerText);
}

TEST_F(SaveConflictTest, AccountChangeWithAnEmptySlotDoesNothing) {
  Start();
  // Empties the slot, which leaves no running record for the new account to conflict with.
  ASSERT_TRUE(manager->EraseSlotGameSave(SlotId{0}));
  Host::Log::ClearCaptured();
  Host::NativeServices::GameServices().ReauthenticateAs("B");
  Frame();
  EXPECT_FALSE(Host::Log::Contains(Line("Conflict: account changed.")));
  EXPECT_TRUE(reloader->messages.empty());
  EXPECT_FALSE(manager->IsReloadPending());
}

TEST_F(SaveConflictTest, ErasedServerCopyLeavesTheCachedCopyForTheNextStart) {
  Start();
  Active()->storyState->currentChapter = "kept on the device";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  // Erasing removes the server's value but not the device's cached one, which the next start then
  // finds alone and loads.
  ASSERT_TRUE(manager->EraseSlotGameSave(SlotId{0}));
  EXPECT_FALSE(Server("GameSave_A"));
  Restart();
  Start();
  EXPECT_TRUE(Host::Log::Contains("Cached game save is non-null, but server save is null."));
  EXPECT_EQ(Active()->storyState->currentChapter, "kept on the device");
}

}  // namespace
