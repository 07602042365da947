// The debug options: the jump's id, prefix match and jump, a jump to nothing, the main menu's
// Auto-Solve, the save options, the drag-threshold options with and without their component, and a
// click through the panel with F1 and the mouse.
#include <gtest/gtest.h>

#include "developer/DebugOptions.h"
#include "developer/DebugOptionsButton.h"
#include "developer/DevController.h"
#include "developer/DeveloperEngine.h"
#include "framework/EngineRegistry.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/imgui/DebugOption.h"
#include "host/imgui/DebugOptionsPanel.h"
#include "host/imgui/ImmediateGui.h"
#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/loop/Time.h"
#include "host/storage/Clipboard.h"
#include "input/DragThresholdCalculator.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "story/StorylineManager.h"
#include "support/BootFixture.h"
#include "support/LogMentions.h"

namespace {

using namespace Velmora;
using namespace Velmora::Developer;
using Type = DebugOptions::StoryElementType;

class DebugOptionsTest : public Testing::BootFixture {
 protected:
  // The factories go in before any test calls Start, so whatever the game launches is a recording
  // engine whose number shows in the log which kind was asked for.
  DebugOptionsTest() {
    // Story elements start recording engines: a puzzle is engine 3, a cutscene engine 4, the main menu 6.
    EngineRegistry::RegisterEngine(EngineType::PrequelPuzzle, [](const std::shared_ptr<EngineSpecs>&) {
      // Each call makes a new object. StepUntilStarted depends on that to tell a second puzzle
      // engine from the first.
      return std::make_shared<Testing::RecordingEngine<3>>();
    });
    EngineRegistry::RegisterEngine(EngineType::Cutscene, [](const std::shared_ptr<EngineSpecs>&) {
      return std::make_shared<Testing::RecordingEngine<4>>();
    });
    EngineRegistry::RegisterEngine(EngineType::MainMenu, [](const std::shared_ptr<EngineSpecs>&) {
      return std::make_shared<Testing::RecordingEngine<6>>();
    });
    // The panel tests lay out for the same 1280 by 720, and the click test turns y around with
    // that 720, so these numbers have to change together.
    Host::Screen::SetSize(1280, 720);
  }

  // The main configuration and the story's (the main menu's first item) both name the jump storyline;
  // no engine runs until a test asks for one.
  GameManager* Start(bool developerMode = false) {
    // The configuration is filled in completely before Boot receives it.
    auto config = Config();
    config->gameFlowConfigs.storyline = "Story/DebugJumpStoryline";
    config->mainMenuItems.push_back({"Config/DebugStoryConfig", ""});
    config->productivitySettings.skipSplashScreen = false;
    auto* manager = Boot(config, developerMode);
    Frames(3);
    return manager;
  }

  // Until an engine other than `previous` is current and available.
  bool StepUntilStarted(const std::shared_ptr<IEngine>& previous) {
    // Returns false when the bound of 60 * 20 = 1200 is reached first, which is why callers assert
    // on the result instead of going on with an engine that never came.
    return world->StepUntil(
        [&] {
          // Being different from `previous` matters when two jumps in a row start the same kind of
          // engine: the old one is still current and available for a while and would satisfy the
          // other two conditions. With a null `previous`, any available engine will do.
          const auto current = GameManager::CurrentEngine();
          return current && current != previous && current->IsAvailable();
        },
        60 * 20, Testing::FrameStep);
  }
  static TolvennsPuzzleGameSave* Save() {
    // Looked up afresh on each call, because a reset puts another record in the slot. The raw
    // pointer owns nothing, so don't hold it across ResetGameSave.
    return PersistentStateManager::Instance()->GetActiveSlotGameSave()->As<TolvennsPuzzleGameSave>().get();
  }
  static std::string EngineLine(const char* engine) { return Host::Format("Starting primary engine: {0}", engine); }
};

TEST(DebugOptionsIds, AChapterIsNamedByItsNumberAndAnyOtherElementByTypeChapterAndSub) {
  struct Case {
    Type type;
    int chapter, sub;
    const char* id;
  };
  // The chapter case passes sub 4 and expects it to be left out of the id.
  for (const Case& c : {Case{Type::Chapter, 2, 4, "Chapter 2"}, Case{Type::Puzzle, 3, 1, "Puzzle 3.1"},
                        Case{Type::Cutscene, 1, 2, "Cutscene 1.2"}})
    EXPECT_EQ(DebugOptions::ConstructStoryElementId(c.type, c.chapter, c.sub), c.id);
  // Without any setter called, the jump target is Chapter with both numbers at 1, which names
  // "Chapter 1".
  const auto& fresh = DebugOptions::Instance();
  EXPECT_EQ(fresh.SEType(), Type::Chapter);
  EXPECT_EQ(fresh.ChapterIndex(), 1);
  EXPECT_EQ(fresh.SubIndex(), 1);
}

TEST_F(DebugOptionsTest, JumpToGoesToTheFirstElementItsIdBeginsAndAChapterStandsForItsFirstElement) {
  auto* manager = Start();
  const auto flat = DebugOptions::GetFlattenedStoryElementList();
  // The list mixes chapters with their elements: "Chapter 1" at 0 and "Chapter 2" at 3 leave
  // places 1 and 2 for the first chapter's two elements.
  ASSERT_EQ(flat.size(), 10u);
  EXPECT_EQ(flat[0]->nameId, "Chapter 1");
  EXPECT_EQ(flat[3]->nameId, "Chapter 2") << "each chapter, then its elements";

  // `chapter` and `sub` are the numbers from the id and start at 1. The two expected indices count
  // from 0, and the element index doesn't count the chapter itself, so "Puzzle 3.1" is found at
  // chapter index 2, element index 1.
  struct Case {
    Type type;
    int chapter, sub;
    int chapterIndex, elementIndex;
    const char* engine;
  };
  // Null for the first round, so the first engine to become available counts as new.
  std::shared_ptr<IEngine> previous;
  // "Puzzle 3.1" also begins "Puzzle 3.12"; the first in story order wins.
  for (const Case& c :
       {Case{Type::Puzzle, 3, 1, 2, 1, "RecordingEngine<3>"}, Case{Type::Chapter, 2, 4, 1, 0, "RecordingEngine<3>"},
        Case{Type::Cutscene, 1, 2, 0, 1, "RecordingEngine<4>"}}) {
    SCOPED_TRACE(DebugOptions::ConstructStoryElementId(c.type, c.chapter, c.sub));
    // The first two cases expect the same engine line. Without clearing, the second would pass on
    // the line the first one left behind.
    Host::Log::ClearCaptured();
    auto& options = DebugOptions::Instance();
    options.SetSEType(c.type);
    options.SetChapterIndex(c.chapter);
    options.SetSubIndex(c.sub);
    // The story position and the active configuration are checked right after this call with no
    // frame in between, so the jump has to set both before it returns. The engine may take several
    // frames more.
    options.JumpToPoint();
    auto* story = Story::StorylineManager::Instance();
    EXPECT_EQ(story->CurrentChapterIndex(), c.chapterIndex);
    EXPECT_EQ(story->CurrentStoryElementIndex(), c.elementIndex);
    EXPECT_EQ(manager->ActiveGameConfig(), DebugOptions::StoryGameConfig()) << "the story's configuration is active";
    EXPECT_NE(manager->ActiveGameConfig(), manager->MainGameConfig());
    ASSERT_TRUE(StepUntilStarted(previous));
    EXPECT_TRUE(Testing::LogMentions(EngineLine(c.engine)));
    // The next round must wait for an engine other than this one.
    previous = GameManager::CurrentEngine();
  }
  // Cutscene 1.2 was the last case of the loop, so the save follows the latest jump.
  EXPECT_EQ(Save()->storyState->currentStoryElement, "Cutscene 1.2") << "the position is saved";
}

TEST_F(DebugOptionsTest, JumpToAnIdThatMatchesNothingLogsTheErrorAndLeavesTheGameAsItWas) {
  auto* manager = Start();
  auto* story = Story::StorylineManager::Instance();
  // Puts the story somewhere other than its beginning, at chapter index 1 and element index 0. A
  // failed jump that reset the position to the start would then be noticed.
  story->SetCurrentStoryElement(Story::StorylineManager::FindStoryElement("Puzzle 2.1"));
  // Taken before the jump, so that a changed number afterwards would reveal a new reading of the
  // save.
  const int sessions = Save()->storyState->numberOfPlaySessions;
  GameConfig* active = manager->ActiveGameConfig();

  auto& options = DebugOptions::Instance();
  options.SetSEType(Type::Puzzle);
  // Makes the id "Puzzle 6.4", which no element of the storyline begins with.
  options.SetChapterIndex(6);
  options.SetSubIndex(4);
  options.JumpToPoint();
  // Engines start some frames after a jump, so the test waits before it claims that none was
  // started.
  Frames(5);
  EXPECT_TRUE(Host::Log::Contains("Could not find story element to jump to."));
  EXPECT_EQ(story->CurrentChapterIndex(), 1);
  EXPECT_EQ(story->CurrentStoryElementIndex(), 0);
  EXPECT_EQ(Save()->storyState->currentStoryElement, "Puzzle 2.1");
  EXPECT_EQ(Save()->storyState->numberOfPlaySessions, sessions) << "the save was not read again";
  EXPECT_EQ(manager->ActiveGameConfig(), active);
  EXPECT_EQ(GameManager::CurrentEngine(), nullptr);
  EXPECT_FALSE(Testing::LogMentions("Starting primary engine"));
}

TEST_F(DebugOptionsTest, AutoSolveOnTheMainMenuLogsThatThereIsNoPuzzle) {
  Start();
  DebugOptions::Instance().TransitionToMainMenu();
  // Auto-Solve has to be tried with the main menu's engine really running, not in the time before
  // it starts.
  ASSERT_TRUE(StepUntilStarted(nullptr));
  EXPECT_TRUE(Testing::LogMentions(EngineLine("RecordingEngine<6>")));
  DebugOptions::Instance().AutoSolvePuzzle();
  EXPECT_TRUE(Host::Log::Contains("Attempted to auto-solve puzzle when no puzzle exists."));
}

TEST_F(DebugOptionsTest, ResetMakesAFreshRecordAndTheCopiesPutTheSaveOnTheClipboard) {
  Start();
  auto* saves = PersistentStateManager::Instance();
  // This id serves as a marker: the first copy must contain it, and the copy taken after the reset
  // must not.
  Save()->storyState->currentStoryElement = "Puzzle 3.12";
  saves->SaveActiveSlotGameSave();
  // Kept to compare identity. The reset has to put a different record in the slot, not empty the
  // old one in place.
  const auto before = saves->GetActiveSlotGameSave();

  DebugOptions::Instance().CopyGameSave();
  EXPECT_TRUE(Host::Log::Contains("Copied game save to clip board."));
  EXPECT_NE(Host::Clipboard::GetText().find("Puzzle 3.12"), std::string::npos) << Host::Clipboard::GetText();

  DebugOptions::Instance().ResetGameSave();
  EXPECT_TRUE(Host::Log::Contains("Reset game save in active slot"));
  ASSERT_NE(saves->GetActiveSlotGameSave(), nullptr);
  EXPECT_NE(saves->GetActiveSlotGameSave(), before);
  EXPECT_EQ(Save()->storyState->currentStoryElement, "");

  // The clipboard still holds the first copy at this point. The marker being gone proves that the
  // text was replaced, and finding "storyState" proves that a save was written and not an empty
  // string.
  DebugOptions::Instance().SerializeAndCopyGameSave();
  EXPECT_TRUE(Host::Log::Contains("Serialized and copied game save to clip board."));
  EXPECT_EQ(Host::Clipboard::GetText().find("Puzzle 3.12"), std::string::npos) << "the fresh record was copied";
  EXPECT_NE(Host::Clipboard::GetText().find("storyState"), std::string::npos);
}

TEST_F(DebugOptionsTest, DragThresholdOptionsReadMinusOneWithoutTheirComponentAndGoThroughToIt) {
  Start();
  auto& options = DebugOptions::Instance();
  // With no calculator in the world the getters fall back to false and -1 instead of failing.
  EXPECT_FALSE(options.DisplayDragStats());
  EXPECT_EQ(options.DragStatsUIScale(), -1);
  EXPECT_EQ(options.DragThreshold(), -1);
  // All three setters are tried in this state. They must neither crash nor remember the value for
  // a component that comes later.
  options.SetDragThreshold(0.5f);
  options.SetDisplayDragStats(true);
  options.SetDragStatsUIScale(2);
  EXPECT_EQ(options.DragThreshold(), -1) << "writes are ignored without the component";
  EXPECT_FALSE(options.DisplayDragStats());

  auto* object = world->CreateObject("Event System");
  auto* events = object->AddComponent<Host::EventSystem>();
  auto* drag = object->AddComponent<Input::DragThresholdCalculator>();
  // The options find the calculator without being told about it, and from here on read its own
  // value.
  EXPECT_FLOAT_EQ(options.DragThreshold(), drag->DragThresholdInInches());
  options.SetDragThreshold(0.5f);
  EXPECT_FLOAT_EQ(drag->DragThresholdInInches(), 0.5f);
  // No frame runs between the write and this check, so the setter itself has to convert the inches
  // and hand the pixels to the event system.
  EXPECT_EQ(events->pixelDragThreshold, Input::DragThresholdCalculator::ConvertInchesToScreenPixels(0.5f))
      << "the new threshold is applied at once";
  options.SetDisplayDragStats(true);
  options.SetDragStatsUIScale(2);
  EXPECT_TRUE(drag->DisplayStats);
  EXPECT_EQ(drag->StatsScale, 2);
}

TEST_F(DebugOptionsTest, ThePanelListsTheOptionsByCategoryAndSortValue) {
  Start();
  auto* panel = world->CreateObject("Panel")->AddComponent<Host::DebugOptionsPanel>();
  // Added twice on purpose: the second call must not make a second container, and the single
  // RemoveOptions at the end must be enough to empty the panel.
  DebugOptions::AddOptions(7);
  DebugOptions::AddOptions(7);
  EXPECT_EQ(panel->ContainerCount(), 1u) << "registered once";
  std::vector<std::string> shown;
  // Headings are the rows without an option and stay flush left, while options get two blanks. A
  // row without a text of its own appears under its member name, as SEType, ChapterIndex and
  // SubIndex do.
  for (const auto& row : panel->LayOut(1280, 720).rows)
    shown.push_back(row.option ? "  " + (row.text.empty() ? row.option->member : row.text) : row.text);
  // The categories are not in alphabetical order: Input comes after Unlocks. Adding or moving an
  // option means changing this list, since it is compared in full.
  EXPECT_EQ(shown, (std::vector<std::string>{"Game Save",
                                             "  Reset Game Save",
                                             "  Copy",
                                             "  Serialize and Copy",
                                             "Main Menu",
                                             "  Exit to Main Menu",
                                             "Puzzle",
                                             "  Auto-Solve",
                                             "  Alt Solutions",
                                             "Story Progression",
                                             "  Continue Story",
                                             "  Jump To",
                                             "  SEType",
                                             "  ChapterIndex",
                                             "  SubIndex",
                                             "Unlocks",
                                             "  Unlock All Fact Items",
                                             "  Unlock All Chapter Unlock Items",
                                             "Input",
                                             "  Display Drag Stats",
                                             "  Drag Stats UI Scale",
                                             "  Drag Threshold in Inches"}));
  DebugOptions::RemoveOptions(7);
  EXPECT_EQ(panel->ContainerCount(), 0u);
}

TEST_F(DebugOptionsTest, WithoutThePanelAddingTheOptionsLogsAnErrorAndChangesNothing) {
  Start();
  // Without a panel the request is dropped with an error in the log. Removing must then cope with
  // both the absent panel and options that were never added.
  DebugOptions::AddOptions(0);
  EXPECT_TRUE(Host::Log::Contains("There is no debug options panel to add the debug options to."));
  DebugOptions::RemoveOptions(0);  // nothing to remove from
}

// Developer mode keeps the panel in every scene: F1 opens it, the mouse steps the jump target to
// Puzzle 3.1 with the fields' buttons and presses Jump To.
TEST_F(DebugOptionsTest, InDeveloperModeF1OpensThePanelAndItsButtonsJumpTheStory) {
  Start(true);
  auto* panel = Host::DebugOptionsPanel::Service();
  ASSERT_NE(panel, nullptr) << "made by the game manager in developer mode";
  EXPECT_EQ(panel->ContainerCount(), 1u);
  EXPECT_FALSE(panel->IsOpen());

  // Taken once while the panel is still closed. The taps use these rectangles later, so the rows
  // must not move when the panel opens or a value changes.
  const auto layout = panel->LayOut(1280, 720);
  // Looks a row up by member name, not by its label. A name that isn't there is reported as a
  // failure and gives an empty row, so the test carries on and shows its other failures too.
  const auto row = [&](const char* member) {
    for (const auto& r : layout.rows)
      if (r.option && r.option->member == member) return r;
    ADD_FAILURE() << "no row for " << member;
    return Host::DebugOptionsPanel::Row{};
  };
  // Touches are from the bottom left; the panel's rectangles from the top left.
  const auto centre = [](const Host::Rect& r) { return Host::Vector2{r.x + r.width / 2, 720 - (r.y + r.height / 2)}; };
  auto script = std::make_shared<Host::ScriptedTouchSource>();
  // The script's frame numbers count from the next frame, not from the start of the program.
  script->SetStartFrame(Host::Time::frameCount() + 1);
  // F1 comes at frame 1, well before the first tap at frame 4, because a tap on a closed panel
  // would hit nothing.
  script->AddKeyRelease(1, Host::Key::F1);
  std::int64_t frame = 4;
  // A tap is held at one spot for two frames, and two free frames follow so that the next one
  // counts as separate. The six taps begin at frames 4, 8, 12, 16, 20 and 24, which leaves `frame`
  // at 28.
  const auto tap = [&](const Host::Rect& r) {
    script->AddStroke(0).At(frame, centre(r)).At(frame + 1, centre(r));
    frame += 4;
  };
  tap(row("SEType").plus);        // Cutscene
  tap(row("SEType").plus);        // Puzzle
  tap(row("ChapterIndex").plus);  // 2
  tap(row("ChapterIndex").plus);  // 3
  tap(row("SubIndex").minus);     // stays 1: the range starts there
  tap(row("JumpToPoint").field);
  Host::Input::SetSource(script);
  Host::Input::AttachTo(*world);

  // Three frames take in the F1 key but stop short of the first tap, so the panel is seen open
  // with its values untouched.
  Frames(3);
  EXPECT_TRUE(panel->IsOpen()) << "F1 opened it";
  EXPECT_NE(Host::ImmediateGui::FindButton("Jump To"), nullptr);
  // `frame` is 28 here and three frames have already gone by, so the last tap at 24 and 25 is
  // over, with some frames left for the jump to start its engine.
  Frames(static_cast<int>(frame));
  auto& options = DebugOptions::Instance();
  EXPECT_EQ(options.SEType(), Type::Puzzle);
  EXPECT_EQ(options.ChapterIndex(), 3);
  EXPECT_EQ(options.SubIndex(), 1);
  EXPECT_TRUE(Testing::LogMentions(EngineLine("RecordingEngine<3>")));
  auto* story = Story::StorylineManager::Instance();
  EXPECT_EQ(story->CurrentChapterIndex(), 2);
  EXPECT_EQ(story->CurrentStoryElementIndex(), 1);

  // Pressed by its label and not through the touch script, which has no strokes left.
  Host::ImmediateGui::Click(Host::DebugOptionsPanel::CloseLabel);
  Frames(2);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(Host::ImmediateGui::FindButton("Jump To"), nullptr);
}

TEST_F(DebugOptionsTest, TheDeveloperMenusButtonOpensAPanelThatGoesWithTheMenu) {
  Start();
  auto* object = world->CreateObject("Developer");
  object->AddComponent<DevController>();
  // The Init state is what makes the controller put up its menu, so the component has to exist
  // before this broadcast.
  GrandCentralDispatch::Broadcast<DeveloperEngine, GameState>(GameState::Init);
  Frame();
  // Started without developer mode, so there is no panel until the menu's button asks for one.
  EXPECT_EQ(Host::DebugOptionsPanel::Service(), nullptr);
  EXPECT_TRUE(Host::ImmediateGui::Click(DebugOptionsButton::Label));
  Frames(3);
  auto* panel = Host::DebugOptionsPanel::Service();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsOpen());
  // The panel made by the button already has the debug options in it. Nothing in this test adds
  // them.
  EXPECT_EQ(panel->ContainerCount(), 1u);
  EXPECT_EQ(Host::ImmediateGui::FindButton(DebugOptionsButton::Label), nullptr) << "hidden while the panel is open";
  EXPECT_NE(Host::ImmediateGui::FindButton("Reset Game Save"), nullptr);
  // Destroying the menu's object must take the panel along. Otherwise a panel would stay behind
  // with nobody to close it, and the last check would still find things drawn.
  world->Destroy(object);
  Frames(2);
  EXPECT_EQ(Host::DebugOptionsPanel::Service(), nullptr) << "it went with the menu";
  EXPECT_TRUE(Host::ImmediateGui::Drawn().empty());
}

}  // namespace
