// The story position: comparable positions, advancing, transitions and their fallbacks, the end of
// the story, jumps and reading the position from the save.
#include <gtest/gtest.h>

#include "framework/Engine.h"
#include "framework/EngineRegistry.h"
#include "game/EngineFactory.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "story/StorylineManager.h"
#include "story/TransitionStoryElement.h"
#include "support/BootFixture.h"
#include "support/LogMentions.h"
#include "transition/CutsceneEngineSpecs.h"

namespace StoryTests {

// Becomes current at once and stays available unless told otherwise.
class StubEngine : public Velmora::Engine<StubEngine> {
 public:
  // Names itself the current engine in the first step of the routine, without waiting for a frame.
  // shared_from_this needs an engine already owned by a shared_ptr, which is why the fixture
  // creates its stubs with make_shared.
  Host::Routine StartEngine(std::shared_ptr<Velmora::IEngine>, NewCurrentEngine cb) override {
    if (cb) cb(shared_from_this());
    co_return;
  }
  Host::Routine StopEngine() override { co_return; }
  // Opens the base class's availability switch to tests, so they can imitate an engine that is
  // busy.
  void MakeAvailable(bool available) { SetAvailable(available); }
};

}  // namespace StoryTests

namespace {

using namespace Velmora;
using namespace Velmora::Story;
using StoryTests::StubEngine;

// Boots the game with a test storyline and replaces the engine factories by recorders, so a test
// can read which engine the story asked for without running it. Inside the fixture its own name
// hides the story type, hence the fully qualified Velmora::Story::Storyline further down.
class Storyline : public Testing::BootFixture {
 protected:
  // The order matters: factories and configuration are in place before Boot, and the manager, the
  // active storyline and the save are fetched only after it. Clearing the log last keeps boot
  // messages out of the tests' checks.
  Storyline() {
    EngineRegistry::RegisterEngine(EngineType::MainMenu, [this](const std::shared_ptr<EngineSpecs>&) {
      return Switched("MainMenu");
    });
    // The cast is unchecked and relies on the registry passing each factory the specs that belong
    // to its engine type.
    EngineRegistry::RegisterEngine(EngineType::Cutscene, [this](const std::shared_ptr<EngineSpecs>& s) {
      return Switched("Cutscene:" + std::static_pointer_cast<Transition::CutsceneEngineSpecs>(s)->Cutscene->nameId);
    });
    // Adds " FromSave" only for that load mode, so a plain puzzle name in the list also states
    // that the puzzle was not asked to load from the save.
    EngineRegistry::RegisterEngine(EngineType::PrequelPuzzle, [this](const std::shared_ptr<EngineSpecs>& s) {
      auto puzzle = std::static_pointer_cast<Puzzle::PuzzleEngineSpecs>(s);
      return Switched("Puzzle:" + puzzle->Puzzle->nameId +
                      (puzzle->LoadMode == Puzzle::PuzzleLoadMode::FromSave ? " FromSave" : ""));
    });
    auto config = Config();
    config->gameFlowConfigs.storyline = "Story/TestStoryline";
    // No splash end: no engine runs until a test switches.
    config->productivitySettings.skipSplashScreen = false;
    Boot(config, false);
    story = StorylineManager::Instance();
    line = StorylineManager::ActiveStoryline();
    save = PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>();
    Host::Log::ClearCaptured();
  }
  // The registered lambdas hold this fixture's address, and the registry outlives the fixture.
  // Empty factories replace them so that no later switch calls into a destroyed object.
  ~Storyline() override {
    for (auto type : {EngineType::MainMenu, EngineType::Cutscene, EngineType::PrequelPuzzle}) EngineRegistry::RegisterEngine(type, {});
  }

  // Records the request in order and returns a new stub each time, so no availability set by a
  // test carries over to the next engine.
  std::shared_ptr<IEngine> Switched(std::string what) {
    switches.push_back(std::move(what));
    return std::make_shared<StubEngine>();
  }
  // Indexes are zero-based and unchecked: Element(0, 8) is Puzzle 1.3, the ninth element of
  // Chapter 1. The returned pointer is owned by the storyline and valid only as long as that is.
  const StoryElement* Element(int chapter, int element) const { return line->chapters[chapter]->storyElements[element].get(); }
  // Moves the story, lets a frame pass, then forgets the switches and messages this caused, so a
  // test sees only what follows. The saved and furthest positions keep the effect of the jump.
  void JumpTo(int chapter, int element) {
    story->SetCurrentStoryElement(Element(chapter, element));
    Frame();
    switches.clear();
    Host::Log::ClearCaptured();
  }
  std::pair<std::string, std::string> SavedPosition() const {
    return {save->storyState->currentChapter, save->storyState->currentStoryElement};
  }
  // The furthest position lives in the cross-story state, apart from the current one, and so
  // survives when the current position is cleared or moved back.
  std::pair<std::string, std::string> Furthest() const {
    return {save->crossStoryState->furthestChapter, save->crossStoryState->furthestStoryElement};
  }

  StorylineManager* story = nullptr;
  // Shared ownership keeps the elements alive whose raw pointers Element hands out.
  std::shared_ptr<const Velmora::Story::Storyline> line;
  std::shared_ptr<TolvennsPuzzleGameSave> save;
  std::vector<std::string> switches;
};

// A position is the chapter index times 256 plus the element index. Puzzle 1.3 at index 8 of the
// first chapter gives 8, and Puzzle 3.1 at the start of the third gives 2 * 256 + 0 = 512.
// Anything not found gives -1, which sorts before every real position.
TEST_F(Storyline, ComparablePositionsOrderLikePlayAndOverlapPastTwoHundredFiftySixElements) {
  struct Case {
    std::string chapter, element;
    int expected;
  };
  // The fourth row names a real chapter and a real element that do not belong together. It gives
  // -1, so an element is looked up only within the chapter named.
  const std::vector<Case> cases = {
      {"Chapter 1", "Puzzle 1.1", 0}, {"Chapter 1", "Puzzle 1.3", 8}, {"Chapter 3", "Puzzle 3.1", 2 * 256},
      {"Chapter 3", "Puzzle 1.1", -1}, {"Chapter 9", "Puzzle 1.1", -1}, {"", "", -1}, {"Chapter 1", "", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StorylineManager::GetComparableStoryPosition(line.get(), c.chapter, c.element), c.expected)
        << c.chapter << " / " << c.element;
  // With the element id alone, the chapter is found from the storyline and the result is the same
  // 512.
  EXPECT_EQ(StorylineManager::GetComparableStoryPosition(line.get(), "Puzzle 3.1"), 512);
  EXPECT_EQ(story->GetComparableStoryPosition(*Element(0, 8)), 8);

  Velmora::Story::Storyline big;
  for (int c = 0; c < 2; ++c) {
    auto chapter = std::make_shared<Chapter>();
    chapter->nameId = "C" + std::to_string(c);
    // 300 elements go past the 256 positions a chapter has to itself. C0E256 gives 0 * 256 + 256
    // and C1E0 gives 1 * 256 + 0, both 256, so the numbers order the story strictly only while
    // chapters hold at most 256 elements.
    for (int e = 0; e < 300; ++e) {
      auto element = std::make_shared<TransitionStoryElement>();
      element->nameId = chapter->nameId + "E" + std::to_string(e);
      chapter->storyElements.push_back(element);
    }
    big.chapters.push_back(chapter);
  }
  EXPECT_EQ(StorylineManager::GetComparableStoryPosition(&big, "C0", "C0E256"), 256);
  EXPECT_EQ(StorylineManager::GetComparableStoryPosition(&big, "C1", "C1E0"), 256);
}

// In each row the element after the start is a transition that cannot be carried out. The story
// must log why and then go on to the element behind it, so the player is never stuck on a
// transition.
TEST_F(Storyline, TransitionsFallBackToAnOrdinaryContinueWithTheirTexts) {
  struct Case {
    // The starting index; the transition sits at from + 1 and the element finally reached at from
    // + 2. Starting at 0, for example, the story passes 1 and stops at 2, Puzzle 1.2.
    int from;  // element index in chapter 1
    std::string text;
    Host::LogLevel level;
    std::string switchedTo;
    std::pair<std::string, std::string> saved;
  };
  const std::vector<Case> cases = {
      {0,
       "Current engine is not PuzzleEngine or the puzzle is null. Cannot soft transition to next puzzle. Falling back "
       "to normal Continue Storyline.",
       Host::LogLevel::Error, "Puzzle:Puzzle 1.2", {"Chapter 1", "Puzzle 1.2"}},
      {2, "Soft transition set to false. Only soft transitions are currently supported. Falling back to normal Continue Storyline.",
       Host::LogLevel::Warning, "Cutscene:Cutscene 1.1", {"Chapter 1", "Cutscene 1.1"}},
      {4, "Soft transitions not yet supported for Cutscenes. Falling back to normal Continue Storyline.",
       Host::LogLevel::Warning, "Cutscene:Cutscene 1.2", {"Chapter 1", "Cutscene 1.2"}},
  };
  for (const auto& c : cases) {
    JumpTo(0, c.from);
    story->AdvanceToNextStoryElement();
    Frame();
    EXPECT_TRUE(Host::Log::Contains(c.text)) << "from element " << c.from;
    // Finding the text is not enough, because the level differs between rows: the missing puzzle
    // engine is an error, the unsupported transitions are warnings. Text and level must match on
    // the same entry.
    bool atLevel = false;
    for (const auto& l : Host::Log::Captured()) atLevel |= l.text == c.text && l.level == c.level;
    EXPECT_TRUE(atLevel) << c.text;
    EXPECT_EQ(switches, std::vector<std::string>{c.switchedTo});
    EXPECT_EQ(SavedPosition(), c.saved) << "the transition element itself is never the saved position";
    EXPECT_EQ(story->CurrentStoryElementIndex(), c.from + 2);
  }
}

// An unavailable engine holds the story back: advancing logs a message and leaves both the index
// and the saved position as they were.
TEST_F(Storyline, AdvanceWhileTheEngineIsUnavailableChangesNothing) {
  JumpTo(0, 0);
  ASSERT_TRUE(GameManager::SwitchEngines(std::make_shared<Testing::TestSpecs>(EngineType::MainMenu)));
  // The switch takes effect as the frame runs. Without it, CurrentEngine on the next line would
  // not yet be the stub that the cast expects.
  Frame();
  std::static_pointer_cast<StubEngine>(GameManager::CurrentEngine())->MakeAvailable(false);
  const auto before = SavedPosition();
  story->AdvanceToNextStoryElement();
  EXPECT_TRUE(Host::Log::Contains("Current engine is unavailable, please hold..."));
  EXPECT_EQ(story->CurrentStoryElementIndex(), 0);
  EXPECT_EQ(SavedPosition(), before);
}

// Chapter 3 holds the last element, so advancing from it ends the story: one more playthrough,
// empty current ids, no current element and a switch to the main menu. The furthest position stays
// at the end.
TEST_F(Storyline, FinishingTheLastElementCountsAPlaythroughAndReturnsToTheMainMenu) {
  JumpTo(2, 0);
  const int playthroughs = save->crossStoryState->numPlaythroughs;
  story->AdvanceToNextStoryElement();
  Frame();
  EXPECT_EQ(save->crossStoryState->numPlaythroughs, playthroughs + 1);
  EXPECT_EQ(SavedPosition(), (std::pair<std::string, std::string>{"", ""})) << "no current position past the end";
  EXPECT_EQ(Furthest(), (std::pair<std::string, std::string>{"Chapter 3", "Puzzle 3.1"}));
  EXPECT_EQ(switches, std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(story->GetCurrentStoryElement(), nullptr);

  switches.clear();
  // Reading the save again turns the empty ids into a fresh start at the first element. Without
  // this call the manager would still stand past the end, where it has no current element.
  story->InitializeFromSave();
  story->ContinueAtCurrentStoryElement(StoryContinueMode::FromSave);
  Frame();
  EXPECT_EQ(switches, std::vector<std::string>{"Puzzle:Puzzle 1.1 FromSave"}) << "a finished story starts again";
}

TEST_F(Storyline, JumpToAnElementOutsideTheStorylineChangesNothing) {
  // Starts from index 8 and not from the beginning, so a refused jump that reset the position to
  // the first element would be noticed.
  JumpTo(0, 8);
  const auto saved = SavedPosition();
  const auto furthest = Furthest();
  // A local element that no chapter contains; its id appears in the expected message, which tells
  // which target was refused.
  Puzzle::PuzzleStoryElement stranger;
  stranger.nameId = "Elsewhere";
  story->SetCurrentStoryElement(&stranger);
  EXPECT_TRUE(Host::Log::Contains("Cannot set current story element. Story element is not in storyline: Elsewhere"));
  EXPECT_EQ(story->CurrentChapterIndex(), 0);
  EXPECT_EQ(story->CurrentStoryElementIndex(), 8);
  EXPECT_EQ(SavedPosition(), saved) << "the save keeps the player's position";
  EXPECT_EQ(Furthest(), furthest);
}

// Jumps from 8 up to 512 and back to 0. The current position follows each jump, while the furthest
// changes only when the new value is higher, so it ends at Chapter 3.
TEST_F(Storyline, JumpsLandOnTheTargetAndTheFurthestPositionNeverGoesDown) {
  JumpTo(0, 8);
  EXPECT_EQ(Furthest(), (std::pair<std::string, std::string>{"Chapter 1", "Puzzle 1.3"}));
  // A chapter may be passed as the target too. It resolves to its first element, so the position
  // names something that can be played.
  story->SetCurrentStoryElement(line->chapters[2].get());
  EXPECT_EQ(story->CurrentChapterIndex(), 2) << "a chapter target ends on its first element";
  EXPECT_EQ(story->CurrentStoryElementIndex(), 0);
  story->SetCurrentStoryElement(Element(0, 0));
  EXPECT_EQ(SavedPosition(), (std::pair<std::string, std::string>{"Chapter 1", "Puzzle 1.1"}));
  EXPECT_EQ(Furthest(), (std::pair<std::string, std::string>{"Chapter 3", "Puzzle 3.1"}));
}

// Each row writes a pair of ids into the save and has the manager read it. Index -1 means that no
// position was taken from the save.
TEST_F(Storyline, ReadingThePositionFromTheSave) {
  struct Case {
    std::string chapter, element;
    int chapterIdx, elementIdx;
    std::string error;
  };
  // Empty ids are normal and log no error; only an id the storyline does not know does. The two
  // messages tell an unknown chapter from an unknown element in a known one, and both leave the
  // indexes at -1.
  const std::vector<Case> cases = {
      {"", "", -1, -1, ""},
      {"Chapter 3", "Puzzle 3.1", 2, 0, ""},
      {"Chapter 3", "", -1, 0, ""},
      {"Chapter 9", "Puzzle 1.1", -1, -1, "Save game specifies an unknown chapter: Chapter (Chapter 9)"},
      {"Chapter 3", "Nope", -1, -1,
       "Save game specifies an unknown story element within a known chapter: Chapter (Chapter 3), Story Element (Nope)"},
  };
  for (const auto& c : cases) {
    Host::Log::ClearCaptured();
    save->storyState->currentChapter = c.chapter;
    save->storyState->currentStoryElement = c.element;
    // Read afresh for each row, since every call to InitializeFromSave counts one more play
    // session, even when the saved position is refused.
    const int sessions = save->storyState->numberOfPlaySessions;
    story->InitializeFromSave();
    EXPECT_EQ(story->CurrentChapterIndex(), c.chapterIdx) << c.chapter << "/" << c.element;
    EXPECT_EQ(story->CurrentStoryElementIndex(), c.elementIdx) << c.chapter << "/" << c.element;
    EXPECT_EQ(save->storyState->numberOfPlaySessions, sessions + 1);
    if (c.error.empty())
      EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
    else
      EXPECT_TRUE(Host::Log::Contains(c.error)) << c.error;
  }
  // A known chapter with an empty element id continues at the storyline's very first element.
  EXPECT_EQ(story->GetCurrentStoryElement(), Element(0, 0));
}

}  // namespace

namespace {

// Needs no booted game or story manager, because its test loads the storyline directly as a
// resource.
class StorylineContent : public Testing::WorldFixture {};

// A puzzle element that is missing, or whose file was cut in half, refused the whole storyline (so
// New Game did nothing) and was reported again at every look. The storyline keeps the rest.
TEST_F(StorylineContent, broken_puzzle_element_is_left_out_and_the_storyline_kept) {
  // The checks below count messages exactly, so anything logged before this point would spoil the
  // totals.
  Host::Log::ClearCaptured();
  const auto storyline = Host::Resources::Load<Velmora::Story::Storyline>("Story/BrokenContentStoryline");
  ASSERT_NE(storyline, nullptr);
  ASSERT_EQ(storyline->chapters.size(), 1u);
  // Collects the surviving ids in order, which shows both that the broken elements are gone and
  // that the ones around them kept their sequence.
  std::vector<std::string> ids;
  for (const auto& element : storyline->chapters[0]->storyElements) ids.push_back(element->nameId);
  EXPECT_EQ(ids, (std::vector<std::string>{"Missing Scene", "After Missing Scene", "Broken Track", "After Broken Track",
                                           "No Scene", "After No Scene", "After Broken Elements"}));
  struct Fault {
    const char* error;    // the file's own fault, naming the file (and where it breaks)
    const char* leftOut;  // the storyline's note
  };
  // Element numbers in the notes are zero-based places in the file: six kept elements take 0 to 5,
  // the two broken ones are 6 and 7, and "After Broken Elements" follows them.
  const Fault faults[] = {
      {"Resource 'Story/Puzzles/No Such Element' does not exist.",
       "Storyline 'Story/BrokenContentStoryline', chapter 'Chapter 1', element 6: no puzzle story element at "
       "'Story/Puzzles/No Such Element'; it is left out of the story."},
      {"Resource 'Story/Puzzles/Half Element' is not valid JSON: parse error at line 1, column 94:",
       "Storyline 'Story/BrokenContentStoryline', chapter 'Chapter 1', element 7: no puzzle story element at "
       "'Story/Puzzles/Half Element'; it is left out of the story."},
  };
  for (const Fault& f : faults) {
    // The parse error listed above stops at a colon, before the parser's own detail, so this check
    // looks for messages that mention the text.
    EXPECT_EQ(Testing::CountLogMentions(f.error), 1u) << f.error;
    EXPECT_EQ(Host::Log::Count(f.leftOut), 1u) << f.leftOut;
  }
  // The two file faults are the only errors. The two notes are logged below that level but at
  // least as warnings, which makes the 4 counted at the end.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 2u) << "one error for each broken file";
  // The second load must return the very same object. Reading the file again would repeat the
  // messages and raise the total of 4 checked next.
  EXPECT_EQ(Host::Resources::Load<Velmora::Story::Storyline>("Story/BrokenContentStoryline"), storyline);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 4u) << "nothing more at a second look";
}

}  // namespace
