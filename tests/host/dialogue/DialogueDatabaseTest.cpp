// Loading dialogue databases: lenient per record, strict per file; the master database.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/MasterDatabase.h"
#include "support/LogMentions.h"
#include "support/WorldFixture.h"

namespace {

// Checks how dialogue databases load at two levels of strictness, then how lookups work across
// several of them. The fixture turns log capture on and empties it for each test, because the
// captured log is shared between tests and Errors() would otherwise count what earlier ones left.
// The loading tests pair the result, a database or null, with the number and wording of the
// captured errors.
class DialogueDatabaseTest : public Testing::WorldFixture {
 protected:
  DialogueDatabaseTest() {
    Host::Log::SetCapture(true);
    Host::Log::ClearCaptured();
  }
  std::size_t Errors() const { return Host::Log::CountAtLeast(Host::LogLevel::Error); }
};

TEST_F(DialogueDatabaseTest, BadRecordsAreSkippedWithFileConversationAndEntry) {
  auto database = Host::DialogueDatabase::Load("Dialogue/Lenient");
  ASSERT_TRUE(database);
  ASSERT_EQ(database->Actors().size(), 1u);
  ASSERT_EQ(database->Conversations().size(), 1u) << "the conversation without an id is left out";
  const Host::Conversation& mixed = database->Conversations()[0];
  // Indexes into entries are positions among the kept ones, so they can differ from the entry
  // number that an error names.
  ASSERT_EQ(mixed.entries.size(), 2u);
  EXPECT_EQ(mixed.entries[0].text, "Kept.");
  EXPECT_TRUE(mixed.entries[0].links.empty()) << "links to skipped or missing entries are dropped";
  EXPECT_EQ(mixed.entries[1].FindField("HintID")->value, "a") << "the first field of a title wins";
  // The exact total catches both a silent skip and a problem reported twice; the texts below name
  // five of the seven.
  EXPECT_EQ(Errors(), 7u);
  for (const char* text : {"Dialogue database Dialogue/Lenient: actor #1: field id is not an integer",
                           "conversation \"Mixed\" entry 1: field text is not a text; the entry is skipped.",
                           "conversation \"Mixed\" entry 2: a custom field's field value is missing",
                           "conversation \"Mixed\" entry 0: link to entry 99, which does not exist",
                           "conversation #1: field id is missing; the conversation is skipped."})
    EXPECT_TRUE(Testing::LogMentions(text)) << text;
}

TEST_F(DialogueDatabaseTest, AFileThatIsNoDatabaseIsRefusedWithOneError) {
  // The texts go from no JSON at all, through a root that is not an object, to a missing member
  // and members of the wrong kind. In the last one conversations is a valid empty list, so the
  // number given for actors is enough to refuse the file.
  const std::vector<const char*> files = {
      "", "not json", "[]", "{}", R"({"conversations": {}})", R"({"actors": 3, "conversations": []})",
  };
  for (const char* text : files) {
    // Without this the second text would already see two errors.
    Host::Log::ClearCaptured();
    EXPECT_EQ(Host::DialogueDatabase::Parse(text, "broken.json"), nullptr) << text;
    EXPECT_EQ(Errors(), 1u) << text;
    EXPECT_TRUE(Testing::LogMentions("Dialogue database broken.json: ")) << text;
  }
  Host::Log::ClearCaptured();
  EXPECT_EQ(Host::DialogueDatabase::Load("Dialogue/NoSuchFile"), nullptr);
  EXPECT_GE(Errors(), 1u);
}

TEST_F(DialogueDatabaseTest, MasterDatabaseAddsOnceAndSearchesInOrder) {
  auto first = Host::DialogueDatabase::Parse(
      R"({"actors": [{"id": 1, "name": "A"}], "conversations": [{"id": 1, "title": "T", "entries": [{"id": 0, "text": "first"}]}]})",
      "first");
  auto second = Host::DialogueDatabase::Parse(
      R"({"actors": [{"id": 2, "name": "B"}], "conversations": [{"id": 2, "title": "T", "entries": [{"id": 0, "text": "second"}]}]})",
      "second");
  Host::MasterDatabase master;
  master.AddDatabase(first);
  // Adding the same database again changes nothing: three calls leave a count of 2.
  master.AddDatabase(first);
  master.AddDatabase(second);
  EXPECT_EQ(master.Count(), 2u);
  EXPECT_EQ(master.FindConversation("T")->entries[0].text, "first");
  EXPECT_EQ(master.FindActor("B")->id, 2);
  // Both databases have a conversation titled "T", so removing the first uncovers the second
  // one's, while actor 1 existed only in the first and is gone.
  master.RemoveDatabase(first);
  EXPECT_EQ(master.FindConversation("T")->entries[0].text, "second");
  EXPECT_EQ(master.FindActor(1), nullptr);
}

}  // namespace
