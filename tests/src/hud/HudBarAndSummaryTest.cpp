// The HUD bar and its counters, the instruction summary, and the drag out of the shelf, in the HUD
// template over a stand-in puzzle.
#include <gtest/gtest.h>

#include "effects/BackButtonManager.h"
#include "effects/EffectsKeys.h"
#include "framework/CommonSettings.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "hud/DragFromShelfController.h"
#include "hud/InstructionSummaryController.h"
#include "hud/MoveLimitUI.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "hud/PuzzleUIController.h"
#include "hud/TimeLimitUI.h"
#include "input/DragGestureRecognizer.h"
#include "src/hud/HudFixture.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace {

using namespace Velmora::UI;
using Velmora::GameState;
using Velmora::TolvennsPuzzle::Puzzle::InstructionSummaryController;

TEST(HudCounters, LabelsReadMovesAndMinutesWithTwoDigitSeconds) {
  EXPECT_EQ(MoveLimitUI::Format(7), "Moves: 7");
  const std::pair<int, const char*> times[] = {{125, "Time: 2:05"}, {60, "Time: 1:00"}, {59, "Time: 0:59"}, {0, "Time: 0:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(TimeLimitUI::Format(seconds), text) << seconds;
}

class Hud : public Testing::HudFixture {
 protected:
  void SetUp() override { LoadHud(); }
};

TEST_F(Hud, BarHidesUnaskedLabelsForGoodAndResetQuitsFirst) {
  Engine(GameState::Init);
  auto* bar = Find<PuzzleUIController>();
  EXPECT_FALSE(bar->timeLimitDisplay.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(bar->moveLimitDisplay.Get()->gameObject()->activeSelf());
  puzzle.showMoveLimit = true;
  Engine(GameState::Init);
  EXPECT_FALSE(bar->moveLimitDisplay.Get()->gameObject()->activeSelf()) << "labels are never brought back";

  std::vector<std::string> order;
  Bus::RegisterBroadcastListener<Velmora::IPuzzleQuit>(Host::Action([&] { order.push_back("quit"); }));
  Bus::RegisterBroadcastListener<Velmora::Puzzle::IResetPuzzle>(Host::Action([&] { order.push_back("reset"); }));
  bar->ResetPuzzle();
  EXPECT_EQ(order, (std::vector<std::string>{"quit", "reset"}));
  bar->ReturnToMainMenu();
  EXPECT_TRUE(Logged("[TODO] return to Main Menu")) << "outside a puzzle engine no engine is switched";
}

TEST_F(Hud, SummaryIsBuiltOnceAndTheBackKeyClosesIt) {
  world->CreateObject("Back Keys")->AddComponent<Velmora::BackButtonManager>();
  Frame();
  puzzle.instructionSummary = "Templates/HUD/Summaries/Placing Pieces";
  auto* summary = Find<InstructionSummaryController>();
  summary->ShowInstructionSummary();
  EXPECT_TRUE(summary->IsOpen());
  ASSERT_TRUE(summary->IsInstantiated());
  Host::RectTransform* content = summary->holder.Get()->content.Get();
  summary->CloseInstructionSummary();
  summary->ShowInstructionSummary();
  EXPECT_EQ(summary->holder.Get()->content.Get(), content) << "a second opening reuses the summary";
  auto* keys = Find<Velmora::BackButtonManager>();
  ASSERT_EQ(keys->Handlers().size(), 1u);
  keys->Handlers()[0]->HandleBackAction();
  EXPECT_FALSE(summary->IsOpen());
}

// Mended: a puzzle without a summary opens an empty panel; a destroyed panel leaves the back keys.
TEST_F(Hud, SummaryWithoutTemplateOpensEmptyAndDestroyedPanelLeavesTheBackKeys) {
  world->CreateObject("Back Keys")->AddComponent<Velmora::BackButtonManager>();
  Frame();
  auto* summary = Find<InstructionSummaryController>();
  EXPECT_NO_THROW(summary->ShowInstructionSummary());
  EXPECT_FALSE(summary->IsInstantiated());
  auto* keys = Find<Velmora::BackButtonManager>();
  ASSERT_EQ(keys->Handlers().size(), 1u);
  world->Destroy(hud);
  Frame();
  EXPECT_TRUE(keys->Handlers().empty());
}

TEST_F(Hud, ShelfDragBeginsAtEightyPixelsSideways) {
  MakePieces({"Ottoman"});
  Engine(GameState::Init);
  Bus::Command<IShowPuzzlePieceShelf, std::vector<IsoPolyomino*>, bool>({}, true);
  auto* drag = Find<DragFromShelfController>();
  Velmora::Input::DragGestureRecognizer recognizer;
  recognizer.gestureHistory.gesturePossible.position = {100, 300};
  using Velmora::Input::GestureState;
  using Velmora::Input::HGesture;
  const struct {
    Host::Vector2 finger;
    bool begins;
  } cases[] = {{{179.9f, 300}, false}, {{180, 300}, true}, {{20, 300}, true}, {{100, 600}, false}};
  for (const auto& c : cases) {
    drag->HandleDrag(&recognizer, HGesture(GestureState::POSSIBLE, 0, 0, {100, 300}));
    drag->HandleDrag(&recognizer, HGesture(GestureState::CHANGED, 0, 0, c.finger));
    EXPECT_EQ(drag->DragFromShelfBegan(), c.begins) << c.finger.x << "," << c.finger.y;
    drag->HandleDrag(&recognizer, HGesture(GestureState::ENDED, 0, 0, c.finger));
  }
}

}  // namespace

namespace {

TEST_F(Hud, InstructionsButtonFollowsItsCommandAndAPausePutsItAway) {
  auto* summary = Find<InstructionSummaryController>();
  Host::AnimatedElement* button = summary->buttonElement.Get();
  ASSERT_NE(button, nullptr);
  Bus::Command<IShowInstructionsButton, bool>(true);
  EXPECT_TRUE(button->IsVisible());
  Engine(GameState::Pause);
  EXPECT_FALSE(button->IsVisible());
  Engine(GameState::Resume);
  EXPECT_TRUE(button->IsVisible());
}

}  // namespace
