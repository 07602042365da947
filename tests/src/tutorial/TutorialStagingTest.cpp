// The tutorial's staging: section highlights, the two timers, actor taps and help, the compass and
// the world dimming.
#include <gtest/gtest.h>

#include <cmath>

#include "board/drawing/DrawingKeys.h"
#include "puzzle/PuzzleEngine.h"
#include "host/camera/Camera.h"
#include "host/sprites/Sprite.h"
#include "host/ui/Canvas.h"
#include "sequencer/CustomSequenceActionRegistrar.h"
#include "src/tutorial/TutorialFixture.h"
#include "support/LogMentions.h"
#include "tutorial/EmbeddedTutorialController.h"
#include "tutorial/TutorialDimmingController.h"
#include "tutorial/TutorialHintHooks.h"
#include "tutorial/TutorialStaging.h"
#include "ui/tutorial/TutorialKeys.h"

namespace {

using namespace Testing;
using Velmora::GameState;
namespace Custom = Velmora::Custom::DialogueSystem;

// Turns bus traffic into timed logs that the tests read back afterwards: outlines going on and
// off, and hint button animations, are stamped from a clock counted in frames. That clock moves
// through Run alone, so calling Frame directly in a derived test would leave later stamps too
// early.
class TutorialStaging : public TutorialFixture {
 protected:
  TutorialStaging() {
    Bus::RegisterBroadcastListener<Iso::IHighlightOverlayTiles, std::vector<Host::GridPoint2>, int>(
        Host::Delegate<void(std::vector<Host::GridPoint2>, int)>([this](std::vector<Host::GridPoint2> cells, int) {
          outlines.push_back({Time(), "on", Describe(cells)});
        }));
    Bus::RegisterBroadcastListener<Iso::IUnhighlightOverlayTiles, std::vector<Host::GridPoint2>>(
        Host::Delegate<void(std::vector<Host::GridPoint2>)>([this](std::vector<Host::GridPoint2> cells) {
          outlines.push_back({Time(), "off", Describe(cells)});
        }));
    // The hook replaces the real hint button animation with a time stamp, so the timers can be
    // checked without a hint mode on the scene.
    Tut::TutorialHintHooks::Bindings().animateHintButton = [this] { hintButtonAnimations.push_back(Time()); };
  }
  // The bindings outlive the fixture and hold a lambda that captured this. Putting the default
  // HintMode set back keeps a later call from reaching a destroyed object.
  ~TutorialStaging() override { Tut::TutorialHintHooks::Bindings() = Tut::TutorialHintHooks::HintMode(); }

  struct Outline {
    float time;
    std::string what;
    std::string cells;
  };
  // Keeps the cells in broadcast order, so comparing the text checks order as well as membership:
  // cells 0,1 and 1,1 give "(0,1)(1,1)", and an empty list gives an empty string.
  static std::string Describe(const std::vector<Host::GridPoint2>& cells) {
    std::string s;
    for (auto c : cells) s += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return s;
  }
  float Time() const { return static_cast<float>(frames) * FrameStep; }
  // The count goes up after the frame has run, so an event raised in the first frame is stamped 0
  // and one in the tenth 9 * FrameStep. The offset is the same for events inside frames, so the
  // differences between them hold.
  void Run(int n) {
    for (int i = 0; i < n; ++i) {
      Frame();
      ++frames;
    }
  }
  // Runs a sequence action by name, as a conversation would. The assertion for an unknown name
  // leaves this helper only; the calling test is marked failed but carries on.
  void Fire(const std::string& action, std::vector<Custom::CustomActionParam> params = {}) {
    auto* inst = Custom::CustomSequenceActionRegistrar::Instance()->GetActionInstance(action);
    ASSERT_NE(inst, nullptr) << action;
    // Values are written through the instance's own parameter pointers, up to the shorter of the
    // two lists. Parameters that are not given keep what the instance already holds, and surplus
    // values are dropped.
    for (std::size_t i = 0; i < params.size() && i < inst->Params().size(); ++i) *inst->Params()[i] = params[i];
    inst->Perform();
  }

  int frames = 0;
  std::vector<Outline> outlines;
  std::vector<float> hintButtonAnimations;
};

TEST_F(TutorialStaging, EveryColumnOfAFourByThreeFloorIsOutlinedInTurn) {
  SetUpPart(1, PuzzleLoadMode::Normal, FlowState::Initial, "Puzzles/Tutorial Columns");
  // No list means the whole floor. The 2 seconds are shared by the columns, not spent on each:
  // three columns get 2/3 of a second apiece.
  Bus::Command<Tut::IHighlightColumns, std::optional<std::vector<int>>, float>(std::nullopt, 2.0f);
  Run(130);
  ASSERT_EQ(outlines.size(), 6u);
  for (int c = 0; c < 3; ++c) {
    const std::string cells = "(0," + std::to_string(c) + ")(1," + std::to_string(c) + ")(2," + std::to_string(c) + ")(3," +
                              std::to_string(c) + ")";
    // Entries come in on/off pairs, so column 1 is at indexes 2 and 3 with cells
    // (0,1)(1,1)(2,1)(3,1). An overlap between columns would break this alternation.
    EXPECT_EQ(outlines[2 * c].what + outlines[2 * c].cells, "on" + cells);
    EXPECT_EQ(outlines[2 * c + 1].what + outlines[2 * c + 1].cells, "off" + cells);
    // Both ends of an outline fall on frame boundaries, hence the tolerance of two frames.
    EXPECT_NEAR(outlines[2 * c + 1].time - outlines[2 * c].time, 2.0f / 3.0f, 2 * FrameStep) << "column " << c;
  }
}

TEST_F(TutorialStaging, ACancelStopsEveryRunningHighlightAndLiftsTheOutlineAtOnce) {
  SetUpPart(1, PuzzleLoadMode::Normal, FlowState::Initial, "Puzzles/Tutorial Columns");
  Bus::Command<Tut::IHighlightColumns, std::optional<std::vector<int>>, float>(std::nullopt, 2.0f);
  // A second highlight starts while the first is still running, so the cancel below has two to
  // stop. It is the column cancel that must end the row highlight as well.
  Bus::Command<Tut::IHighlightRows, std::optional<std::vector<int>>, float>(std::vector<int>{1, 3}, 2.0f);
  Run(10);
  EXPECT_FALSE(tutorial->Staging().ActivelyHighlightedSection().empty());
  Bus::Command<Tut::ICancelHighlightColumns>();
  EXPECT_TRUE(tutorial->Staging().ActivelyHighlightedSection().empty());
  // Counted before another frame runs, so the last entry being "off" shows that the outline was
  // lifted inside the command itself. The 150 frames that follow outlast the 2 second highlights,
  // and a survivor would add entries.
  const std::size_t afterCancel = outlines.size();
  EXPECT_EQ(outlines.back().what, "off");
  Run(150);
  EXPECT_EQ(outlines.size(), afterCancel) << "mended: the first highlight is stopped too, not left running";
}

TEST_F(TutorialStaging, TheHintButtonIsRemindedOfAfterFiveMinutesThenEveryMinute) {
  SetUpPart(1);
  Fire("startup-hint-button-anim-timer");
  Fire("startup-hint-button-anim-timer");  // a second start runs beside the first
  EXPECT_EQ(tutorial->Staging().RunningHintButtonTimers(), 2);
  Run(60 * 421);
  ASSERT_GE(hintButtonAnimations.size(), 6u);
  // The two timers fire side by side, so the entries come in twos: i / 2 gives 0, 0, 1, 1, 2, 2,
  // which expects 300, 300, 360, 360, 420 and 420 seconds.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(hintButtonAnimations[i], 300.0f + 60.0f * static_cast<float>(i / 2), 0.1f);
  Fire("cancel-hint-button-anim-timer");
  EXPECT_EQ(tutorial->Staging().RunningHintButtonTimers(), 0) << "mended: the cancel stops both";
  const std::size_t before = hintButtonAnimations.size();
  // Long enough to pass the next reminder, which would be due at 480 seconds.
  Run(60 * 61);
  EXPECT_EQ(hintButtonAnimations.size(), before);
}

TEST_F(TutorialStaging, ActorTapsGoToTheNamedCharacterOnly) {
  SetUpPart(1);
  // Both taps are switched off first; otherwise the check on Torvesa would pass without the
  // command doing anything.
  torvesa->EnableTap(false);  // a puzzle actor's tap starts on
  nalweh->EnableTap(false);
  Bus::Command<Tut::IEnableActorTap, std::string, bool>("Torvesa", true);
  EXPECT_TRUE(torvesa->IsTapEnabled());
  EXPECT_FALSE(nalweh->IsTapEnabled());
  Bus::Command<Tut::IEnableActorTap, std::string, bool>("Bob", true);
  EXPECT_TRUE(LogMentions("Attempted to enable/disable tap on an unknown actor: Bob"));
}

// Adds a compass and two thought bubbles to the staging fixture. The tree is built dormant and
// activated last, so the controller has its handles before it wakes.
class TutorialEmbedded : public TutorialStaging {
 protected:
  TutorialEmbedded() {
    auto* root = world->CreateDormant("Embedded", nullptr);
    auto* compass = world->CreateDormant("Compass", &root->transform());
    for (const char* letter : {"N", "S", "E", "W"})
      letters.push_back(world->CreateDormant(letter, &compass->transform())->AddComponent<Host::Sprite>());
    nalwehBubble = world->CreateDormant("Nalweh Bubble", &root->transform());
    torvesaBubble = world->CreateDormant("Torvesa Bubble", &root->transform());
    embedded = root->AddComponent<Tut::EmbeddedTutorialController>();
    // The indexes follow the creation order N, S, E, W above; changing one without the other would
    // swap letters.
    embedded->northCompassSprite = Host::Handle<Host::Sprite>(letters[0]);
    embedded->southCompassSprite = Host::Handle<Host::Sprite>(letters[1]);
    embedded->eastCompassSprite = Host::Handle<Host::Sprite>(letters[2]);
    embedded->westCompassSprite = Host::Handle<Host::Sprite>(letters[3]);
    embedded->nalwehThoughtBubble = Host::Handle<Host::GameObject>(nalwehBubble);
    embedded->torvesaThoughtBubble = Host::Handle<Host::GameObject>(torvesaBubble);
    world->ActivateTree(*root);
    compassParent = &compass->transform();
  }
  Tut::EmbeddedTutorialController* embedded = nullptr;
  std::vector<Host::Sprite*> letters;
  Host::GameObject* nalwehBubble = nullptr;
  Host::GameObject* torvesaBubble = nullptr;
  Host::Transform* compassParent = nullptr;
};

TEST_F(TutorialEmbedded, TheCompassRisesOncePerLetterAndReportsInUnscaledTime) {
  SetUpPart(1);
  Fire("reveal-compass");
  // Empties the message log, so the next Take shows what the second reveal posts by itself, before
  // any frame has run.
  Take();
  Fire("reveal-compass");
  EXPECT_EQ(Take(), std::vector<std::string>{"FinishedCompassReveal"}) << "already visible: at once";
  Run(125);
  // This one comes from the first reveal reaching its end; the repeated call was already taken
  // above.
  EXPECT_EQ(Count("FinishedCompassReveal"), 1);
  // Each letter lifts the shared parent by 0.15, giving 0.6. Had the second reveal started another
  // rise, this would be 1.2.
  EXPECT_NEAR(compassParent->localPosition.y, 4 * 0.15f, 1e-4f) << "four letters share the parent";
  // In these parameter values the third field carries a number and the last one text; the type
  // says which is meant.
  Fire("hide-compass", {{Velmora::Custom::DialogueSystem::CustomActionDataType::String, false, 0, 0, "SpritesOnly"}});
  Run(65);
  Fire("reveal-compass");
  Run(125);
  EXPECT_NEAR(compassParent->localPosition.y, 8 * 0.15f, 1e-4f) << "a sprites-only hide leaves the parents raised";
}

TEST_F(TutorialEmbedded, ActorHelpWaitsItsTimeAndATapPostsTheMessageOfTheShownBubble) {
  SetUpPart(1);
  using D = Velmora::Custom::DialogueSystem::CustomActionDataType;
  Fire("start-actor-help-timer", {{D::Float, false, 2, 0, ""}, {D::String, false, 0, 0, "TappedTorvesa"}, {D::String, false, 0, 0, "Torvesa"}});
  Fire("start-actor-help-timer", {{D::Float, false, 3, 0, ""}, {D::String, false, 0, 0, "Late"}, {D::String, false, 0, 0, "Nalweh"}});
  // At sixty frames a second this is about 2.2 seconds: past Torvesa's 2 second wait, short of
  // Nalweh's 3.
  Run(130);
  EXPECT_TRUE(torvesaBubble->activeSelf());
  EXPECT_FALSE(nalwehBubble->activeSelf());
  Fire("cancel-actor-help");
  EXPECT_EQ(tutorial->Staging().RunningActorHelpTimers(), 0) << "mended: the cancel stops the second timer too";
  // Brings the total to about 3.7 seconds, beyond the moment at which the cancelled Nalweh timer
  // would have shown its bubble.
  Run(90);
  EXPECT_FALSE(nalwehBubble->activeSelf());
  Fire("trigger-actor-help", {{D::String, false, 0, 0, "First"}, {D::String, false, 0, 0, "Torvesa"}});
  // With Torvesa's bubble up, a further trigger does not bring up Nalweh's, but it does replace
  // the message: the tap below posts "Second", not "First".
  Fire("trigger-actor-help", {{D::String, false, 0, 0, "Second"}, {D::String, false, 0, 0, "Nalweh"}});
  EXPECT_TRUE(torvesaBubble->activeSelf());
  EXPECT_FALSE(nalwehBubble->activeSelf());
  Take();
  nalweh->Tap();
  EXPECT_EQ(Take(), std::vector<std::string>{"Second"});
}

// Sets the dimmer at order 10 above two canvases at 3 and 4, so results on either side of the dim
// are easy to tell from the starting orders. Each test broadcasts GameState::Init before its first
// dim or undim command.
class TutorialDimming : public TutorialFixture {
 protected:
  TutorialDimming() {
    auto* root = world->CreateDormant("Dimming", nullptr);
    dimmer = MakeCanvas("Dimmer", root, 10);
    clues = MakeCanvas("ClueBox", root, 3);
    shelf = MakeCanvas("Shelf", root, 4);
    dimming = root->AddComponent<Tut::TutorialDimmingController>();
    dimming->dimmerCanvas = Host::Handle<Host::Canvas>(dimmer);
    dimming->canvases = {{"ClueBox", Host::Handle<Host::Canvas>(clues)}, {"Shelf", Host::Handle<Host::Canvas>(shelf)}};
    dimming->actorLayerOnDim = "Overlay";
    world->ActivateTree(*root);
  }
  Host::Canvas* MakeCanvas(const std::string& name, Host::GameObject* parent, int order) {
    auto* canvas = world->CreateDormant(name, &parent->transform())->AddComponent<Host::Canvas>();
    canvas->sortingOrder = order;
    return canvas;
  }
  Host::Canvas *dimmer = nullptr, *clues = nullptr, *shelf = nullptr;
  Tut::TutorialDimmingController* dimming = nullptr;
};

TEST_F(TutorialDimming, ANamedCanvasGoesBelowTheDimAndTheRestAbove) {
  Start("Puzzles/Tutorial");
  Bus::Broadcast<Velmora::Puzzle::PuzzleEngine, GameState>(GameState::Init);
  Bus::Command<Tut::IDimGameWorld, std::vector<std::string>>({"ClueBox", "Nowhere"});
  EXPECT_TRUE(dimmer->gameObject()->activeSelf());
  // One below the dimmer's 10 for the named canvas, one above for the unnamed one. The unknown
  // name is logged and does not stop the others from being handled.
  EXPECT_EQ(clues->sortingOrder, 9);
  EXPECT_EQ(shelf->sortingOrder, 11);
  EXPECT_TRUE(LogMentions("Unknown UI in TutorialDimmingController: Nowhere"));
  Bus::Command<Tut::IUnDimGameWorld>();
  EXPECT_EQ(clues->sortingOrder, 3);
  EXPECT_EQ(shelf->sortingOrder, 4);
  EXPECT_FALSE(dimmer->gameObject()->activeSelf());
}

// The dialogue and the piece callout lie on layers above the dim's: undimmed they keep their place
// in the layer table (not pulled down onto the dim's layer), dimmed they go just below it, and they
// come back to their own layer.
TEST_F(TutorialDimming, ACanvasOnAHigherLayerKeepsItsPlaceUntilItIsDimmed) {
  for (Host::Canvas* hud : {dimmer, clues, shelf}) hud->sortingLayerName = "HUD";
  auto* dialogue = MakeCanvas("Dialogue", dimmer->gameObject(), 0);
  dialogue->sortingLayerName = "Dialogue";
  dimming->canvases.push_back({"Dialogue", Host::Handle<Host::Canvas>(dialogue)});
  Start("Puzzles/Tutorial");
  Bus::Broadcast<Velmora::Puzzle::PuzzleEngine, GameState>(GameState::Init);
  // An empty list names no canvas, so all of them belong above the dim. Dialogue already is,
  // through its layer, and must not be given order 11.
  Bus::Command<Tut::IDimGameWorld, std::vector<std::string>>({});
  EXPECT_EQ(dialogue->sortingLayerName, "Dialogue");
  EXPECT_EQ(dialogue->sortingOrder, 0);
  EXPECT_EQ(clues->sortingOrder, 11) << "a canvas below the dim comes up";
  // Sent while the world is still dimmed. The orders restored at the end must be those from before
  // the first dim, so clues returns to 3 and not to the 11 it holds now.
  Bus::Command<Tut::IDimGameWorld, std::vector<std::string>>({"Dialogue"});
  EXPECT_EQ(dialogue->sortingLayerName, "HUD");
  EXPECT_EQ(dialogue->sortingOrder, 9);
  Bus::Command<Tut::IUnDimGameWorld>();
  EXPECT_EQ(dialogue->sortingLayerName, "Dialogue");
  EXPECT_EQ(dialogue->sortingOrder, 0);
  EXPECT_EQ(clues->sortingLayerName, "HUD");
  EXPECT_EQ(clues->sortingOrder, 3);
}

TEST_F(TutorialDimming, APieceAboveTheDimRemembersItsLayerOnce) {
  Start("Puzzles/Tutorial");
  Bus::Broadcast<Velmora::Puzzle::PuzzleEngine, GameState>(GameState::Init);
  Host::GameObject* home = Piece("Home")->gameObject();
  home->layer = 9;
  Bus::Command<Tut::IBringPuzzlePieceAboveWorldDim, std::string>("Home");
  // The repeat must not record the raised layer as the original: remembering 10 here would send
  // the piece back to 10 instead of 9.
  Bus::Command<Tut::IBringPuzzlePieceAboveWorldDim, std::string>("Home");
  EXPECT_EQ(home->layer, 10);
  EXPECT_EQ(home->transform().GetChild(0)->gameObject()->layer, 10);
  Bus::Command<Tut::ISendPuzzlePieceBehindWorldDim, std::string>("Home");
  EXPECT_EQ(home->layer, 9);
  EXPECT_FALSE(dimming->IsAboveDim(home));
}

TEST_F(TutorialDimming, UndimmingWithoutACharacterSkipsIt) {
  // Destroyed before Start and Init, so the controller meets the scene without this actor. The
  // fixture's torvesa pointer must not be used after this.
  world->Destroy(torvesa->gameObject());
  Frame();
  Start("Puzzles/Tutorial");
  Bus::Broadcast<Velmora::Puzzle::PuzzleEngine, GameState>(GameState::Init);
  EXPECT_TRUE(LogMentions("TutorialDimmingController: no torvesa"));
  // Set by hand because no dim was sent; the undim still has to reach Nalweh and reset the layer
  // to 0.
  nalweh->gameObject()->layer = 10;
  Bus::Command<Tut::IUnDimGameWorld>();  // mended: the missing Torvesa is skipped, not followed
  EXPECT_EQ(nalweh->gameObject()->layer, 0);
}

}  // namespace
