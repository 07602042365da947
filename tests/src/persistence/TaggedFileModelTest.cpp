// Tagged file models on a temporary data folder: creation and deletion, versioned loads, the install
// record, the unique-key counters and the piece-state value list.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/storage/AtomicFile.h"
#include "host/resources/Resources.h"
#include "host/storage/DataFolder.h"
#include "persistence/InstallInfo.h"
#include "persistence/ManagedTaggedUniqueKeyGenerator.h"
#include "persistence/PieceStateSaveType.h"
#include "persistence/TaggedResourcesModel.h"
#include "persistence/TaggedUniqueKeyGenerator.h"
#include "persistence/VersionedTaggedFileModel.h"
#include "services/TaggedFileModel.h"
#include "support/LogMentions.h"
#include "support/TempFolder.h"

namespace {

using namespace Velmora;

// Googletest builds a new fixture for each test, so tests start with an empty folder of their own
// and share no files. Models take the folder through Library(), while InstallInfo is called
// without one and depends on the data folder set in the constructor. Text and Put go to the disk
// directly, past the models, so that expectations do not rest on the code under test.
class TaggedFileModelTest : public ::testing::Test {
 protected:
  // The folder member is declared further down but is already built here, because members are
  // initialised before the constructor's body runs.
  TaggedFileModelTest() { Host::DataFolder::Use(folder.path()); }
  Host::SaveFileLibrary Library() const { return Host::SaveFileLibrary(folder.path()); }
  // A missing file reads as empty text; the load table below relies on this for its row without a
  // file.
  std::string Text(const std::string& name) const { return Testing::TempFolder::ReadFile(folder / ("saves/" + name)); }
  // Missing parent folders are created on the way, which tests use after removing "saves" and to
  // turn keys.txt into a folder.
  void Put(const std::string& name, const std::string& text) const {
    Testing::TempFolder::WriteFile(folder / ("saves/" + name), text);
  }

  Testing::TempFolder folder;
};

class StartingTags : public TaggedFileModel {
 public:
  using TaggedFileModel::TaggedFileModel;
  void CreateTags(Host::TagWriter& writer) override { writer.Write("a", 1); }
};

TEST_F(TaggedFileModelTest, CreateAndDeleteReportInsteadOfOverwriting) {
  StartingTags model(Library(), "notes");
  EXPECT_EQ(model.filePath, "saves/notes.txt");
  EXPECT_EQ(model.DeleteFile(), TaggedFileError::FileNotFound);
  EXPECT_EQ(model.CreateFile(), TaggedFileError::None);
  EXPECT_EQ(Text("notes.txt"), "{\"a\":1}");

  // The 7 differs from the 1 that CreateTags writes, so an overwrite by the second create would be
  // visible.
  Put("notes.txt", "{\"a\":7}");
  EXPECT_EQ(model.CreateFile(), TaggedFileError::FileAlreadyExists);
  EXPECT_EQ(Text("notes.txt"), "{\"a\":7}") << "a second create leaves the file as it is";
  EXPECT_EQ(model.DeleteFile(), TaggedFileError::None);
  EXPECT_FALSE(model.FileExists());
}

TEST_F(TaggedFileModelTest, TagAddresses) {
  TaggedFileModel model(Library(), "clues");
  EXPECT_EQ(model.TagAddress("x"), "saves/clues.txt?tag=x");
  // Called twice to show that the suffix is added once. TagAddress gives the same address before
  // and after, so callers need not know whether the path already ends in "?tag=".
  model.PermanentlyAppendTag();
  model.PermanentlyAppendTag();
  EXPECT_EQ(model.filePath, "saves/clues.txt?tag=");
  EXPECT_EQ(model.TagAddress("x"), "saves/clues.txt?tag=x");
  // The model's path now carries the suffix, yet the file on disk is plain clues.txt, so ReadTag
  // has to split the tag from the path before opening it.
  Put("clues.txt", "{\"x\":\"found\"}");
  ASSERT_TRUE(model.ReadTag("x"));
  EXPECT_EQ(*model.ReadTag("x"), "found");
}

TEST_F(TaggedFileModelTest, ResourceModelsReadTheirTagsAndReportMissingFiles) {
  Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
  TaggedResourcesModel clues("Clues");
  EXPECT_TRUE(clues.FileExists());
  clues.PermanentlyAppendTag();
  ASSERT_TRUE(clues.ReadTag("first"));
  EXPECT_EQ(*clues.ReadTag("first"), "Look under the rug");
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);

  // With true as second argument the constructor itself reports the missing file: the log is
  // checked before any other call on the model. The check for zero errors has to come before this
  // line.
  TaggedResourcesModel missing("nothing-here", true);
  EXPECT_TRUE(Host::Log::Contains("The Resource file you were looking for does not exist: saves/nothing-here.bytes"));
  EXPECT_FALSE(missing.FileExists());
}

// Oldest supported 1, current 2; remembers which reader ran.
class TwoVersions : public VersionedTaggedFileModel {
 public:
  using VersionedTaggedFileModel::VersionedTaggedFileModel;
  int OldestSupportedVersion() const override { return 1; }
  int CurrentVersion() const override { return 2; }
  // Records its arguments and returns whatever the test put in olderResult, so one class can play
  // both a successful and a failed upgrade.
  VersionedTaggedFileError LoadFromOlderVersion(int version, const Fields& fields) override {
    olderVersion = version;
    seen = fields;
    return olderResult;
  }
  VersionedTaggedFileError LoadFromCurrentVersion(const Fields& fields) override {
    currentCalled = true;
    seen = fields;
    return VersionedTaggedFileError::None;
  }
  // Stands for "not called". No row stores -100, so it cannot be mistaken for a version passed in
  // by Load.
  int olderVersion = -100;
  bool currentCalled = false;
  Fields seen;
  VersionedTaggedFileError olderResult = VersionedTaggedFileError::None;
};

TEST_F(TaggedFileModelTest, VersionedLoadResults) {
  struct Case {
    const char* content;  // nullptr: no file
    VersionedTaggedFileError expected;
    int olderVersion;  // -100: older reader not called
    bool currentCalled;
    const char* afterwards;  // the file after the load
  };
  // With versions 1 to 2 supported, a missing "Ver" and 0 are both too old, while a negative or
  // quoted version is invalid. 99999999999 does not fit an int but still has to count as too new,
  // not wrap into some other result. An array instead of an object gives the same result as no
  // file.
  const Case cases[] = {
      {nullptr, VersionedTaggedFileError::FileNotFound, -100, false, ""},
      {"{\"v\":1}", VersionedTaggedFileError::VersionTooOld, -100, false, "{\"v\":1}"},
      {"{\"Ver\":-3,\"v\":1}", VersionedTaggedFileError::VersionInvalid, -100, false, "{\"Ver\":-3,\"v\":1}"},
      {"{\"Ver\":\"2\",\"v\":1}", VersionedTaggedFileError::VersionInvalid, -100, false, "{\"Ver\":\"2\",\"v\":1}"},
      {"{\"Ver\":0,\"v\":1}", VersionedTaggedFileError::VersionTooOld, -100, false, "{\"Ver\":0,\"v\":1}"},
      {"{\"Ver\":3,\"v\":1}", VersionedTaggedFileError::VersionTooNew, -100, false, "{\"Ver\":3,\"v\":1}"},
      {"{\"Ver\":99999999999,\"v\":1}", VersionedTaggedFileError::VersionTooNew, -100, false,
       "{\"Ver\":99999999999,\"v\":1}"},
      {"{\"Ver\":2,\"v\":1}", VersionedTaggedFileError::None, -100, true, "{\"Ver\":2,\"v\":1}"},
      {"{\"Ver\":1,\"v\":1}", VersionedTaggedFileError::None, 1, false, "{\"Ver\":2,\"v\":1}"},
      {"[1,2]", VersionedTaggedFileError::FileNotFound, -100, false, "[1,2]"},
  };
  for (const auto& c : cases) {
    TwoVersions model(Library(), "versioned");
    // Removes the file of the previous row, which the row without content depends on. The result
    // is ignored because the first row has nothing to delete.
    model.DeleteFile();
    if (c.content) Put("versioned.txt", c.content);
    const std::string label = c.content ? c.content : "(no file)";
    EXPECT_EQ(model.Load(), c.expected) << label << ": got " << ToText(model.Load());
    EXPECT_EQ(model.olderVersion, c.olderVersion) << label;
    EXPECT_EQ(model.currentCalled, c.currentCalled) << label;
    // The file changes in one row: after the older reader succeeds with version 1, Load stores 2.
    // Refused files must stay exactly as they were.
    EXPECT_EQ(Text("versioned.txt"), c.afterwards) << label;
    if (c.currentCalled || c.olderVersion != -100) {
      EXPECT_EQ(model.seen, (VersionedTaggedFileModel::Fields{{"v", 1}})) << label << ": \"Ver\" is taken out";
    }
  }
}

TEST_F(TaggedFileModelTest, FailedOlderLoadKeepsTheStoredVersion) {
  TwoVersions model(Library(), "versioned");
  model.olderResult = VersionedTaggedFileError::VersionInvalid;
  Put("versioned.txt", "{\"Ver\":1}");
  // The stored version moves up after the older reader has succeeded, not before. As the file
  // still says 1, a later Load takes the older path again instead of treating unconverted tags as
  // current.
  EXPECT_EQ(model.Load(), VersionedTaggedFileError::VersionInvalid);
  EXPECT_EQ(Text("versioned.txt"), "{\"Ver\":1}");
}

TEST_F(TaggedFileModelTest, NewVersionedFileCarriesTheCurrentVersion) {
  TwoVersions model(Library(), "versioned");
  // TwoVersions writes no tags of its own, so "Ver" comes from the base class. Without it, a new
  // file would be refused as too old at its first load.
  EXPECT_EQ(model.CreateFile(), TaggedFileError::None);
  EXPECT_EQ(Text("versioned.txt"), "{\"Ver\":2}");
}

TEST_F(TaggedFileModelTest, InstallRecordIsCreatedOnceAndLoadsBack) {
  EXPECT_EQ(InstallInfo::Load(), nullptr) << "no file, no record";

  const auto created = InstallInfo::Create(GameServiceId::DEV, {SlotId{0}, SlotId{3}});
  ASSERT_TRUE(created);
  // Create writes the file at once, without a call to Save. Enum and slot ids are stored as plain
  // numbers, so changing the value of DEV would change the meaning of existing files.
  EXPECT_EQ(Text("install_info.txt"), "{\"Ver\":0,\"gsid\":1,\"sids\":[0,3]}");

  const auto again = InstallInfo::Create(GameServiceId::GPS, {});
  // The second call returns the existing record and ignores its arguments: the id stays DEV
  // although GPS was passed.
  EXPECT_EQ(again, created);
  EXPECT_EQ(again->gameServiceId, GameServiceId::DEV);
  EXPECT_TRUE(Host::Log::Contains("Attempted to create install info when it already exists."));

  const auto loaded = InstallInfo::Load();
  ASSERT_TRUE(loaded);
  EXPECT_NE(loaded, created) << "a load makes a new record";
  EXPECT_EQ(InstallInfo::Current(), loaded);
  EXPECT_EQ(loaded->gameServiceId, GameServiceId::DEV);
  EXPECT_EQ(loaded->slotIds, (std::vector<SlotId>{SlotId{0}, SlotId{3}}));
  EXPECT_EQ(loaded->Version(), InstallInfo::CurrentVersion);
}

TEST_F(TaggedFileModelTest, InstallRecordThisBuildCannotReadIsNeitherTakenNorOverwritten) {
  // Each used to load as a record of defaults, and the next Save wrote over the file.
  for (const std::string stored : {R"({"Ver":0,"gsid":"x","sids":[0]})", R"({"Ver":0,"gsid":9,"sids":[0]})",
                                   R"({"Ver":1,"gsid":1,"sids":[0]})", R"({"Ver":2.0,"gsid":1,"sids":[0]})",
                                   R"({"Ver":-1,"gsid":1,"sids":[0]})"}) {
    // The current record is static and would survive into the next round, where Create would
    // return it instead of making a new one. The data folder is set again after the reset, before
    // any file is touched.
    Host::Statics::ResetAll();
    Host::DataFolder::Use(folder.path());
    Host::Log::ClearCaptured();
    Put("install_info.txt", stored);
    EXPECT_EQ(InstallInfo::Load(), nullptr) << stored;
    // Counted before Create and Save run, so the single error belongs to Load.
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << stored << ": one line says why";
    ASSERT_TRUE(InstallInfo::Create(GameServiceId::DEV, {SlotId{0}})) << stored;
    // Create still gives a usable record in memory, but it must not reach the disk: the stored
    // file is well-formed JSON, perhaps from a newer program, and stays as it is.
    EXPECT_FALSE(InstallInfo::Save()) << stored;
    EXPECT_EQ(Text("install_info.txt"), stored);
  }
}

TEST_F(TaggedFileModelTest, BrokenInstallRecordIsMovedAsideWhenSaved) {
  Put("install_info.txt", "{\"Ver\":0,\"gs");
  EXPECT_EQ(InstallInfo::Load(), nullptr);
  ASSERT_TRUE(InstallInfo::Create(GameServiceId::DEV, {SlotId{0}}));
  // Unlike the well-formed records above, this text is cut off in the middle and is no JSON at
  // all, so the new record may take its place once the old file has been renamed.
  EXPECT_EQ(Text("install_info.txt"), "{\"Ver\":0,\"gsid\":1,\"sids\":[0]}");
  EXPECT_TRUE(Testing::LogMentions("could not be used and was moved aside to"));
  EXPECT_EQ(folder.Names("saves").size(), 2u) << "the broken file is kept beside the new one";
}

TEST_F(TaggedFileModelTest, FailedCreateOrDeleteIsReportedNotNone) {
  struct Case {
    Host::AtomicStep failing;
    bool existsBefore;
    TaggedFileError expected;
  };
  const Case cases[] = {
      {Host::AtomicStep::WriteTemp, false, TaggedFileError::WriteFailed},
      {Host::AtomicStep::Rename, false, TaggedFileError::WriteFailed},
      {Host::AtomicStep::Remove, true, TaggedFileError::DeleteFailed},
  };
  for (const auto& c : cases) {
    Host::Log::ClearCaptured();
    StartingTags model(Library(), "notes");
    if (c.existsBefore) Put("notes.txt", "{\"a\":7}");
    const Host::AtomicStep failing = c.failing;
    Host::AtomicFile::SetFailureHook([failing](Host::AtomicStep step, const std::string&) { return step == failing; });
    const TaggedFileError result = c.existsBefore ? model.DeleteFile() : model.CreateFile();
    // The hook is global and has to go before the checks and the clean-up. Left in place, it would
    // also fail the DeleteFile at the end of the Remove row.
    Host::AtomicFile::SetFailureHook(nullptr);
    EXPECT_EQ(result, c.expected) << Host::ToText(c.failing) << ": got " << ToText(result);
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << Host::ToText(c.failing);
    // A failed write leaves no file behind and a failed removal leaves the old one, so existence
    // afterwards equals existence before in all three rows.
    EXPECT_EQ(model.FileExists(), c.existsBefore) << "what was on disk stays as it was";
    model.DeleteFile();
  }
}

TEST_F(TaggedFileModelTest, TagWriterKeepsAnUnreadableFileAsideInsteadOfDroppingItsTags) {
  // One text is cut off; the other two are valid JSON but not objects, so they have no tags to
  // merge with the new one.
  for (const std::string stored : {"{\"a\":1,\"b\":", "[1,2]", "5"}) {
    Host::Log::ClearCaptured();
    std::filesystem::remove_all(folder / "saves");
    Put("keys.txt", stored);
    Host::TagWriter writer(Library(), "saves/keys.txt");
    writer.Write("k", 3);
    ASSERT_TRUE(writer.Save(true)) << stored;
    EXPECT_EQ(Text("keys.txt"), "{\"k\":3}") << stored;
    const auto names = folder.Names("saves");
    ASSERT_EQ(names.size(), 2u) << stored;
    // Taking names[1] as the moved file relies on the listing giving keys.txt first.
    EXPECT_EQ(Text(names[1]), stored) << names[1] << " holds what the file held";
    EXPECT_TRUE(Testing::LogMentions("could not be used and was moved aside to")) << stored;
  }

  // A file that cannot be read at all is not written over.
  std::filesystem::remove_all(folder / "saves");
  // Makes keys.txt a folder, so it exists but cannot be opened as a file. With no content to keep
  // aside, Save has to refuse.
  Put("keys.txt/inside", "x");
  Host::TagWriter writer(Library(), "saves/keys.txt");
  writer.Write("k", 3);
  EXPECT_FALSE(writer.Save(true));
  EXPECT_EQ(Text("keys.txt/inside"), "x");

  // A file kept without tags is replaced whole by design; nothing is moved aside.
  std::filesystem::remove_all(folder / "saves");
  Put("count.txt", "5");
  Host::TagWriter raw(Library(), "saves/count.txt");
  raw.Write("k", 6);
  ASSERT_TRUE(raw.Save(false));
  EXPECT_EQ(folder.Names("saves"), std::vector<std::string>{"count.txt"});
}

TEST_F(TaggedFileModelTest, TaggedKeysAdvanceUnderK) {
  Host::TagWriter writer(Library(), "saves/keys.txt");
  // Building a generator on a writer without a key puts "k" there with 0. NextKey returns the
  // current key and stores the following one, so after 0 and 1 the writer holds 2, which reaches
  // the file with Save.
  TaggedUniqueKeyGenerator fresh(writer);
  EXPECT_EQ(writer.Tags(), (nlohmann::json{{"k", 0}}));
  EXPECT_EQ(fresh.NextKey(writer), 0);
  EXPECT_EQ(fresh.NextKey(writer), 1);
  EXPECT_EQ(fresh.Peek(), 2);
  ASSERT_TRUE(writer.Save(true));

  TaggedUniqueKeyGenerator read(Host::TagReader(Library(), "saves/keys.txt"));
  EXPECT_EQ(read.Peek(), 2);
  read.ResetKey(writer);
  EXPECT_EQ(read.Peek(), 0);
  EXPECT_EQ(writer.Tags()["k"], 0);
  // A generator reset through a writer puts the word File where the managed kind, tested below,
  // gives the actual path.
  EXPECT_TRUE(Host::Log::Contains("You have reset the UniqueKey stored at path: File"));
}

TEST_F(TaggedFileModelTest, KeysRunOutAtTheLastInt) {
  struct Case {
    int key;
    bool hasMore;
  };
  // INT_MAX itself is not handed out: it marks the counter as used up. The last key is therefore
  // 2147483646, and -1 as a stored counter still has keys after it.
  const Case cases[] = {{0, true}, {-1, true}, {INT_MAX - 1, true}, {INT_MAX, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(TaggedUniqueKeyGenerator(c.key).HasMoreKeys(), c.hasMore) << "key " << c.key;
  }
  Host::TagWriter writer(Library(), "saves/keys.txt");
  TaggedUniqueKeyGenerator last(INT_MAX - 1);
  EXPECT_EQ(last.NextKey(writer), INT_MAX - 1);
  // Callers have to test for -1, the answer when no key is left. The counter stays at INT_MAX, so
  // asking again cannot start reusing keys.
  EXPECT_EQ(last.NextKey(writer), -1) << "no key past the last one, and no wrap to negative keys";
  EXPECT_EQ(last.Peek(), INT_MAX);
  EXPECT_TRUE(Host::Log::Contains("No unique keys are left in saves/keys.txt."));
}

TEST_F(TaggedFileModelTest, ManagedKeysLiveInTheirOwnFile) {
  ManagedTaggedUniqueKeyGenerator first(Library(), "ids");
  EXPECT_EQ(Text("ids.txt"), "0") << "a new counter file starts at key 0, without tags";
  EXPECT_EQ(first.NextKey(), 0);
  // Here the new counter is on disk after the call, with no separate Save. That is why the second
  // generator, built from the same file, goes on at 2.
  EXPECT_EQ(first.NextKey(), 1);
  EXPECT_EQ(Text("ids.txt"), "2");

  ManagedTaggedUniqueKeyGenerator second(Library(), "ids");
  EXPECT_EQ(second.Peek(), 2);
  second.ResetKey();
  EXPECT_EQ(Text("ids.txt"), "0");
  EXPECT_TRUE(Host::Log::Contains("You have reset the UniqueKey stored at path: saves/ids.txt"));

  Put("ids.txt", "not a number");
  ManagedTaggedUniqueKeyGenerator broken(Library(), "ids");
  // Unreadable text restarts the count at 0, so keys given out earlier can come up again; the log
  // line is the sign of it.
  EXPECT_EQ(broken.Peek(), 0);
  EXPECT_TRUE(Host::Log::Contains("The unique key file saves/ids.txt does not hold a key; counting from 0"));
}

TEST_F(TaggedFileModelTest, PieceStateValuesInFieldOrder) {
  Logic::Iso::Puzzle::PieceState state;
  state.id = 12;
  state.debugName = "Lamp";
  state.placed = true;
  state.placement.gridName = "Floor";
  state.placement.location = {3, -1};
  state.placement.direction = Direction::LEFT;
  state.placement.stackPosition = 2;
  // The position in the list is all that identifies a value: location takes two places and LEFT is
  // stored as 5, making eight in total. A new field in the middle would shift the meaning of
  // stored lists.
  const nlohmann::json values = PieceStateSaveType::Write(state);
  EXPECT_EQ(values, nlohmann::json::parse(R"([12,"Lamp",true,"Floor",3,-1,5,2])"));

  const auto read = PieceStateSaveType::Read(values);
  ASSERT_TRUE(read);
  // Compares the written lists, which covers all eight values at once.
  EXPECT_EQ(PieceStateSaveType::Write(*read), values);

  // These fail for a missing value, a number in place of a bool, a direction outside the enum, an
  // object in place of a list, and two numbers too large for an int. 4294967296 is 2^32 and would
  // become 0 if cut to 32 bits.
  const char* broken[] = {R"([12,"Lamp",true,"Floor",3,-1,5])", R"([12,"Lamp",1,"Floor",3,-1,5,2])",
                          R"([12,"Lamp",true,"Floor",3,-1,10,2])", R"({"id":12})",
                          R"([12,"Lamp",true,"Floor",3,-1,5,4294967296])",
                          R"([12,"Lamp",true,"Floor",18446744073709551615,-1,5,2])"};  // once wrapped to -1
  for (const char* text : broken) {
    // Starts from a valid state, so a reader that assigned values before finding the bad one could
    // leave a mixture, which the comparison below is there to catch.
    Logic::Iso::Puzzle::PieceState given = *read;
    EXPECT_FALSE(PieceStateSaveType::Read(nlohmann::json::parse(text), given)) << text;
    EXPECT_EQ(PieceStateSaveType::Write(given), values) << text << ": the given state stays as it was";
  }
}

}  // namespace
