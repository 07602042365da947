// The chapter-4 scene's level scripts on a small stage: 4-1's reveal, 4-2's signs and walk-throughs,
// and the master's sixteen-second transition from one board to the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "board/drawing/DrawingKeys.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoTile.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/iso/IsoBoxCollider.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/render/ParticleSystem.h"
#include "host/resources/Resources.h"
#include "host/routines/RoutineRunner.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "puzzle/levels/Puzzle4MasterController.h"
#include "puzzle/levels/PuzzleRainEffect.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueUIType.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"
#include "sequencer/CustomSequenceActionRegistrar.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Puzzle;
using Bus = GrandCentralDispatch;
using Logic::Iso::CellCoord;

// Loads a small chapter-4 scene for a chosen story element, then drives its scripts through
// registered sequence actions, bus messages and direct calls, stepping frames to check what has
// happened by a given moment. Wake comes first in each test, because it sets the story element,
// loads the scene and fills the controller pointers the rest relies on. The element is static and
// is read through the puzzle engine's binding, so a test can swap it while the scene runs. Results
// are read from sprites and positions, the audio and log records, and the highlights noted from
// the bus.
class Chapter4Stage : public Testing::WorldFixture {
 protected:
  Chapter4Stage() {
    Host::AudioCatalogue::Load("Audio/Chapter4Catalogue");
    // The lambda captures nothing and reads the static `story` on each call, so assigning a new
    // element changes the answer without binding again.
    PuzzleEngine::Bindings().currentStoryElement = []() -> const Story::StoryElement* { return story.get(); };
    Bus::RegisterBroadcastListener<Logic::Iso::IHighlightOverlayTiles, std::vector<CellCoord>, int>({this, &Chapter4Stage::OnHighlight});
  }
  ~Chapter4Stage() override {
    // The same object and method pair as at registration identifies the listener. Left registered,
    // it would point to a destroyed fixture.
    Bus::DeregisterBroadcastListener<Logic::Iso::IHighlightOverlayTiles, std::vector<CellCoord>, int>({this, &Chapter4Stage::OnHighlight});
    PuzzleEngine::Bindings().currentStoryElement = nullptr;
    story.reset();
  }
  void Wake(const std::string& element) {
    // The element has to be in place before the scene loads, because the scripts choose their
    // starting puzzle from it as they wake.
    story = Host::Resources::Load<PuzzleStoryElement>("Story/Puzzles/" + element);
    world->LoadSceneAsync("Chapter4Stage", Host::LoadSceneMode::Additive);
    // The load is asynchronous; this frame lets it take effect before the controllers are looked
    // up.
    Frame();
    master = world->FindObjectOfType<Puzzle4MasterController>();
    one = world->FindObjectOfType<Puzzle4_1Controller>();
    two = world->FindObjectOfType<Puzzle4_2Controller>();
  }
  Host::GameObject* Object(const std::string& path) { return world->Find(path); }
  Host::Sprite* SpriteAt(const std::string& path) { return Object(path)->GetComponent<Host::Sprite>(); }
  Host::Vector3 Iso(const std::string& path) { return Object(path)->GetComponent<Host::IsoTransform>()->Position(); }
  // Rounds to the nearest whole frame: 0.58 s is 34.8 frames and becomes 35.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void Fire(const std::string& action) {
    auto* registrar = Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance();
    ASSERT_TRUE(registrar->IsRegistered(action)) << action;
    registrar->GetActionInstance(action)->Perform();
  }
  // The second value is passed on only if the action has a second parameter. A call that gives one
  // value to a two-parameter action sets the second to 0.
  void Fire(const std::string& action, float a, float b = 0) {
    auto* registrar = Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance();
    ASSERT_TRUE(registrar->IsRegistered(action)) << action;
    auto* inst = registrar->GetActionInstance(action);
    inst->SetFloatParameter(0, a);
    if (inst->Params().size() > 1) inst->SetFloatParameter(1, b);
    inst->Perform();
  }
  // Returns the grid's own switch, and checks on the way that the tiles' colliders agree with it:
  // for an enabled grid, every tile's collider must be enabled too.
  static bool BoardOn(Host::GameObject* board) {
    auto* grid = board->GetComponent<Logic::Iso::FloorGrid>();
    bool tiles = true;
    for (Logic::Iso::IsoTile* tile : grid->GridTiles()) tiles = tiles && tile->IsoCollider()->enabled();
    EXPECT_EQ(grid->enabled(), tiles) << board->name << ": grid and tile colliders disagree";
    return grid->enabled();
  }
  // Compares only the start of each entry, so whatever the log adds after the sound's name doesn't
  // matter.
  int SlideSounds() {
    int n = 0;
    for (const auto& e : Host::AudioLog::Entries())
      if (e.text.rfind("SoundGroups: Play 'Slide Shell on Hard Surface'", 0) == 0) ++n;
    return n;
  }

  // Where the eight steps leave the stage's sets (a zero-sum horizontal shift moves nothing).
  void ExpectSceneryAsTheTransitionLeavesIt() {
    struct Case {
      const char* path;
      Host::Vector3 expected;
    };
    // Shared by the test that plays the transition and the one that wakes at 4-2, which holds both
    // routes to the same final positions.
    for (const Case& c : {Case{"Transition Set/Wall Top", {0, -0.8f, 0}}, Case{"Transition Set/Wall Middle", {1, -0.8f, 0}},
                          Case{"Transition Set/Wall Bottom", {2, -0.8f, 0}}, Case{"Transition Set/Portrait", {3, 1, 1}},
                          Case{"Transition Set/Inner Wall", {4, 0, 0}}}) {
      const Host::Vector3 at = Iso(c.path);
      EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.path;
      EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.path;
      EXPECT_NEAR(at.z, c.expected.z, 1e-3f) << c.path;
    }
  }

  // Keeps only the first cell's column. An empty list is noted as -99, so there is still one entry
  // for each broadcast.
  void OnHighlight(std::vector<CellCoord> cells, int) { highlighted.push_back(cells.empty() ? -99 : cells.front().x); }

  static inline std::shared_ptr<const PuzzleStoryElement> story;
  Puzzle4MasterController* master = nullptr;
  Puzzle4_1Controller* one = nullptr;
  Puzzle4_2Controller* two = nullptr;
  std::vector<int> highlighted;
};

TEST_F(Chapter4Stage, AtPuzzle4_1TheBoardIsHiddenSunkenAndRevealedWithItsStartingPiecesOnTime) {
  Wake("C4 One");
  EXPECT_EQ(master->CurrSubController(), one);
  Host::Sprite* tile = SpriteAt("Tile Places/Place A/Tile Sprite A");
  EXPECT_FLOAT_EQ(tile->color.a, 0);
  // The tile's raised height is 1; before the reveal it waits SunkenDepth below that.
  EXPECT_NEAR(tile->transform().position().y, 1 - Puzzle4_1Controller::SunkenDepth, 1e-5f);
  EXPECT_FLOAT_EQ(SpriteAt("Fake Top 6")->color.a, 0);
  EXPECT_FALSE(master->rootTransitionElements->activeSelf());

  Fire("show-and-highlight-objects", 1);
  Seconds(0.5f);
  Fire("melt-objects-into-starting-pieces", 1);
  // Three frames more than the melt's one second, so the end values are in place. The cup has
  // dropped by MeltDrop from its height of 2 while the placeholder took over at full alpha.
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(SpriteAt("Clue Cup")->color.a, 0);
  EXPECT_NEAR(SpriteAt("Clue Cup")->transform().position().y, 2 - Puzzle4_1Controller::MeltDrop, 1e-4f);
  EXPECT_FLOAT_EQ(SpriteAt("Fake Top 6")->color.a, 1);

  // f = 1, r = 0.5: tiles visible after 1 s and raised after 1.5 s; placeholders out from 2.5 s to 3.5 s.
  Fire("reveal-and-raise-gameboard", 1, 0.5f);
  Seconds(1.02f);
  EXPECT_FLOAT_EQ(tile->color.a, 1);
  // Fully visible but not yet at its height of 1, which shows that the raise outlasts the fade.
  EXPECT_LT(tile->transform().position().y, 0.99f);
  Seconds(0.5f);
  EXPECT_NEAR(tile->transform().position().y, 1, 1e-4f);
  Seconds(0.9f);
  EXPECT_FLOAT_EQ(SpriteAt("Fake Top 6")->color.a, 1);
  // The waits since the action add up to 61 + 30 + 54 + 35 = 180 frames, or 3 s. That is halfway
  // through the placeholders' fade from 2.5 s to 3.5 s, hence an alpha near 0.5.
  Seconds(0.58f);
  EXPECT_NEAR(SpriteAt("Fake Top 6")->color.a, 0.5f, 0.05f);
  Seconds(0.52f);
  EXPECT_FLOAT_EQ(SpriteAt("Fake Top 6")->color.a, 0);

  // Disabling puts the board back into its hidden, sunken state and withdraws the controller's
  // actions from the registrar.
  one->Disable();
  EXPECT_FLOAT_EQ(tile->color.a, 0);
  EXPECT_NEAR(tile->transform().position().y, 1 - Puzzle4_1Controller::SunkenDepth, 1e-5f);
  EXPECT_FALSE(Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance()->IsRegistered("reveal-and-raise-gameboard"));
}

TEST_F(Chapter4Stage, AWeekWalkThroughHighlightsTheColumnsFromTheLastOneSecondEachAndLeavesTheSignsAsTheyWere) {
  Wake("C4 Two");
  two->InitializeCommonPuzzleState();
  Fire("animate-week-rows");
  for (int i = 0; i < 4; ++i) {
    // Read at the start of each second, when the walk-through has just moved on to sign i.
    EXPECT_EQ(two->CurrWeekAnimating(), i);
    Seconds(0.5f);
    Seconds(0.5f);
  }
  // A few frames past the fourth second, so that the last sign's turn has ended and the routine
  // has finished.
  Seconds(0.1f);
  EXPECT_FALSE(two->CurrWeekAnimating().has_value());
  EXPECT_EQ(two->RunningWalkThroughs(), 0);
  // The size is asserted because the loop below reads four entries. Counted from the end of four
  // columns, -1 is 4 - 1 = 3, so the order is 3, 2, 1, 0.
  ASSERT_EQ(highlighted.size(), 4u);
  // Columns -1 .. -4 of 4-2's own board (four columns wide): its last column first, all on the board.
  // They were counted on the scene's first floor grid, 4-1's two-column board, so -3 and -4 fell off it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(highlighted[static_cast<std::size_t>(i)], 3 - i) << "sign " << i;
  for (int i = 0; i < 4; ++i) {
    const auto& post = two->weekSigns[static_cast<std::size_t>(i)].post;
    EXPECT_FLOAT_EQ(post->transform().localScale.x, 1) << "sign " << i;
  }
}

TEST_F(Chapter4Stage, StoppingAWalkThroughStopsEveryOneOfItsKindAndRestoresTheSignAtOnce) {
  Wake("C4 Two");
  two->InitializeCommonPuzzleState();
  Fire("animate-week-rows");
  Seconds(0.4f);
  Fire("animate-week-rows");  // a second one, while the first still runs
  Seconds(0.4f);
  // The walk-throughs are now 0.8 s and 0.4 s old. At one second a sign, both are still on the
  // first one, which is why sign 0 is the one checked for being enlarged.
  EXPECT_EQ(two->RunningWalkThroughs(), 2);
  EXPECT_GT(two->weekSigns[0].post->transform().localScale.x, 1.0f);
  Fire("stop-animate-week-rows");
  EXPECT_EQ(two->RunningWalkThroughs(), 0);
  EXPECT_FALSE(two->CurrWeekAnimating().has_value());
  for (const Sign& sign : two->weekSigns) EXPECT_FLOAT_EQ(sign.post->transform().localScale.x, 1);
  const auto before = highlighted.size();
  // Long enough for either walk-through to have reached further columns had it still been running.
  Seconds(3);
  EXPECT_EQ(highlighted.size(), before) << "no stopped walk-through highlights another column";
}

TEST_F(Chapter4Stage, SignFadesOfNoTimeStopARunningFadeAndSetTheAlphaAtOnce) {
  Wake("C4 Two");
  // The first value is the alpha to reach and the second the time in seconds, so after 0.5 s of 2
  // s the sign is partly visible.
  Fire("fade-in-week-signs", 1, 2);
  Seconds(0.5f);
  Host::Sprite* post = two->weekSigns[0].post.Get();
  EXPECT_GT(post->color.a, 0);
  EXPECT_LT(post->color.a, 1);
  Fire("fade-in-week-signs", 0, 0);
  EXPECT_FLOAT_EQ(post->color.a, 0);
  // The first fade had 1.5 s left. Waiting 2 s shows that it was stopped and doesn't raise the
  // alpha again.
  Seconds(2);
  EXPECT_FLOAT_EQ(post->color.a, 0);
}

TEST_F(Chapter4Stage, TheTransitionTakesSixteenSecondsInEightStepsAndLeavesOnlyTheSecondBoardOn) {
  Wake("C4 One");
  Bus::Broadcast<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(PuzzleLoadMode::Normal, FlowState::Initial);
  EXPECT_TRUE(BoardOn(Object("Board 4-1")));
  EXPECT_FALSE(BoardOn(Object("Board 4-2")));
  Seconds(1.5f);  // preset 0 reached
  // Swapped before the transition starts, so that from here on the engine's binding answers with
  // the second puzzle's element.
  story = Host::Resources::Load<PuzzleStoryElement>("Story/Puzzles/C4 Two");
  Host::RoutineRunner runner;
  const float start = Host::Time::time();
  auto transition = runner.Start(master->PerformSoftTransition(nullptr));
  // No frame has been stepped since Start, so the routine's opening part, which switches these
  // objects on, must run within that call.
  EXPECT_TRUE(master->rootTransitionElements->activeSelf());
  EXPECT_TRUE(two->evidenceSpritesRoot->activeSelf());

  Host::Sprite* face = SpriteAt("Transition Set/Portrait/Portrait Face");
  auto* dust = Object("Transition Set/Portrait Dust")->GetComponent<Host::ParticleSystem>();
  // Step 5 runs from 8 s to 10 s: the portraits hold full alpha for 1.8 s, the dust starts at 1.7 s.
  world->StepUntil([&] { return Host::Time::time() - start >= 9.65f; }, 60 * 20, Testing::FrameStep);
  EXPECT_FLOAT_EQ(face->color.a, 1);
  EXPECT_FALSE(dust->isPlaying());
  // The dust is due at 8 + 1.7 = 9.7 s and the fade at 8 + 1.8 = 9.8 s. The 9.65 s sample comes
  // before both, and this one falls between them.
  world->StepUntil([&] { return Host::Time::time() - start >= 9.72f; }, 60, Testing::FrameStep);
  EXPECT_TRUE(dust->isPlaying());
  EXPECT_FLOAT_EQ(face->color.a, 1);
  // Midway between 9.8 s, where the fade begins, and 10 s, where the step ends; the wide bounds
  // allow for the frame on which the wait stops.
  world->StepUntil([&] { return Host::Time::time() - start >= 9.9f; }, 60, Testing::FrameStep);
  EXPECT_GT(face->color.a, 0.1f);
  EXPECT_LT(face->color.a, 0.9f);

  world->StepUntil([&] { return !transition.IsRunning(); }, 60 * 20, Testing::FrameStep);
  const float took = Host::Time::time() - start;
  EXPECT_NEAR(took, 16, 0.1f);
  EXPECT_FLOAT_EQ(face->color.a, 0);
  // One slide sound for each of the eight steps.
  EXPECT_EQ(SlideSounds(), 8);

  // The moves, each step over 2 s: a zero-sum horizontal shift moves nothing, step 8 sinks every set.
  ExpectSceneryAsTheTransitionLeavesIt();

  // Whatever the weather was, it stands at preset 1 afterwards.
  EXPECT_FLOAT_EQ(SpriteAt("Sun")->color.a, 0.4f);
  EXPECT_FLOAT_EQ(world->FindObjectOfType<PuzzleRainEffect>()->rainIntensity, 0.7f);
  EXPECT_EQ(master->CurrSubController(), two);
  EXPECT_FALSE(BoardOn(Object("Board 4-1")));
  EXPECT_TRUE(BoardOn(Object("Board 4-2")));
  EXPECT_FALSE(master->rootTransitionElements->activeSelf());
}

TEST_F(Chapter4Stage, ANewSlideSoundCutsThePreviousOneAndItsPendingFade) {
  Wake("C4 One");
  master->PlaySlideSound(1, 1, 0.8f);
  // A handle rather than a raw pointer, because the sound may be gone by the time it is checked.
  // The tests of `!first` and `!second` below accept that case.
  Host::Handle<Host::PlayingSound> first(master->TransitionSound());
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->pitch(), 0.8f);
  Seconds(0.5f);
  master->PlaySlideSound(1.5f, 0.5f, 1.3f);
  EXPECT_TRUE(!first || !first->IsPlaying());
  Host::Handle<Host::PlayingSound> second(master->TransitionSound());
  // This is 1.7 s after the first sound began and 1.2 s after the second. The first one's fade at
  // 1 s would have struck by now, while the second's own is due only at 1.5 s.
  Seconds(1.2f);
  ASSERT_TRUE(second) << "the first sound's fade, due at 1 s, must not reach the second";
  EXPECT_FALSE(second->IsFadingOut());
  // Now 1.7 s into the second sound, past its 1.5 s mark, so it is either fading or already gone.
  Seconds(0.5f);
  EXPECT_TRUE(!second || second->IsFadingOut());
}

TEST_F(Chapter4Stage, WokenAtPuzzle4_2TheSceneStartsThereAndNeverRunsTheTransition) {
  Wake("C4 Two");
  // Initialising comes before starting, both with the load mode and flow state of a game resumed
  // in the working phase.
  Bus::Broadcast<IInitializeCustomPuzzleController, PuzzleLoadMode, FlowState>(PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  Bus::Broadcast<IStartCustomPuzzleController, PuzzleLoadMode, FlowState>(PuzzleLoadMode::FromSave, FlowState::PuzzleWorking);
  // Longer than the sixteen seconds of the transition, so one begun by mistake would have been
  // heard and would have switched the objects on.
  Seconds(20);
  EXPECT_EQ(master->CurrSubController(), two);
  EXPECT_EQ(SlideSounds(), 0);
  EXPECT_FALSE(master->rootTransitionElements->activeSelf());
  EXPECT_FALSE(BoardOn(Object("Board 4-1")));
  EXPECT_TRUE(BoardOn(Object("Board 4-2")));
  // Resumed into the working phase: signs shown at once, evidence gone.
  EXPECT_FLOAT_EQ(two->weekSigns[0].post->color.a, 1);
  EXPECT_FALSE(two->evidenceSpritesRoot->activeSelf());
  EXPECT_FALSE(Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance()->IsRegistered("reveal-and-raise-gameboard"));
}

// A scene woken at 4-2 (a resume) starts with the scenery where the transition leaves it, which a game
// resumed there used to show in its look of before the transition.
TEST_F(Chapter4Stage, woken_at_4_2_the_scenery_stands_as_the_transition_leaves_it) {
  Wake("C4 Two");
  // Nothing is broadcast and no time is stepped after Wake, so waking alone must place the
  // scenery.
  ExpectSceneryAsTheTransitionLeavesIt();
  EXPECT_FLOAT_EQ(SpriteAt("Transition Set/Portrait/Portrait Face")->color.a, 0);
  EXPECT_FALSE(Object("Transition Set/Portrait Dust")->GetComponent<Host::ParticleSystem>()->isPlaying());
  EXPECT_EQ(SlideSounds(), 0);
}

// Each script sends its HUD steps in the order its level gives them.
TEST_F(Chapter4Stage, each_script_stages_the_hud_in_its_own_order) {
  std::vector<std::string> steps;
  const auto note = [&](std::string step) { steps.push_back(std::move(step)); };
  // These handlers replace the HUD with a record of the calls. Apart from the centred piece's name
  // and the kind of dialogue panel, the arguments are ignored, since the order is what is checked.
  Bus::RegisterCommand<UI::IHidePuzzlePieceShelf, bool>(Host::Delegate<void(bool)>([&](bool) { note("hide shelf"); }, this));
  Bus::RegisterCommand<UI::IHideClues, bool>(Host::Delegate<void(bool)>([&](bool) { note("hide clues"); }, this));
  Bus::RegisterCommand<UI::IShowPuzzlePieceShelf, std::vector<Logic::Iso::IsoPolyomino*>, bool>(
      Host::Delegate<void(std::vector<Logic::Iso::IsoPolyomino*>, bool)>([&](auto, bool) { note("show shelf"); }, this));
  Bus::RegisterCommand<UI::ICenterPieceInShelf, std::string>(Host::Delegate<void(std::string)>([&](std::string p) { note("center " + p); }, this));
  Bus::RegisterCommand<UI::IShowClues, int, bool>(Host::Delegate<void(int, bool)>([&](int, bool) { note("show clues"); }, this));
  Bus::RegisterCommand<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>(
      Host::Delegate<void(Dialogue::DialogueUIType)>([&](Dialogue::DialogueUIType t) {
        note(t == Dialogue::DialogueUIType::Standard ? "standard panel" : "speech bubbles");
      }, this));
  // The hooks capture `this` and not the controllers, because each Wake loads a new scene and
  // assigns `one` and `two` again.
  const struct {
    const char* element;
    const char* hook;
    std::function<void()> run;
    std::vector<std::string> expected;
  } cases[] = {
      {"C4 One", "4-1 working", [this] { one->PrepareForPuzzleWorkingPhase(); },
       {"show shelf", "center Top 6", "show clues", "speech bubbles"}},
      {"C4 One", "4-1 solved", [this] { one->OnPuzzleSolved(); }, {"hide shelf", "hide clues", "standard panel"}},
      {"C4 Two", "4-2 working", [this] { two->PrepareForPuzzleWorkingPhase(); },
       {"show shelf", "show clues", "speech bubbles"}},
      // Mended: the shared helper put the standard panel last.
      {"C4 Two", "4-2 solved", [this] { two->OnPuzzleSolved(); }, {"standard panel", "hide shelf", "hide clues"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hook);
    Wake(c.element);
    // Cleared after waking, so that HUD steps sent while the scene loads don't count towards the
    // hook's own.
    steps.clear();
    c.run();
    EXPECT_EQ(steps, c.expected);
    // The old scene must be gone before the next Wake, whose look-ups by type could otherwise find
    // its controllers.
    world->UnloadSceneAsync("Chapter4Stage");
    Frame();
  }
}

TEST_F(Chapter4Stage, ASpriteWithoutAMatchingMaterialOverrideIsReportedOnceAndKeepsItsMaterial) {
  Wake("C4 One");
  master->sprites = {Host::Handle<Host::Sprite>(SpriteAt("Sun"))};
  // Cleared just before the call, so only messages from the assignment itself are counted.
  Host::Log::ClearCaptured();
  master->AssignAltMaterialToAllSprites();
  int errors = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text == "Couldn't find material override for sprite: Sun") ++errors;
  EXPECT_EQ(errors, 1);
}

}  // namespace
