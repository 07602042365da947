// The hint mode on the HUD template: switching, what it puts away and gives back, the refused entry,
// pause and resume, the marker pools, and the mended faults.
#include <gtest/gtest.h>

#include "board/BoardKeys.h"
#include "board/play/PuzzleCameraController.h"
#include "framework/GameState.h"
#include "hintmode/PuzzlePieceHintTarget.h"
#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/ui/AnimatedButton.h"
#include "puzzle/DummyCustomPuzzleController.h"
#include "src/hintmode/HintHudFixture.h"
#include "ui/hud/HudKeys.h"

namespace {

using namespace Velmora::Puzzle::Hints;
using Velmora::GameState;
namespace Play = Velmora::Logic::Iso::Puzzle;

// A level script whose lifted piece cannot be set down.
class StuckSelectionScript : public Velmora::Puzzle::DummyCustomPuzzleController {
 public:
  // Refuses every request and counts it, so a test can tell an entry that was attempted and turned
  // down from one that never asked.
  bool TryDeselectSelection() override {
    ++asked;
    return false;
  }
  int asked = 0;
};

// Each test here begins with the HUD already open on a puzzle with three hint clues, and with hint
// mode off.
class HintMode : public Testing::HintHudFixture {
 protected:
  // Open asserts that both controllers were found. A fatal failure during SetUp makes gtest skip
  // the test body, so the tests use mode and window without checking them again.
  void SetUp() override { Open(3); }
  // The HUD starts with the hint button hidden, so a test that needs it on screen has to call this
  // first. The frames give the button time to come in.
  void ShowHintsButton() {
    Bus::Command<IShowHintsButton, bool>(true);
    Frames(30);
  }
};

TEST_F(HintMode, EnteringAndLeavingRestoresExactlyWhatWasVisible) {
  ShowHintsButton();
  // The instructions button was never shown: it must stay hidden after hint mode.
  ASSERT_TRUE(HintButtonVisible());
  ASSERT_TRUE(ShelfVisible());
  ASSERT_TRUE(CluesVisible());
  ASSERT_FALSE(InstructionsButtonVisible());

  // Entering takes effect within the call: the expectations below follow without a frame between
  // them, so the panels must count as hidden as soon as their hiding begins.
  mode->ToggleHintMode();
  EXPECT_TRUE(mode->IsHintModeEnabled());
  EXPECT_FALSE(HintButtonVisible());
  EXPECT_FALSE(ShelfVisible());
  EXPECT_FALSE(CluesVisible());
  EXPECT_TRUE(window->IsShown());
  EXPECT_TRUE(window->fullscreenBlocker.Get()->activeSelf());

  // Leaving gives back the button, the shelf and the clues, which were visible at entry. The
  // frames let them return before they are checked.
  mode->ToggleHintMode();
  Frames(30);
  EXPECT_TRUE(HintButtonVisible());
  EXPECT_TRUE(ShelfVisible());
  EXPECT_TRUE(CluesVisible());
  EXPECT_FALSE(InstructionsButtonVisible());
  EXPECT_FALSE(window->IsShown());
  // One broadcast for each switch, in order. A repeated or missing one would change the vector and
  // fail here.
  EXPECT_EQ(hintModeBroadcasts, (std::vector<bool>{true, false}));
}

TEST_F(HintMode, HintButtonComesBackOnlyIfItWasVisibleWhenHintModeBegan) {
  // Hidden (as at the start): the tutorial's close-hint-menu action ends hint mode without it.
  ASSERT_FALSE(HintButtonVisible());
  // Enters and leaves with no frame between. The button was hidden at entry, so leaving has
  // nothing to give back.
  mode->ToggleHintMode();
  mode->ToggleHintMode();
  Frames(30);
  EXPECT_FALSE(HintButtonVisible());
}

TEST_F(HintMode, LiftedPieceThatCannotBeSetDownShakesTheCameraAndLeavesTheHudAlone) {
  StuckSelectionScript script;
  // The delegate hands out the address of the local script, so this registration is only good
  // while the test body runs.
  Bus::RegisterRequest<Velmora::Puzzle::ICustomPuzzleController>(
      Host::Delegate<Velmora::Puzzle::ICustomPuzzleController*()>([&script] { return &script; }));
  // A refused entry is shown to the player as a camera shake, so the scene gets a camera object.
  // The shake is read back from the CameraController2D that sits beside the
  // PuzzleCameraController.
  Host::GameObject* cameraObject = world->CreateObject("Puzzle Camera");
  cameraObject->AddComponent<Host::Camera>();
  auto* controller = cameraObject->AddComponent<Host::CameraController2D>();
  cameraObject->AddComponent<Velmora::Logic::Iso::PuzzleCameraController>();
  ShowHintsButton();

  // Entry first asks the level script to set the lifted piece down. The answer false stops it
  // before any broadcast or HUD change, which is why the mode, the window and the three panels are
  // all checked for staying as they were.
  mode->ToggleHintMode();
  EXPECT_EQ(script.asked, 1);
  EXPECT_TRUE(controller->IsShaking());
  EXPECT_FALSE(mode->IsHintModeEnabled());
  EXPECT_TRUE(hintModeBroadcasts.empty());
  EXPECT_TRUE(HintButtonVisible());
  EXPECT_TRUE(ShelfVisible());
  EXPECT_TRUE(CluesVisible());
  EXPECT_FALSE(window->IsShown());
}

TEST_F(HintMode, HintModeWorksInASceneWithoutALevelScript) {
  // Precondition of the test: with no script on the bus there is nothing to ask about a lifted
  // piece, and the entry must go ahead.
  ASSERT_FALSE(Bus::IsRequestRegistered<Velmora::Puzzle::ICustomPuzzleController>());
  // The button's click goes through the scene's event, as the player's would.
  ShowHintsButton();
  Child("Bar/Hint")->GetComponent<Host::UIButton>()->Press();
  EXPECT_TRUE(mode->IsHintModeEnabled());
  EXPECT_EQ(hintModeBroadcasts, (std::vector<bool>{true}));
}

TEST_F(HintMode, PauseWithTheWindowOpenHidesItAndResumeShowsItWhileTheShelfStaysAway) {
  ShowHintsButton();
  mode->ToggleHintMode();
  // Hint mode is still on during the pause. Only the window changes here, since the shelf, the
  // clues and the button are already away.
  Engine(GameState::Pause);
  EXPECT_FALSE(window->IsShown());
  EXPECT_FALSE(ShelfVisible());
  EXPECT_FALSE(CluesVisible());
  EXPECT_FALSE(HintButtonVisible());
  // Resume brings back just the window. What hint mode put away waits for hint mode to end, which
  // the toggle below shows for the shelf and the button.
  Engine(GameState::Resume);
  EXPECT_TRUE(window->IsShown());
  EXPECT_FALSE(ShelfVisible());
  EXPECT_FALSE(CluesVisible());
  EXPECT_FALSE(HintButtonVisible()) << "hint mode hid the button; the pause changed nothing for it";
  mode->ToggleHintMode();
  Frames(30);
  EXPECT_TRUE(ShelfVisible());
  EXPECT_TRUE(HintButtonVisible());
}

TEST_F(HintMode, PauseHidesTheButtonAndResumeGivesItBack) {
  ShowHintsButton();
  // With hint mode off it is the pause itself that hides the button, so here, unlike in the test
  // above, the resume has to return it.
  Engine(GameState::Pause);
  EXPECT_FALSE(HintButtonVisible());
  Engine(GameState::Resume);
  EXPECT_TRUE(HintButtonVisible());
}

TEST_F(HintMode, ButtonCommandsShowHideAndSwitchIt) {
  auto* button = Child("Bar/Hint")->GetComponent<Host::AnimatedButton>();
  EXPECT_FALSE(button->IsInteractable()) << "hidden and disabled when the HUD starts";
  ShowHintsButton();
  EXPECT_TRUE(button->IsInteractable());
  // Being clickable and being visible are separate states: this command changes the first and must
  // not touch the second.
  Bus::Command<IEnableHintModeToggle, bool>(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_TRUE(HintButtonVisible()) << "the toggle leaves the panel alone";
  Bus::Command<IShowHintPurchaseCancelButton, bool>(false);
  EXPECT_FALSE(window->cancelButton.Get()->gameObject()->activeSelf());
  Bus::Command<IShowHintPurchaseCancelButton, bool>(true);
  EXPECT_TRUE(window->cancelButton.Get()->gameObject()->activeSelf());
  // The controller answers requests for its own type, and the answer must be the same instance
  // that the fixture found in the scene.
  EXPECT_EQ(Bus::Request<HintModeController>(), mode);
}

TEST_F(HintMode, MarkerPoolsHoldOnePerPiecePlusOneAndARemovedPieceGivesBackItsMarker) {
  // Two pieces, no custom targets: three markers, two piece targets.
  ASSERT_NE(mode->EnvHintIndicatorPool(), nullptr);
  EXPECT_EQ(mode->EnvHintIndicatorPool()->Count(), 3);
  EXPECT_EQ(mode->PuzzlePieceHintTargetPool()->Count(), 2);

  // ReleasePoolCount counts the objects lent out and not yet returned, so taking one target raises
  // it from 0 to 1.
  auto target = mode->PuzzlePieceHintTargetPool()->GetPooledObject();
  target->Initialize(Piece(0));
  auto marker = mode->EnvHintIndicatorPool()->GetPooledObject();
  // Ties the marker to the target of piece 0, so that removing this piece has to return both of
  // them.
  marker->Initialize(Host::Handle<IEnvironmentHintTarget>(std::shared_ptr<IEnvironmentHintTarget>(target)), {});
  const auto removed = [&](IsoPolyomino* piece) {
    Bus::Broadcast<Play::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(PlayerAction::Remove, piece);
  };
  removed(Piece(0));
  EXPECT_EQ(mode->PuzzlePieceHintTargetPool()->ReleasePoolCount(), 1) << "removals outside hint mode are ignored";

  mode->ToggleHintMode();
  removed(Piece(1));  // no lent target: nothing
  EXPECT_EQ(mode->PuzzlePieceHintTargetPool()->ReleasePoolCount(), 1);
  // Piece 0 owns the lent target. The target and its marker both go back, each count falls from 1
  // to 0, and the marker's object is switched off.
  removed(Piece(0));
  EXPECT_EQ(mode->PuzzlePieceHintTargetPool()->ReleasePoolCount(), 0);
  EXPECT_EQ(mode->EnvHintIndicatorPool()->ReleasePoolCount(), 0);
  EXPECT_FALSE(marker->gameObject()->activeSelf());
}

TEST_F(HintMode, TheHintButtonReminderIsLogged) {
  // The check is on the logged text, tildes included, so rewording that log line breaks this test.
  mode->AnimateHintButton();
  EXPECT_TRUE(Host::Log::Contains("~~~~~~~~~~~~~~~~~~~~~ Animating Hint Button ~~~~~~~~~~~~~~~~~~~~~"));
}

// A hint-mode controller with no HUD around it: the shelf, clue panel and instruction summary are
// not on the bus, and nothing may throw.
TEST(HintModeAlone, TogglingWithoutTheHudOrALevelScriptDoesNotThrow) {
  Host::World world;
  Host::GameObject* object = world.CreateObject("Hint Mode");
  auto* mode = object->AddComponent<HintModeController>();
  world.Step(Testing::FrameStep);
  EXPECT_NO_THROW(mode->ToggleHintMode());
  EXPECT_TRUE(mode->IsHintModeEnabled());
  EXPECT_NO_THROW(mode->ToggleHintMode());
  EXPECT_FALSE(mode->IsHintModeEnabled());
  // The bus is static and outlives the local world. This test has no fixture to tidy up after it,
  // so it clears the registrations itself and later tests do not meet them.
  Velmora::GrandCentralDispatch::Clean();
}

}  // namespace
