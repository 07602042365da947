// The save record's JSON form: exact compact text, version upgrade, lenient reading, ASCII escapes.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "persistence/JsonTextGameSaveSerializer.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "support/LogMentions.h"

namespace {

using Velmora::TolvennsPuzzleGameSave;

// The text is compared byte for byte, so renaming or reordering a member, or adding a space,
// breaks the tests that use it. It is the state after Initialize, which is not zeros throughout:
// cross-story version 1, one play session, dialogue entry -1. The same text must also come out
// when sub-records are null, which ties the writer's fallback defaults to what Initialize leaves.
const char* const FreshInitialisedRecord =
    R"({"utcTimeStamp":0,)"
    R"("playerSettings":{"masterVolume":1,"musicVolume":1,"ambientVolume":1,"sfxVolume":1,"mute":false,"hintMode":0,"enableVibration":true},)"
    R"("crossStoryState":{"version":1,"numPlaythroughs":0,"furthestChapter":"","furthestStoryElement":"","numFreeTokensRemaining":0,"numRateRequestsDelivered":0},)"
    R"("storyState":{"currentChapter":"","currentStoryElement":"",)"
    R"("puzzleState":{"flowState":0,"puzzleState":{"pieceStates":[]},)"
    R"("stats":{"numPositionMoves":0,"numRotations":0,"numRemovals":0,"durationInSec":0},)"
    R"("hintsState":{"textHintPieceIds":[],"verifiedIds":[],"numCluesPurchased":0,"removedPieceIds":[],"completionHintPurchased":false},)"
    R"("tutorialPuzzleState":{"dialogueEntryId":-1,"antIconStates":[],"columnHintIds":[],"hintsUsedInPart1":false,"madeMistakeInPart1":false},)"
    R"("puzzle5_2State":{"guardFlagStates":[],"guardNumberHintIds":[]},"unnecessaryPiecePlaced":false},)"
    R"("currentTotalPlayTimeInSeconds":0,"numberOfPlaySessions":1},)"
    R"("achievementsState":{"achievementStates":[]},"unlocksState":{"unlockedBonusItemIDs":[]}})";

// The returned string holds its own copy of the characters, so it outlives the serializer created
// for this call. The save comes in by const reference, which lets a test write one record several
// times and compare the texts.
std::string Serialize(const Velmora::GameSave& save) {
  Velmora::JsonTextGameSaveSerializer serializer;
  return std::string(Velmora::AsText(serializer.Serialize(save)));
}

// Gives null both when the text yields no record and when the record is of another type, so tests
// assert the result before using it. The version upgrade is a separate step: tests that need it
// call UpdateToCurrentVersion on the result.
std::shared_ptr<TolvennsPuzzleGameSave> Deserialize(const std::string& text) {
  Velmora::JsonTextGameSaveSerializer serializer;
  auto record = serializer.Deserialize(Velmora::MakeBytes(text));
  return record ? record->As<TolvennsPuzzleGameSave>() : nullptr;
}

TEST(SaveRecord, FreshInitialisedRecordIsCompactJsonInDeclarationOrder) {
  auto save = std::make_shared<TolvennsPuzzleGameSave>();
  save->Initialize();
  EXPECT_EQ(Serialize(*save), FreshInitialisedRecord);
  // Checks the other direction. A member the reader dropped would come back with its constructor
  // value: the text holds version 1, for example, while an unset version is 0, so losing it would
  // change the second text.
  const auto back = Deserialize(FreshInitialisedRecord);
  ASSERT_TRUE(back);
  EXPECT_EQ(Serialize(*back), FreshInitialisedRecord) << "reading and writing again must not change the text";
}

TEST(SaveRecord, VersionUpgradeTable) {
  // The token count starts at 7 in each row, so a 3 afterwards shows that the upgrade step ran and
  // a 7 that it did not. A null error means the row must pass without any warning.
  struct Case {
    int storedVersion;
    bool usable;
    int version;
    int tokens;
    const char* error;
  };
  // Version 0 becomes 1 and its tokens are set to 3; version 1 is already current and keeps its 7.
  // For -1 and 2 the update returns false and must leave version and tokens alone, so a refused
  // save keeps its contents.
  const Case cases[] = {
      {0, true, 1, 3, nullptr},
      {1, true, 1, 7, nullptr},
      {-1, false, -1, 7, "CrossStoryState version -1 is not supported. Oldest supported version is 0."},
      {2, false, 2, 7, "CrossStoryState version 2 is too new. Current code version is 1."},
  };
  for (const auto& c : cases) {
    // The log is shared between rows. Without this, a message left by an earlier row could satisfy
    // or spoil the checks of the current one.
    Host::Log::ClearCaptured();
    TolvennsPuzzleGameSave save;
    save.crossStoryState->version = c.storedVersion;
    save.crossStoryState->numFreeTokensRemaining = 7;
    EXPECT_EQ(save.UpdateToCurrentVersion(), c.usable) << "stored version " << c.storedVersion;
    EXPECT_EQ(save.crossStoryState->version, c.version) << "stored version " << c.storedVersion;
    EXPECT_EQ(save.crossStoryState->numFreeTokensRemaining, c.tokens) << "stored version " << c.storedVersion;
    // Asked after the update, when a stored 0 has already become 1. The -1 row is refused too, but
    // for being too old, so 2 is the one row that answers true.
    EXPECT_EQ(save.IsNewerThanCurrentVersion(), c.storedVersion > 1);
    if (c.error) {
      EXPECT_TRUE(Host::Log::Contains(c.error)) << "expected the error: " << c.error;
    } else {
      EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u) << "stored version " << c.storedVersion;
    }
  }
}

TEST(SaveRecord, ReadingIsLenient) {
  // Absent members keep the constructor's value, unknown ones are ignored, wrong kinds and nulls
  // keep the default, a list entry that does not fit is skipped.
  const auto save = Deserialize(
      R"({"unknown":{"deep":[1,2]},"playerSettings":{"masterVolume":"loud","musicVolume":0.25,"mute":null},)"
      R"("crossStoryState":{"version":1,"numPlaythroughs":1e40,"furthestChapter":7},)"
      R"("storyState":{"currentChapter":"c2","puzzleState":null,"numberOfPlaySessions":4},)"
      R"("unlocksState":{"unlockedBonusItemIDs":["a",3,null,"b"]}})");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->utcTimeStamp, 0);
  EXPECT_EQ(save->playerSettings->masterVolume, 1.0f);
  EXPECT_EQ(save->playerSettings->musicVolume, 0.25f);
  EXPECT_FALSE(save->playerSettings->mute);
  EXPECT_TRUE(save->playerSettings->enableVibration);
  // 1e40 is valid JSON and fits a double, but it is far beyond what this field takes. The field
  // keeps 0 instead of a clipped or wrapped number.
  EXPECT_EQ(save->crossStoryState->numPlaythroughs, 0);
  EXPECT_EQ(save->crossStoryState->furthestChapter, "");
  EXPECT_EQ(save->storyState->currentChapter, "c2");
  EXPECT_EQ(save->storyState->numberOfPlaySessions, 4);
  // The stored null does not clear the sub-record: the object made by the constructor stays, and
  // the next line depends on that when it reads through it.
  ASSERT_TRUE(save->storyState->puzzleState);
  EXPECT_EQ(save->storyState->puzzleState->tutorialPuzzleState->dialogueEntryId, -1);
  // The 3 and the null are dropped and the strings keep their order, so "b" moves from index 3 to
  // index 1. The extra parentheses keep the macro from splitting the braces at the comma.
  EXPECT_EQ(save->unlocksState->unlockedBonusItemIDs, (std::vector<std::string>{"a", "b"}));
}

TEST(SaveRecord, UnreadableVersionIsTakenAsTooNewNotAsVersionZero) {
  // Each of these used to read as version 0 and be upgraded, resetting the tokens.
  for (const std::string version : {"2.0", "\"2\"", "2147483648", "1e3", "null", "-2147483649", "1e400", "{}"}) {
    Host::Log::ClearCaptured();
    // The token is pasted in as it stands, so "\"2\"" arrives as a string and 2.0 as a fraction.
    // 2147483648 is one above the largest 32-bit int, -2147483649 one below the smallest, 1e400 is
    // beyond a double, and 1e3 is whole in value but written with an exponent.
    const auto save = Deserialize(R"({"crossStoryState":{"version":)" + version + R"(,"numFreeTokensRemaining":7}})");
    ASSERT_TRUE(save) << version;
    EXPECT_FALSE(save->UpdateToCurrentVersion()) << version;
    // Even the negative number counts as newer, not as too old: a version that cannot be read says
    // nothing about the format, so the save is refused like one from a later program. The 7 tokens
    // prove that no upgrade from 0 ran, as that would leave 3.
    EXPECT_TRUE(save->IsNewerThanCurrentVersion()) << version;
    EXPECT_EQ(save->crossStoryState->numFreeTokensRemaining, 7) << version;
    EXPECT_TRUE(Testing::LogMentions("The game save field 'crossStoryState.version' holds")) << version;
  }
  // A missing member differs from the explicit null refused above. Here the constructor's 0
  // stands, so the upgrade runs and turns the 7 tokens into 3.
  const auto absent = Deserialize(R"({"crossStoryState":{"numFreeTokensRemaining":7}})");
  ASSERT_TRUE(absent);
  EXPECT_TRUE(absent->UpdateToCurrentVersion()) << "an absent version is the oldest format, 0";
  EXPECT_EQ(absent->crossStoryState->numFreeTokensRemaining, 3);
}

TEST(SaveRecord, OneOutOfRangeNumberSpoilsOnlyItsField) {
  const auto save = Deserialize(
      R"({"utcTimeStamp":5,"crossStoryState":{"version":1,"numPlaythroughs":1e400,"furthestChapter":"1e400"},)"
      R"("playerSettings":{"musicVolume":-1E+400,"sfxVolume":0.5},"storyState":{"currentChapter":"c3"}})");
  ASSERT_TRUE(save) << "one number no field can hold must not make the whole save unreadable";
  // The time stamp stands before the first bad number and currentChapter after the second, so both
  // checks together show that reading goes on past each of them.
  EXPECT_EQ(save->utcTimeStamp, 5);
  EXPECT_EQ(save->crossStoryState->numPlaythroughs, 0);
  EXPECT_EQ(save->crossStoryState->furthestChapter, "1e400") << "text that looks like a number stays text";
  EXPECT_EQ(save->playerSettings->musicVolume, 1.0f);
  EXPECT_EQ(save->playerSettings->sfxVolume, 0.5f);
  EXPECT_EQ(save->storyState->currentChapter, "c3");
  // The bad numbers are 1e400 and -1E+400. The quoted "1e400" is stored in a text field and must
  // not add a third error.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 2u) << "one error for each bad number";
  EXPECT_TRUE(Host::Log::Contains(
      "The game save field 'crossStoryState.numPlaythroughs' holds the out-of-range number 1e400, which does not fit; "
      "it keeps 0."));

  Host::Log::ClearCaptured();
  // A list entry has no default to fall back on, so it is left out. The log names its position in
  // the stored list, index 1, while the loaded list ends with one entry.
  const auto list = Deserialize(R"({"achievementsState":{"achievementStates":[{"achievementId":"a"},1e999]}})");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->achievementsState->achievementStates.size(), 1u);
  EXPECT_TRUE(Host::Log::Contains("The game save entry 'achievementsState.achievementStates[1]' holds the out-of-range "
                                  "number 1e999; it is skipped."));
}

TEST(SaveRecord, StoredEnumOutsideItsValuesFallsBackToTheDefault) {
  // The json member puts one enum field outside its values; field is the path the log must name,
  // with list positions as they are in the stored text.
  struct Case {
    const char* json;
    const char* field;
  };
  const Case cases[] = {
      {R"({"storyState":{"puzzleState":{"flowState":8}}})", "storyState.puzzleState.flowState"},
      {R"({"playerSettings":{"hintMode":2}})", "playerSettings.hintMode"},
      {R"({"achievementsState":{"achievementStates":[{"achievementId":"a","status":-1}]}})",
       "achievementsState.achievementStates[0].status"},
      {R"({"storyState":{"puzzleState":{"puzzleState":{"pieceStates":[{"placement":{"direction":10}}]}}}})",
       "storyState.puzzleState.puzzleState.pieceStates[0].placement.direction"},
      {R"({"storyState":{"puzzleState":{"puzzle5_2State":{"guardFlagStates":[{"flagState":3}]}}}})",
       "storyState.puzzleState.puzzle5_2State.guardFlagStates[0].flagState"},
      {R"({"storyState":{"puzzleState":{"tutorialPuzzleState":{"antIconStates":[{"flagState":99}]}}}})",
       "storyState.puzzleState.tutorialPuzzleState.antIconStates[0].flagState"},
  };
  for (const auto& c : cases) {
    Host::Log::ClearCaptured();
    const auto save = Deserialize(c.json);
    ASSERT_TRUE(save) << c.json;
    // The same checks serve all six texts: one field is spoiled in each, and the others must still
    // hold their defaults. A loop over a list that the text does not fill has nothing to visit and
    // passes.
    const auto& puzzle = *save->storyState->puzzleState;
    EXPECT_EQ(puzzle.flowState, Velmora::FlowState::Initial) << c.json;
    EXPECT_EQ(save->playerSettings->hintMode, Velmora::HintMode::On) << c.json;
    for (const auto& a : save->achievementsState->achievementStates)
      EXPECT_EQ(a.status, Velmora::AchievementStatus::Hidden) << c.json;
    for (const auto& p : puzzle.puzzleState->pieceStates)
      EXPECT_EQ(p.placement.direction, Velmora::Direction::DOWN) << c.json;
    for (const auto& f : puzzle.puzzle5_2State->guardFlagStates)
      EXPECT_EQ(f.flagState, Velmora::GuardFlagState::Neutral) << c.json;
    for (const auto& f : puzzle.tutorialPuzzleState->antIconStates)
      EXPECT_EQ(f.flagState, Velmora::AntIconFlag::Neutral) << c.json;
    // Exactly one error: the fallback is reported once, and the many members that are merely
    // absent from these short texts are not reported at all.
    EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 1u) << c.json;
    EXPECT_TRUE(Testing::LogMentions(std::string("The game save field '") + c.field + "'")) << c.json;
  }
}

TEST(SaveRecord, UnreadableTextIsNoRecord) {
  // The "[1,2]" and "\"text\"" cases are valid JSON but not objects. The "{}}" case shows that the
  // whole text must be used up: stopping at the first closed object would accept it.
  for (const std::string text : {"", "not json", "[1,2]", "\"text\"", "{\"utcTimeStamp\":", "\xff\xfe{}", "{}}"}) {
    EXPECT_FALSE(Deserialize(text)) << "'" << text << "' gave a record";
  }
  EXPECT_TRUE(Deserialize("{}")) << "an empty object is a record of defaults";
}

TEST(SaveRecord, TextOutsideAsciiIsEscapedAndSurvives) {
  TolvennsPuzzleGameSave save;
  const std::string ids[] = {"Kapitel-\xc3\xa4", "\xe2\x88\x9e tokens", "\xf0\x9f\x90\x9c ant", "quote\" back\\ tab\t"};
  save.storyState->currentChapter = ids[0];
  save.storyState->currentStoryElement = ids[1];
  save.unlocksState->unlockedBonusItemIDs = {ids[2], ids[3]};
  const std::string text = Serialize(save);
  // The loop variable is unsigned on purpose. Where plain char is signed, a byte such as 0xc3
  // would be negative and pass the comparison with 0x80.
  for (unsigned char c : text) ASSERT_LT(c, 0x80) << "the stored text must be pure ASCII: " << text;
  EXPECT_NE(text.find(R"("currentChapter":"Kapitel-\u00e4")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("\u221e tokens")"), std::string::npos) << text;
  // A character above U+FFFF needs two escapes. For U+1F41C, subtracting 0x10000 leaves 0xF41C;
  // its upper bits, 0x3D, give d83d and its lower ten, 0x1C, give dc1c.
  EXPECT_NE(text.find(R"("\ud83d\udc1c ant")"), std::string::npos) << text;
  const auto back = Deserialize(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->storyState->currentChapter, ids[0]);
  EXPECT_EQ(back->storyState->currentStoryElement, ids[1]);
  EXPECT_EQ(back->unlocksState->unlockedBonusItemIDs, (std::vector<std::string>{ids[2], ids[3]}));
}

TEST(SaveRecord, BrokenUtf8AndControlCharactersStayValidAscii) {
  struct Case {
    std::string id;
    const char* stored;
  };
  const Case cases[] = {
      {"bad\xff" "byte", R"("bad\ufffdbyte")"},
      {"cut\xe2\x88", R"("cut\ufffd\ufffd")"},
      {"over\xc0\xaf", R"("over\ufffd\ufffd")"},
      {"bell\x01", R"("bell\u0001")"},
  };
  for (const auto& c : cases) {
    TolvennsPuzzleGameSave save;
    save.storyState->currentChapter = c.id;
    const std::string text = Serialize(save);
    EXPECT_NE(text.find(std::string("\"currentChapter\":") + c.stored), std::string::npos) << text;
    // Getting the id itself back is not required, since a replaced byte is lost. What matters is
    // that one bad string does not make the save unreadable.
    EXPECT_TRUE(Deserialize(text)) << "the text must stay readable: " << text;
  }
}

TEST(SaveRecord, SubRecordsSetToNoneAreWrittenAsDefaults) {
  // The puzzle engine hands the placement over and drops the statistics for a while.
  auto save = std::make_shared<TolvennsPuzzleGameSave>();
  save->Initialize();
  save->storyState->puzzleState->puzzleState = nullptr;
  save->storyState->puzzleState->stats = nullptr;
  save->storyState->puzzleState->tutorialPuzzleState = nullptr;
  EXPECT_EQ(Serialize(*save), FreshInitialisedRecord);
  save->storyState = nullptr;
  save->playerSettings = nullptr;
  // Dropping a parent must produce its nested defaults as well. The text matches just because a
  // default story state already has one play session and a default tutorial state has entry -1, as
  // after Initialize.
  EXPECT_EQ(Serialize(*save), FreshInitialisedRecord);
  const auto back = Deserialize(Serialize(*save));
  ASSERT_TRUE(back && back->storyState && back->storyState->puzzleState->stats);
  EXPECT_EQ(back->storyState->puzzleState->stats->numRotations, 0);
}

TEST(SaveRecord, EveryFieldRoundTrips) {
  TolvennsPuzzleGameSave save;
  // The second number is below 2^62, so the OR acts as a sum: 5250686018427387904. That needs a
  // 64-bit field from writer to reader.
  save.utcTimeStamp = (std::int64_t{1} << 62) | 639000000000000000LL;
  save.playerSettings->ambientVolume = 0.1f;
  save.playerSettings->hintMode = Velmora::HintMode::Off;
  save.crossStoryState->version = 1;
  save.crossStoryState->numRateRequestsDelivered = 2;
  auto& puzzle = *save.storyState->puzzleState;
  puzzle.flowState = Velmora::FlowState::PostWinScreen;
  Velmora::Logic::Iso::Puzzle::PieceState piece;
  piece.id = 12;
  piece.debugName = "Tent";
  piece.placed = true;
  piece.placement = {"Floor", {3, -2}, Velmora::Direction::LEFT, 2};
  // The second, empty piece carries the defaults through the round trip. The first differs from
  // them in direction and stack position, so a swapped or skipped field shows.
  puzzle.puzzleState->pieceStates = {piece, {}};
  puzzle.stats->durationInSec = 61.5f;
  puzzle.hintsState->removedPieceIds = {4, 5};
  puzzle.tutorialPuzzleState->antIconStates = {{{1, 2}, Velmora::AntIconFlag::Nasty}};
  puzzle.puzzle5_2State->guardFlagStates = {{{7, 8}, Velmora::GuardFlagState::Clear}};
  // Packs two numbers into one int: 7 * 65536 + 8 = 458760.
  puzzle.puzzle5_2State->guardNumberHintIds = {(7 << 16) | 8};
  save.achievementsState->achievementStates = {{"quick-learner", Velmora::AchievementStatus::Unlocked}};

  const std::string text = Serialize(save);
  const auto back = Deserialize(text);
  ASSERT_TRUE(back);
  // Equal texts alone would not reveal a member that the writer leaves out, since it would be
  // missing from both. The checks below therefore compare loaded values with the ones set above.
  EXPECT_EQ(Serialize(*back), text);
  const auto& pieces = back->storyState->puzzleState->puzzleState->pieceStates;
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].placement.location, (Velmora::Logic::Iso::Puzzle::CellLocation{3, -2}));
  EXPECT_EQ(pieces[1].placement.direction, Velmora::Direction::DOWN) << "a new piece state faces DOWN";
  EXPECT_EQ(pieces[1].placement.stackPosition, 1);
  EXPECT_EQ(back->playerSettings->ambientVolume, 0.1f);
  EXPECT_EQ(back->utcTimeStamp, save.utcTimeStamp);
  // 0.1f widened to double is about 0.100000001490116, so the writer has to format it as a float
  // to get 0.1. The equality check on the loaded value shows that the short form loses nothing.
  EXPECT_NE(text.find(R"("ambientVolume":0.1,)"), std::string::npos) << "floats in their shortest form: " << text;
}

TEST(SaveRecord, AsGivesTheRecordOnlyAsItsOwnType) {
  std::shared_ptr<Velmora::GameSave> save = std::make_shared<TolvennsPuzzleGameSave>();
  EXPECT_EQ(save->As<TolvennsPuzzleGameSave>().get(), save.get());
  struct OtherSave : Velmora::GameSave {
    void Initialize() override {}
    bool UpdateToCurrentVersion() override { return true; }
    void WriteJson(Velmora::SaveJsonWriter&) const override {}
    void ReadJson(const Velmora::SaveJsonReader&) override {}
  };
  // Both types derive from GameSave, so an unchecked downcast would compile and return a pointer
  // to the wrong type. As has to look at the actual type and give null.
  EXPECT_FALSE(save->As<OtherSave>());
}

}  // namespace
