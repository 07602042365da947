// The save pipeline end to end on a temporary data folder: start, save, restart, stand-ins, and the
// cases where a stored copy must survive (failed writes, torn files, copies from a newer build).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/Clipboard.h"
#include "host/storage/DataFolder.h"
#include "persistence/PersistentState.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "services/DummyGameService.h"
#include "support/LogMentions.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "ui/config/PrequelGameConfig.h"

namespace {

using namespace Velmora;

// Each test gets an empty temporary folder of its own and drives one manager at a time in the
// fixture's world. The manager is a component of a world object, so the pointer here does not own
// it: after DestroyImmediate it dangles until Start or the test itself assigns a new one.
class PersistentStateManagerTest : public Testing::WorldFixture {
 protected:
  // Pairs the outcome with the id the callback was given. Comparing the whole vector of answers
  // checks the number of calls, their order and their content at once.
  struct Answer {
    bool success;
    GameServiceId requested;
    friend bool operator==(const Answer&, const Answer&) = default;
  };

  // Configure comes before Initialize because Initialize already loads the slot, and it has to
  // load from the temporary folder. The callback has run by the time Start returns, so tests read
  // `answers` without stepping a frame. It stays with the manager, and later service changes
  // append to the same vector.
  PersistentStateManager* Start(GameServiceId id = GameServiceId::DEV) {
    manager = world->CreateObject("Persistence")->AddComponent<PersistentStateManager>();
    manager->Configure({folder.path()});
    manager->Initialize(id, [this](bool success, GameServiceId requested) { answers.push_back({success, requested}); });
    return manager;
  }
  // A new run of the game on the same data folder.
  void Restart(GameServiceId id = GameServiceId::DEV) {
    // The old manager lets go of its service before its object is destroyed. The log and the
    // answers are cleared before Start, not after, because Start logs and answers at once;
    // whatever a test finds after Restart therefore belongs to the new run. The files in the
    // folder are left alone, as they are what a restart carries over.
    manager->Deinitialize();
    world->DestroyImmediate(manager->gameObject());
    Host::Log::ClearCaptured();
    answers.clear();
    Start(id);
  }
  std::shared_ptr<TolvennsPuzzleGameSave> Active() const {
    // Null means the active slot holds no record, as before the service has answered or after a
    // failed start. Tests that may meet that case assert on Active() before reading through it.
    auto save = manager->GetActiveSlotGameSave();
    return save ? save->As<TolvennsPuzzleGameSave>() : nullptr;
  }
  // Slot 0 is the file named after its id. The last good copy and the files moved aside sit beside
  // it under the same name with a suffix, so tests build those names from this one.
  std::string SlotFile() const { return folder / "saves/0.txt"; }
  std::string SlotText() const { return Testing::TempFolder::ReadFile(SlotFile()); }
  std::vector<std::string> SaveFiles() const { return folder.Names("saves"); }

  Testing::TempFolder folder;
  PersistentStateManager* manager = nullptr;
  std::vector<Answer> answers;
};

TEST_F(PersistentStateManagerTest, EmptyFolderStartsWithAFreshRecordAndWritesNothing) {
  Start();
  EXPECT_TRUE(Host::Log::Contains("[0] Game Service DEV initialized successfully."));
  EXPECT_TRUE(Host::Log::Contains("Both cached save and server save are NULL."));
  EXPECT_EQ(answers, (std::vector<Answer>{{true, GameServiceId::DEV}}));
  ASSERT_TRUE(Active());
  EXPECT_EQ(Active()->crossStoryState->version, 1);
  // No frame has run yet, so the load is stamped with frame 0. The next test runs three frames
  // first and expects 3.
  EXPECT_EQ(manager->initialLoadFrame(), 0);
  EXPECT_EQ(manager->GetSlotIds().size(), 1u);
  EXPECT_FALSE(Host::AtomicFile::Exists(SlotFile())) << "nothing is written before the first save";
}

TEST_F(PersistentStateManagerTest, SavedRecordIsLoadedAfterARestart) {
  Start();
  Active()->storyState->currentChapter = "chapter-2";
  Frames(3);
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  // rfind with position 0 can match only at the very start of the text, so this is a prefix test:
  // the time stamp has to be the first key of the stored record.
  EXPECT_EQ(SlotText().rfind("{\"utcTimeStamp\":", 0), 0u) << SlotText();
  // The stamp carries a flag bit beside its time value, so it is tested with a mask here, and the
  // time itself is read through Ticks() on the next line.
  EXPECT_NE(Active()->utcTimeStamp & GameSave::UtcKindBit, 0) << "a saved stamp is marked as UTC";
  EXPECT_GT(Active()->Ticks(), 0);

  Restart();
  // The DEV service offers the slot file as the server copy and has no cached copy, which makes
  // this the branch a normal restart takes.
  EXPECT_TRUE(Host::Log::Contains("Server save is non-null, but cached save is null."));
  ASSERT_TRUE(Active());
  EXPECT_EQ(Active()->storyState->currentChapter, "chapter-2");
  // Restart replaces the manager but not the world, so the frame count goes on: the three frames
  // run before the save are the frame of this second load.
  EXPECT_EQ(manager->initialLoadFrame(), 3);
  // The save wrote only 0.txt. The last good copy appeared when the restart loaded that file
  // successfully, so it always trails the slot file by at least one load.
  EXPECT_EQ(SaveFiles(), (std::vector<std::string>{"0.txt", "0.txt.last-good"}));
}

// Differs from the dummy service only in its id. That id is how the test tells a service made by
// the binding from a dummy the manager made for itself.
class FakePlatformService : public DummyGameService {
 public:
  GameServiceId Id() const override { return GameServiceId::GPS; }
};

TEST_F(PersistentStateManagerTest, ServiceSelection) {
  struct Case {
    // A plain int, so that a row can ask for 7, which the manager does not know; it is cast to the
    // enum when the service is started.
    int id;
    bool platformBound;
    GameServiceId expectedService;
    bool success;
    const char* expectedLine;
  };
  // Ids 5 and 2 both go through the platform binding and end up with the same fake service, though
  // the log names them differently. An unknown id still succeeds, on a dummy. Only a binding that
  // hands back null makes the start fail, and then there is neither a success answer nor a record.
  const Case cases[] = {
      {0, false, GameServiceId::DUM, true, "[0] Game Service DUM initialized successfully."},
      {1, false, GameServiceId::DEV, true, "[0] Game Service DEV initialized successfully."},
      {5, true, GameServiceId::GPS, true, "[0] Game Service SysDefault initialized successfully."},
      {2, true, GameServiceId::GPS, true, "[0] Game Service AGC initialized successfully."},
      {7, false, GameServiceId::DUM, true, "[0] Unknown game service ID (7), creating dummy game service."},
      // A binding that makes no service: reported as a failed start so the fallback moves on.
      {5, false, GameServiceId::DUM, false, "[0] Unable to obtain a game service."},
  };
  for (const auto& c : cases) {
    // The two lambdas have different types, and the conditional operator needs one common type, so
    // each is wrapped in std::function. The rows without a platform get a binding that returns
    // null: ids 0, 1 and 7 succeed all the same, because they do not depend on it.
    PersistentState::Bindings().gameService =
        c.platformBound ? std::function<std::shared_ptr<IGameService>()>([] { return std::make_shared<FakePlatformService>(); })
                        : std::function<std::shared_ptr<IGameService>()>([] { return std::shared_ptr<IGameService>(); });
    Host::Log::ClearCaptured();
    answers.clear();
    Start(static_cast<GameServiceId>(c.id));
    EXPECT_TRUE(Host::Log::Contains(c.expectedLine)) << "id " << c.id << " expected: " << c.expectedLine;
    // The answer repeats the id that was asked for, not the id of the service in use. For 7 it is
    // {true, 7} while the service reports DUM.
    EXPECT_EQ(answers, (std::vector<Answer>{{c.success, static_cast<GameServiceId>(c.id)}})) << "id " << c.id;
    if (c.success) {
      ASSERT_TRUE(manager->GameService) << "id " << c.id;
      EXPECT_EQ(manager->GameService->Id(), c.expectedService) << "id " << c.id;
      EXPECT_TRUE(Active()) << "id " << c.id;
    } else {
      EXPECT_FALSE(Active()) << "id " << c.id;
    }
    manager->Deinitialize();
    world->DestroyImmediate(manager->gameObject());
  }
}

// A platform-like service that also keeps a cached copy of the save on the device.
class CachingService : public DummyGameService {
 public:
  // Gives the manager two copies to choose between. A test sets `cached` for the device's copy and
  // calls the inherited SaveToSlot for the server's copy, both before Start, since the choice is
  // made during loading.
  GameServiceId Id() const override { return GameServiceId::GPS; }
  ByteArray GetGameSaveCachedLocally() override { return cached; }
  ByteArray cached;
};

// Builds the smallest record these tests need. RecordText("server") gives
// {"crossStoryState":{"version":1},"storyState":{"currentChapter":"server"}}. The chapter is
// pasted in unescaped, so it must hold no quotes or backslashes. Version 1 is the current one, and
// 2 counts as coming from a newer build.
std::string RecordText(const std::string& chapter, int version = 1) {
  return R"({"crossStoryState":{"version":)" + std::to_string(version) + R"(},"storyState":{"currentChapter":")" +
         chapter + R"("}})";
}

// Gives a verdict fixed in advance, whatever the two copies hold, so the test exercises what the
// manager does with a verdict rather than how one is reached. It answers before Resolve returns.
class FixedResolver : public IGameSaveResolver {
 public:
  explicit FixedResolver(GameSaveComparisonResult result) : result_(result) {}
  void Resolve(std::shared_ptr<GameSave> localSave, std::shared_ptr<GameSave> serverSave,
               const std::function<void(const GameSaveResolution&)>& onResolved) override {
    // Stays null for every verdict but Merged. The merged record has a chapter that neither input
    // has, so the test can tell it from both.
    std::shared_ptr<GameSave> merged;
    if (result_ == GameSaveComparisonResult::Merged) {
      auto record = std::make_shared<TolvennsPuzzleGameSave>();
      record->storyState->currentChapter = "merged";
      merged = record;
    }
    onResolved({result_, localSave, serverSave, merged});
  }

 private:
  GameSaveComparisonResult result_;
};

TEST_F(PersistentStateManagerTest, CachedAndServerCopiesAreResolved) {
  struct Case {
    // No value means that no resolver is bound at all, in which case the cached copy is expected
    // to win, as it does for Equal and Local.
    std::optional<GameSaveComparisonResult> resolver;
    const char* line;
    const char* chapter;
  };
  const Case cases[] = {
      {std::nullopt, "Choosing cached game save.", "cached"},
      {GameSaveComparisonResult::Equal, "Choosing cached game save.", "cached"},
      {GameSaveComparisonResult::Local, "Choosing cached game save.", "cached"},
      {GameSaveComparisonResult::Server, "Choosing server save.", "server"},
      {GameSaveComparisonResult::Merged, "Choosing merged save.", "merged"},
  };
  for (const auto& c : cases) {
    auto service = std::make_shared<CachingService>();
    service->cached = MakeBytes(RecordText("cached"));
    service->SaveToSlot(SlotId{0}, MakeBytes(RecordText("server")));
    PersistentState::Bindings().gameService = [service] { return service; };
    // The bindings outlast a pass of the loop, so the resolver is cleared first; otherwise a row
    // without one would inherit the resolver of the row before it.
    PersistentState::Bindings().resolver = nullptr;
    if (c.resolver) {
      const auto result = *c.resolver;
      PersistentState::Bindings().resolver = [result] { return std::make_shared<FixedResolver>(result); };
    }
    Host::Log::ClearCaptured();
    Start(GameServiceId::GPS);
    EXPECT_TRUE(Host::Log::Contains("Both cached game save and server save are non-null."));
    EXPECT_TRUE(Host::Log::Contains(c.line)) << "expected: " << c.line;
    ASSERT_TRUE(Active());
    EXPECT_EQ(Active()->storyState->currentChapter, c.chapter);
    manager->Deinitialize();
    world->DestroyImmediate(manager->gameObject());
  }
}

// The cached copy has version 2, above the current 1, so its update fails and the choice goes on
// as if there were no cached copy. The server copy is played, yet the session is still protected:
// a save would otherwise replace the newer copy held by the same service.
TEST_F(PersistentStateManagerTest, NewerCachedCopyIsDroppedForTheServerCopyButNotOverwritten) {
  auto service = std::make_shared<CachingService>();
  service->cached = MakeBytes(RecordText("from-a-newer-build", 2));
  service->SaveToSlot(SlotId{0}, MakeBytes(RecordText("server")));
  PersistentState::Bindings().gameService = [service] { return service; };
  Start(GameServiceId::GPS);
  EXPECT_TRUE(Host::Log::Contains(
      "[0] Update of locally cached game save to current version was unsuccessful. Check log for specific errors."));
  EXPECT_TRUE(Host::Log::Contains("Server save is non-null, but cached save is null."));
  EXPECT_EQ(Active()->storyState->currentChapter, "server");
  EXPECT_TRUE(manager->IsProtectingStoredSave());
  EXPECT_NE(manager->GameService.get(), service.get()) << "saves must not reach the service holding the newer copy";
}

TEST_F(PersistentStateManagerTest, InMemoryStandInGivesBackTheVeryRecord) {
  Start();
  const auto real = manager->GetActiveSlotGameSave();
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  const std::string stored = SlotText();

  manager->UseAndResetDummyGameService();
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::DUM);
  EXPECT_EQ(answers.size(), 2u) << "the start-up callback hears success again";
  ASSERT_TRUE(Active());
  EXPECT_NE(Active().get(), real.get());
  EXPECT_EQ(Active()->crossStoryState->version, 0) << "the replay's record is stored as constructed";
  Active()->storyState->currentChapter = "replay";
  manager->SaveActiveSlotGameSave();
  // If the second call put the current service aside as it finds it, the dummy would take the
  // place of the real service, and the restore below would bring back DUM instead of DEV.
  manager->UseAndResetDummyGameService();  // twice in a row: the real service stays the sidelined one

  manager->RestoreSidelinedGameService();
  EXPECT_EQ(manager->GetActiveSlotGameSave().get(), real.get());
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::DEV);
  EXPECT_EQ(SlotText(), stored) << "the replay never reached the real slot file";
  manager->RestoreSidelinedGameService();  // nothing sidelined: nothing happens
  EXPECT_EQ(manager->GetActiveSlotGameSave().get(), real.get());
}

// A slot has three states here: outside the table, in the table but empty, and holding a record.
// Creating works only in the second. Erasing moves slot 0 from the third to the second, and an id
// outside the table is refused or ignored throughout.
TEST_F(PersistentStateManagerTest, CreateIsRefusedUnlessTheSlotIsInTheTableAndEmpty) {
  Start();
  EXPECT_FALSE(manager->CreateSlotGameSave(SlotId{0})) << "slot 0 holds a record";
  EXPECT_FALSE(manager->CreateSlotGameSave(SlotId{3})) << "slot 3 is not in the table";
  EXPECT_FALSE(manager->EraseSlotGameSave(SlotId{3}));
  manager->SetActiveSlot(SlotId{3});
  EXPECT_EQ(manager->GetActiveSlotId(), SlotId{0}) << "an id outside the table leaves the active slot";

  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  EXPECT_TRUE(manager->EraseSlotGameSave(SlotId{0}));
  EXPECT_TRUE(manager->IsSlotEmpty(SlotId{0}));
  EXPECT_FALSE(Host::AtomicFile::Exists(SlotFile()));
  // None means that nothing went wrong, not that something was written; the check on the file
  // below tells the two apart.
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None) << "an empty slot is not saved";
  EXPECT_FALSE(Host::AtomicFile::Exists(SlotFile()));

  ASSERT_TRUE(manager->CreateSlotGameSave(SlotId{0}));
  // Creating a record stores it at once, without a separate save and still at version 0. The
  // upgrade to 1 happens when the next start reads it.
  EXPECT_NE(SlotText().find("\"version\":0"), std::string::npos) << SlotText();
  Restart();
  EXPECT_EQ(Active()->crossStoryState->version, 1) << "upgraded when read";
  EXPECT_EQ(Active()->crossStoryState->numFreeTokensRemaining, 3);
}

TEST_F(PersistentStateManagerTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  Start();
  Active()->storyState->currentChapter = "kept";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  const std::string before = SlotText();

  // The hook returns true for the step that is to fail. Rename comes after the temporary file has
  // been written, so this also covers the clean-up of that file, and the old slot file must still
  // be whole because it is replaced only by the rename. The hook stays in force until it is set to
  // nullptr.
  Host::AtomicFile::SetFailureHook([](Host::AtomicStep step, const std::string&) { return step == Host::AtomicStep::Rename; });
  Active()->storyState->currentChapter = "lost";
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::WriteFailed);
  Host::AtomicFile::SetFailureHook(nullptr);
  EXPECT_TRUE(Testing::LogMentions("[0] SaveToSlot reported error: WriteFailed (Rename failed for "));
  EXPECT_EQ(SlotText(), before);
  EXPECT_EQ(SaveFiles(), std::vector<std::string>{"0.txt"}) << "the temporary file is removed";
  EXPECT_EQ(Active()->storyState->currentChapter, "lost") << "the record in memory is kept";

  Restart();
  EXPECT_EQ(Active()->storyState->currentChapter, "kept");
}

// A full disk or a read-only saves folder: the game plays on and tries every save, but the log gets
// one error when saving starts failing and one line when it works again, not two lines per save.
TEST_F(PersistentStateManagerTest, failing_saves_log_one_error_per_run_of_failures) {
  struct Case {
    const char* name;
    Host::AtomicStep failingStep;
    const char* reason;  // what the error line must name
  };
  // Restart at the top of the loop takes down an existing manager, so one has to be running before
  // the first row.
  Start();
  const Case cases[] = {
      {"disk full while writing", Host::AtomicStep::WriteTemp, "WriteTemp failed for"},
      {"read-only folder", Host::AtomicStep::CreateTemp, "CreateTemp failed for"},
      {"rename refused", Host::AtomicStep::Rename, "Rename failed for"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    const auto failing = c.failingStep;
    Host::AtomicFile::SetFailureHook([failing](Host::AtomicStep step, const std::string&) { return step == failing; });
    for (int i = 0; i < 5; ++i) {
      Active()->storyState->currentChapter = "attempt " + std::to_string(i);
      EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::WriteFailed);
    }
    // Restart cleared the log, so the count covers this row alone: five failed saves, one error.
    EXPECT_EQ(Testing::CountLogMentions("SaveToSlot reported error: WriteFailed"), 1u);
    EXPECT_TRUE(Testing::LogMentions(c.reason));
    // The reason text appears once, inside the manager's own error line. A second mention would
    // mean that the service had logged the failure as well.
    EXPECT_EQ(Testing::CountLogMentions("failed for"), 1u) << "the service itself stays silent";

    Host::AtomicFile::SetFailureHook(nullptr);
    // Two good saves follow the failures and only the first is announced, because only it ends a
    // run of failures. It writes the record in memory, whose chapter was last set at i = 4.
    EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
    EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
    EXPECT_EQ(Testing::CountLogMentions("Saving works again"), 1u);
    EXPECT_NE(SlotText().find("attempt 4"), std::string::npos) << "the progress kept in memory is saved";

    Host::AtomicFile::SetFailureHook([failing](Host::AtomicStep step, const std::string&) { return step == failing; });
    EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::WriteFailed);
    EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::WriteFailed);
    Host::AtomicFile::SetFailureHook(nullptr);
    // The log has not been cleared since the row began: one error from the first run of failures
    // and one from this second run make 2.
    EXPECT_EQ(Testing::CountLogMentions("SaveToSlot reported error: WriteFailed"), 2u) << "a new run of failures is reported again";
  }
}

// The saves folder cannot even be made (a file stands where it should be): still one line.
TEST_F(PersistentStateManagerTest, saves_folder_that_cannot_be_made_is_reported_once) {
  Start();
  // Start has not created the saves folder, since nothing is written before the first save, so the
  // name is still free for a plain file.
  Testing::TempFolder::WriteFile(folder / "saves", "a file where the folder should be");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::WriteFailed);
  EXPECT_EQ(Testing::CountLogMentions("SaveToSlot reported error: WriteFailed"), 1u);
  EXPECT_EQ(Testing::CountLogMentions("is not a folder"), 1u) << "the reason, inside that one line";
}

// A data folder the start-up found read-only: the stored save is played, nothing is written, and the
// reason is said once (the game used to refuse to start).
TEST_F(PersistentStateManagerTest, read_only_data_folder_plays_the_stored_save_without_saving) {
  Start();
  Active()->storyState->currentChapter = "stored";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  const std::string stored = SlotText();
  manager->Deinitialize();
  world->DestroyImmediate(manager->gameObject());
  Host::Log::ClearCaptured();
  // This start goes through the data folder setting instead of Start(), which would configure the
  // folder directly. The folder on disk remains writable; only the mark says otherwise, so an
  // unchanged slot file shows that the manager heeds the mark.
  Host::DataFolder::Use(folder.path());
  Host::DataFolder::MarkReadOnly("Read-only file system");
  manager = world->CreateObject("Persistence")->AddComponent<PersistentStateManager>();
  // An empty callback is accepted, so this start adds nothing to `answers`.
  manager->Initialize(GameServiceId::DEV, {});
  ASSERT_TRUE(Active());
  EXPECT_EQ(Active()->storyState->currentChapter, "stored");
  EXPECT_TRUE(Host::Log::Contains("[0] The data folder " + folder.path() +
                                  " cannot be written (Read-only file system): the game plays, but its progress cannot "
                                  "be saved."));
  // A session known to be unable to save reports None for each save instead of an error. The
  // single warning at the start stands for all of them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None) << "kept in memory";
  EXPECT_EQ(SlotText(), stored);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 1u) << "said once, nothing more";
}

TEST_F(PersistentStateManagerTest, UnreadableSlotFileIsMovedAsideAndTheLastGoodCopyLoaded) {
  Start();
  Active()->storyState->currentChapter = "good";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  Restart();  // a successful load keeps the last good copy
  // From here the two copies differ: the load just above kept "good" as the last good copy, and
  // the coming save puts "newer" in the slot file only. The chapter played after the damage
  // therefore tells which copy was used.
  Active()->storyState->currentChapter = "newer";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  // The first 40 characters break off inside the record, before its closing braces, so the text no
  // longer parses.
  const std::string torn = SlotText().substr(0, 40);
  Testing::TempFolder::WriteFile(SlotFile(), torn);

  Restart();
  ASSERT_TRUE(Active());
  EXPECT_EQ(Active()->storyState->currentChapter, "good");
  EXPECT_TRUE(Host::Log::Contains("Server save is non-null, but cached save is null."));
  const auto files = SaveFiles();
  ASSERT_EQ(files.size(), 2u) << "expected the last-good copy and the moved-aside file";
  // The prefix "0.txt.corrupt-" is 14 characters long and the rest of the name varies. Taking that
  // rest from the name itself makes this a prefix check. The moved-aside file is first in the list
  // because "corrupt" sorts before "last-good".
  EXPECT_EQ(files[0], "0.txt.corrupt-" + files[0].substr(14));
  EXPECT_EQ(Testing::TempFolder::ReadFile(folder / ("saves/" + files[0])), torn);
  EXPECT_TRUE(Host::Log::Contains("The file " + SlotFile() + " could not be used and was moved aside to " +
                                  folder / ("saves/" + files[0])));

  // Without a last-good copy the game starts fresh, and the torn file is still kept aside.
  Testing::TempFolder::WriteFile(SlotFile(), "{\"utcTimeStamp\":1,\"crossStoryState\":{\"version\":-1}}");
  ::unlink((SlotFile() + ".last-good").c_str());
  // A version below the oldest supported one is treated like damage and moved aside, whereas a
  // version that is too new is left where it is.
  Restart();
  EXPECT_TRUE(Host::Log::Contains("CrossStoryState version -1 is not supported. Oldest supported version is 0."));
  EXPECT_TRUE(Host::Log::Contains("Both cached save and server save are NULL."));
  EXPECT_EQ(Active()->storyState->currentChapter, "");
  // Nothing has been saved since, so there is no 0.txt, and the last good copy was deleted above.
  // The two names left are the two moved-aside files, which must not overwrite each other.
  EXPECT_EQ(SaveFiles().size(), 2u) << "both moved-aside files are kept";
}

// A save whose story position the storyline does not hold (a storyline changed under it): it used to
// be played from the story's start, and that reset was saved over the file and then over its
// last-good copy. It takes the unreadable copy's path instead: kept aside, the last good copy played.
class SavedPositionTest : public PersistentStateManagerTest {
 protected:
  // The storyline and the request that answers with this config have to be in place before a test
  // starts the manager, because the saved position is checked against the storyline during
  // loading. The destructor withdraws the request before `config` is gone.
  SavedPositionTest() {
    config.gameFlowConfigs.storyline = "Story/TestStoryline";
    GrandCentralDispatch::RegisterRequest<IMainGameConfig, GameConfig*>({this, &SavedPositionTest::MainConfig});
  }
  ~SavedPositionTest() override { GrandCentralDispatch::DeregisterRequest<IMainGameConfig, GameConfig*>(); }
  GameConfig* MainConfig() { return &config; }
  // A complete current-version record at a given place, with fixed other values so that files can
  // be compared byte for byte. Both names are pasted in unescaped. An empty name leaves its key
  // present with an empty value.
  static std::string SaveAt(const std::string& chapter, const std::string& element) {
    return R"({"utcTimeStamp":7,"crossStoryState":{"version":1,"numPlaythroughs":2},"storyState":{"currentChapter":")" +
           chapter + R"(","currentStoryElement":")" + element + R"("}})";
  }
  std::vector<std::string> SetAside() const {
    std::vector<std::string> names;
    for (const auto& name : SaveFiles())
      if (name.starts_with("0.txt.corrupt-")) names.push_back(name);
    return names;
  }

  UI::PrequelGameConfig config;
};

TEST_F(SavedPositionTest, save_at_a_story_element_the_storyline_lacks_keeps_the_saved_place) {
  struct Case {
    const char* name;
    std::string stored;
    bool hasLastGood;
    std::string reason;
    std::string playedChapter;  // what the session plays on: the last good copy's, or a fresh record's
  };
  // Its chapter appears in none of the rejected saves, so playing "Chapter 3" can only mean that
  // the last good copy was loaded.
  const std::string lastGood = SaveAt("Chapter 3", "Puzzle 3.1");
  const std::vector<Case> cases = {
      {"unknown element, last good copy", SaveAt("Chapter 1", "Puzzle 1.9"), true,
       "its story element \"Puzzle 1.9\" is not in chapter \"Chapter 1\" of the storyline", "Chapter 3"},
      {"unknown chapter, last good copy", SaveAt("Chapter 9", "Puzzle 9.1"), true,
       "its chapter \"Chapter 9\" is not in the storyline", "Chapter 3"},
      {"unknown element, no last good copy", SaveAt("Chapter 1", "Puzzle 1.9"), false,
       "its story element \"Puzzle 1.9\" is not in chapter \"Chapter 1\" of the storyline", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes everything the row before left, moved-aside copies included, so that each row can
    // expect exactly one of them.
    for (const auto& name : SaveFiles()) ::unlink((folder / ("saves/" + name)).c_str());
    Testing::TempFolder::WriteFile(SlotFile(), c.stored);
    if (c.hasLastGood) Testing::TempFolder::WriteFile(SlotFile() + ".last-good", lastGood);
    // The prepared files must be there before the manager first loads, so no earlier Start is
    // possible. The pointer is null only in the first row; later rows have a run to end first.
    if (manager)
      Restart();
    else
      Start();
    EXPECT_EQ(Testing::CountLogMentions("[0] The game save cannot be played: " + c.reason + "."), 1u);
    ASSERT_TRUE(Active());
    EXPECT_EQ(Active()->storyState->currentChapter, c.playedChapter);
    ASSERT_EQ(SetAside().size(), 1u);
    EXPECT_EQ(Testing::TempFolder::ReadFile(folder / ("saves/" + SetAside()[0])), c.stored) << "recoverable";

    // The session's saves never touch the kept copies; the next start keeps them too.
    ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
    Restart();
    // The restart cleared the log, so zero means that the new run found a playable save and had
    // nothing to reject.
    EXPECT_EQ(Testing::CountLogMentions("cannot be played"), 0u) << "said once";
    ASSERT_EQ(SetAside().size(), 1u);
    EXPECT_EQ(Testing::TempFolder::ReadFile(folder / ("saves/" + SetAside()[0])), c.stored);
    if (c.hasLastGood) {
      EXPECT_EQ(Testing::TempFolder::ReadFile(SlotFile() + ".last-good").find("Puzzle 1.9"), std::string::npos)
          << "the last good copy never becomes the copy that cannot be played";
    }
  }
}

// Covers a known chapter with a known element, a known chapter alone, and no place at all. An
// empty name counts as no position rather than an unknown one, so none of these files is moved
// aside.
TEST_F(SavedPositionTest, save_at_a_known_place_or_none_is_played_as_it_is) {
  for (const auto& [chapter, element] : std::vector<std::pair<std::string, std::string>>{
           {"Chapter 3", "Puzzle 3.1"}, {"Chapter 3", ""}, {"", ""}}) {
    SCOPED_TRACE(chapter + "/" + element);
    Testing::TempFolder::WriteFile(SlotFile(), SaveAt(chapter, element));
    if (manager)
      Restart();
    else
      Start();
    ASSERT_TRUE(Active());
    EXPECT_EQ(Active()->storyState->currentChapter, chapter);
    EXPECT_EQ(Active()->storyState->currentStoryElement, element);
    EXPECT_TRUE(SetAside().empty());
  }
}

TEST_F(PersistentStateManagerTest, CopyFromANewerBuildIsNeverOverwritten) {
  const std::string newer = R"({"utcTimeStamp":5,"crossStoryState":{"version":2,"numPlaythroughs":4}})";
  Testing::TempFolder::WriteFile(SlotFile(), newer);
  Start();
  EXPECT_TRUE(Host::Log::Contains("CrossStoryState version 2 is too new. Current code version is 1."));
  EXPECT_TRUE(Host::Log::Contains(
      "[0] Update of game save to current version was unsuccessful. Check log for specific errors."));
  EXPECT_TRUE(Host::Log::Contains("[0] The stored game save cannot be used by this version of the game. It is kept "
                                  "untouched, and this session plays without saving."));
  // Protection is not a failed start: the callback hears success for the DEV service it asked for,
  // although the session then runs on a dummy.
  EXPECT_EQ(answers, (std::vector<Answer>{{true, GameServiceId::DEV}}));
  EXPECT_TRUE(manager->IsProtectingStoredSave());
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::DUM);
  ASSERT_TRUE(Active());
  EXPECT_EQ(Active()->crossStoryState->version, 1) << "the session plays on a fresh record";

  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  manager->UseAndResetDummyGameService();
  manager->RestoreSidelinedGameService();
  manager->SaveActiveSlotGameSave();
  EXPECT_EQ(SlotText(), newer);
  EXPECT_EQ(SaveFiles(), std::vector<std::string>{"0.txt"}) << "not moved aside either";
}

TEST_F(PersistentStateManagerTest, UnreadableVersionKeepsTheSaveAndItsLastGoodCopy) {
  Start();
  Active()->storyState->currentChapter = "good";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  Restart();  // keeps the last good copy
  const std::string lastGood = Testing::TempFolder::ReadFile(SlotFile() + ".last-good");
  // The version is written as 2.0 rather than as a whole number, so it is the version itself that
  // cannot be read. Such a record is not treated as damaged, which would move it aside; it stays
  // in place under protection.
  const std::string unknown = R"({"utcTimeStamp":9,"crossStoryState":{"version":2.0,"numFreeTokensRemaining":7}})";
  Testing::TempFolder::WriteFile(SlotFile(), unknown);

  Restart();
  EXPECT_TRUE(manager->IsProtectingStoredSave()) << "a version this build cannot read is taken as too new";
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::DUM);
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  EXPECT_EQ(SlotText(), unknown);
  EXPECT_EQ(Testing::TempFolder::ReadFile(SlotFile() + ".last-good"), lastGood)
      << "the unreadable copy must not replace the last good one";
}

TEST_F(PersistentStateManagerTest, FailedEraseIsReportedAndKeepsTheSaveAndItsLastGoodCopy) {
  Start();
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  Restart();  // keeps the last good copy
  const std::string slotFile = SlotFile();
  // Only the removal of the slot file itself is made to fail; removing the last good copy would go
  // through. That copy is still there afterwards, so a failed erase stops before touching it.
  Host::AtomicFile::SetFailureHook([slotFile](Host::AtomicStep step, const std::string& path) {
    return step == Host::AtomicStep::Remove && path == slotFile;
  });
  EXPECT_FALSE(manager->EraseSlotGameSave(SlotId{0}));
  Host::AtomicFile::SetFailureHook(nullptr);
  EXPECT_FALSE(manager->IsSlotEmpty(SlotId{0})) << "the record matching the stored copy stays";
  EXPECT_EQ(SaveFiles(), (std::vector<std::string>{"0.txt", "0.txt.last-good"}));
  EXPECT_EQ(Host::Log::Count("[0] EraseSlot reported error: EraseFailed"), 1u);

  // With the hook gone the same call succeeds and takes the last good copy as well. Were it left
  // behind, a later start could bring the erased save back.
  EXPECT_TRUE(manager->EraseSlotGameSave(SlotId{0}));
  EXPECT_TRUE(SaveFiles().empty());
}

TEST_F(PersistentStateManagerTest, SaveWithoutAGameServiceIsNotReportedAsDone) {
  manager = world->CreateObject("Persistence")->AddComponent<PersistentStateManager>();
  // Without Initialize there is no service and so no record; one is put into the table by hand.
  // Otherwise the save would find an empty slot and return None instead of reaching the check for
  // a service.
  manager->SlotGameSaves[SlotId{0}] = PersistentState::CreateGameSave();
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::NoGameService);
  EXPECT_EQ(Host::Log::Count("[0] SaveToSlot reported error: NoGameService"), 1u);
  EXPECT_FALSE(manager->EraseSlotGameSave(SlotId{0}));
  EXPECT_FALSE(manager->IsSlotEmpty(SlotId{0}));
}

TEST_F(PersistentStateManagerTest, SlotFileThatCannotBeReadFromDiskIsNeverOverwritten) {
  Start();
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  const std::string stored = SlotText();
  // Permissions do not stop root, so there the slot name is made a folder holding the saved bytes:
  // it opens but cannot be read either way.
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    ::unlink(SlotFile().c_str());
    // Writing a file below the slot's name turns that name into a folder. The saved bytes go
    // inside it, so the test can still show at the end that they were not changed.
    Testing::TempFolder::WriteFile(SlotFile() + "/inside", stored);
  } else {
    ::chmod(SlotFile().c_str(), 0);
  }
  Restart();
  // A failed read says nothing about what the file holds, so it leads to protection, not to moving
  // the file aside or starting fresh over it.
  EXPECT_TRUE(Host::Log::Contains("[0] LoadFromSlot reported error: ReadFailed"));
  EXPECT_TRUE(manager->IsProtectingStoredSave());
  EXPECT_EQ(manager->GameService->Id(), GameServiceId::DUM);
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  if (asRoot) {
    EXPECT_EQ(Testing::TempFolder::ReadFile(SlotFile() + "/inside"), stored);
  } else {
    ::chmod(SlotFile().c_str(), 0600);
    EXPECT_EQ(SlotText(), stored);
  }
}

TEST_F(PersistentStateManagerTest, GameServiceRequestAnswersTheCurrentService) {
  EXPECT_FALSE(GrandCentralDispatch::IsRequestRegistered<IGameService>());
  Start();
  EXPECT_EQ(GrandCentralDispatch::Request<IGameService>(), manager->GameService.get());
  manager->UseAndResetDummyGameService();
  EXPECT_EQ(GrandCentralDispatch::Request<IGameService>()->Id(), GameServiceId::DUM);
  manager->RestoreSidelinedGameService();
  EXPECT_EQ(GrandCentralDispatch::Request<IGameService>()->Id(), GameServiceId::DEV);
  manager->Deinitialize();
  EXPECT_FALSE(GrandCentralDispatch::IsRequestRegistered<IGameService>());
}

TEST_F(PersistentStateManagerTest, NoRecordBeforeTheServiceHasAnswered) {
  manager = world->CreateObject("Persistence")->AddComponent<PersistentStateManager>();
  EXPECT_FALSE(manager->GetActiveSlotGameSave());
  // With no record there is nothing to save, so this returns None before the missing service
  // matters. The test that adds a record by hand gets NoGameService instead.
  EXPECT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  EXPECT_TRUE(manager->GetSlotIds().empty());
  // The manager can be found as soon as its component is added, before Initialize. The cast
  // compares both sides as pointers to the interface.
  EXPECT_EQ(PersistentState::GetManager(), static_cast<IPersistentStateManager*>(manager));
}

TEST_F(PersistentStateManagerTest, DeveloperCopiesPutTheSaveTextOnTheClipboard) {
  Start();
  Active()->storyState->currentChapter = "on-disk";
  ASSERT_EQ(manager->SaveActiveSlotGameSave(), GSError::None);
  manager->CopyGameSaveToClipBoard();
  EXPECT_EQ(Host::Clipboard::GetText(), SlotText());
  // Changed in memory only, with no save after it, so this chapter can reach the clipboard only
  // from the live record and not from the slot file.
  Active()->storyState->currentChapter = "in-memory";
  manager->SerializeAndCopyGameSaveToClipBoard();
  EXPECT_NE(Host::Clipboard::GetText().find("\"currentChapter\":\"in-memory\""), std::string::npos);
}

}  // namespace
