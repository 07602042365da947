// The local-file and in-memory backends.
#include <gtest/gtest.h>

#include "services/DeviceGameService.h"
#include "services/DummyGameService.h"
#include "services/GameSaveFile.h"
#include "support/TempFolder.h"

namespace {

using namespace Velmora;

// Counts just the successful start. The other callbacks do nothing, so a test built on this
// handler stays silent about them.
class RecordingHandler : public IGameServiceStatusHandler {
 public:
  int successes = 0;
  void InitializeSuccessful() override { ++successes; }
  void InitializeUnsuccessful() override {}
  void GameSaveSynchronizeSuccessful() override {}
  void GameSaveSynchronizeUnsuccessful() override {}
  void NewGameSaveOnServer() override {}
  void InitialDataSynced() override {}
  void MemoryLimitExceeded() override {}
  void AccountChanged() override {}
};

// Runs one script against both backends through the base interface, so whatever it checks is a
// rule they share: a slot reads as missing until it is saved, and erasing an empty one is no
// error.
TEST(LocalGameServices, SlotsStartMissingLoadWhatWasSavedAndEraseQuietly) {
  Testing::TempFolder folder;
  DeviceGameService device(folder.path());
  DummyGameService dummy;
  // The element type is spelled out because the two addresses have different pointer types, from
  // which a bare braced list could not deduce one.
  for (IGameService* service : std::initializer_list<IGameService*>{&device, &dummy}) {
    RecordingHandler handler;
    EXPECT_EQ(service->Initialize(&handler), GSError::None);
    EXPECT_EQ(handler.successes, 1) << "both report success before Initialize returns";
    // Filled beforehand so that the null check below proves the failed load cleared the caller's
    // array instead of leaving old bytes in it.
    ByteArray bytes = MakeBytes("stale");
    EXPECT_EQ(service->LoadFromSlot(SlotId{0}, bytes), GSError::SlotDataMissing);
    EXPECT_FALSE(bytes);
    EXPECT_EQ(service->EraseSlot(SlotId{0}), GSError::None) << "erasing a slot never saved";
    ASSERT_EQ(service->SaveToSlot(SlotId{0}, MakeBytes("{\"a\":1}")), GSError::None);
    ASSERT_EQ(service->LoadFromSlot(SlotId{0}, bytes), GSError::None);
    EXPECT_EQ(AsText(bytes), "{\"a\":1}");
    EXPECT_FALSE(service->IsUserAuthenticated());
    EXPECT_FALSE(service->SupportsExternalAchievements());
    EXPECT_FALSE(service->GetGameSaveCachedLocally());
    EXPECT_FALSE(service->GetAchievement("x"));
  }
  // Reads the file without going through the service: slot 0 maps to saves/0.txt below the given
  // folder, with no header or wrapping around the data.
  EXPECT_EQ(Testing::TempFolder::ReadFile(folder / "saves/0.txt"), "{\"a\":1}") << "the file holds exactly the bytes";
}

// Compares pointers, not contents: the dummy hands back the array it was given, so changing that
// array after a save would also change what is loaded later.
TEST(LocalGameServices, DummyKeepsTheVeryArrayAndOnlyTheLastOne) {
  DummyGameService dummy;
  const ByteArray first = MakeBytes("1");
  const ByteArray second = MakeBytes("2");
  dummy.SaveToSlot(SlotId{0}, first);
  dummy.SaveToSlot(SlotId{0}, second);
  ByteArray loaded;
  dummy.LoadFromSlot(SlotId{0}, loaded);
  EXPECT_EQ(loaded.get(), second.get());
}

// Three folder levels are missing here, yet Initialize already reports success; the path has to
// exist only once the first save writes to it.
TEST(LocalGameServices, DeviceMakesAMissingDataFolderOnItsFirstSave) {
  Testing::TempFolder folder;
  DeviceGameService device(folder / "not/yet/there");
  RecordingHandler handler;
  EXPECT_EQ(device.Initialize(&handler), GSError::None);
  EXPECT_EQ(handler.successes, 1);
  EXPECT_EQ(device.SaveToSlot(SlotId{0}, MakeBytes("x")), GSError::None);
  EXPECT_EQ(Testing::TempFolder::ReadFile(folder / "not/yet/there/saves/0.txt"), "x");
}

// A plain file named "saves" blocks the folder of that name, so the save cannot create its file
// and must say so in its return value.
TEST(LocalGameServices, DeviceReportsAWriteThatCannotHappen) {
  Testing::TempFolder folder;
  Testing::TempFolder::WriteFile(folder / "saves", "a file where the folder should be");
  DeviceGameService device(folder.path());
  EXPECT_EQ(device.SaveToSlot(SlotId{0}, MakeBytes("x")), GSError::WriteFailed);
}

// Walks one file through its whole life, where each result depends on the step before: nothing to
// delete, created, filled, refused a second creation, read back, deleted.
TEST(GameSaveFile, CreateAndDeleteReportWhatWasThere) {
  Testing::TempFolder folder;
  GameSaveFile file(Host::SaveFileLibrary(folder.path()), "0");
  EXPECT_EQ(file.DeleteFile(), TaggedFileError::FileNotFound);
  EXPECT_EQ(file.CreateFile(), TaggedFileError::None);
  file.DataBlob = MakeBytes("kept");
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(file.CreateFile(), TaggedFileError::FileAlreadyExists);
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(AsText(file.DataBlob), "kept") << "a second create leaves the file as it is";
  EXPECT_EQ(file.DeleteFile(), TaggedFileError::None);
  EXPECT_FALSE(file.FileExists());
}

}  // namespace
