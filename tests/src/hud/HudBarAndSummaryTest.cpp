// The HUD bar and its counters, the instruction summary, and the drag out of the shelf, in the HUD
// template over a stand-in puzzle.
#include <gtest/gtest.h>

#include "effects/BackButtonManager.h"
#include "effects/EffectsKeys.h"
#include "framework/CommonSettings.h"
#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "board/BoardKeys.h"
#include "board/play/IsoPuzzleEngine.h"
#include "board/shapes/PolyominoFactory.h"
#include "host/ui/AnimatedButton.h"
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
#include "hud/PlayCounters.h"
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

// Checks the HUD's counters, bar buttons, instruction summary and shelf drag, mostly through the
// same broadcasts and commands the game sends. The counters listen to board states and player
// actions and write their labels on the bar. The summary panel registers with the back-key manager
// while it is open. Story-puzzle states go out through the fixture's Engine helper, while the
// stand-alone board's are broadcast under IsoPuzzleEngine, and the bar behaves differently for
// each.
TEST(HudCounters, LabelsReadMovesAndMinutesWithTwoDigitSeconds) {
  EXPECT_EQ(MoveLimitUI::Format(7), "Moves: 7");
  // Minutes come from whole division and seconds from the rest, padded to two digits: 125 = 2 * 60
  // + 5 gives "2:05". The pair 60 and 59 checks both sides of the minute.
  const std::pair<int, const char*> times[] = {{125, "Time: 2:05"}, {60, "Time: 1:00"}, {59, "Time: 0:59"}, {0, "Time: 0:00"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(TimeLimitUI::Format(seconds), text) << seconds;
}

class Hud : public Testing::HudFixture {
 protected:
  // Only loads the HUD. No state is sent, so each test picks the kind of engine that starts it.
  void SetUp() override { LoadHud(); }
};

TEST_F(Hud, BarHidesUnaskedLabelsForGoodAndResetQuitsFirst) {
  Engine(GameState::Init);
  auto* bar = Find<PuzzleUIController>();
  EXPECT_FALSE(bar->timeLimitDisplay.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(bar->moveLimitDisplay.Get()->gameObject()->activeSelf());
  // Init only ever hides a label. Asking for the move limit after a first Init has hidden it has
  // no effect, so the wish must be set before.
  puzzle.showMoveLimit = true;
  Engine(GameState::Init);
  EXPECT_FALSE(bar->moveLimitDisplay.Get()->gameObject()->activeSelf()) << "labels are never brought back";

  // Both listeners write to one list, which makes the order visible: whoever listens for the quit
  // still hears of it before the board is reset.
  std::vector<std::string> order;
  Bus::RegisterBroadcastListener<Velmora::IPuzzleQuit>(Host::Action([&] { order.push_back("quit"); }));
  Bus::RegisterBroadcastListener<Velmora::Puzzle::IResetPuzzle>(Host::Action([&] { order.push_back("reset"); }));
  bar->ResetPuzzle();
  EXPECT_EQ(order, (std::vector<std::string>{"quit", "reset"}));
  bar->ReturnToMainMenu();
  EXPECT_TRUE(Logged("[TODO] return to Main Menu")) << "outside a puzzle engine no engine is switched";
}

// "Moves: 0 / Time: 0:00" never changed on a stand-alone board: a move is an action that leaves a piece
// somewhere new, and the clock runs while the board is played, stopping for a pause and at the solve.
TEST_F(Hud, CountersCountMovesThatChangeTheBoardAndTheTimeWhileItIsPlayed) {
  MakePieces({"Ottoman", "Table"});
  // The pieces need a shape before the steps below, which move them through
  // GetPolyomino()->SetRoot.
  for (int i = 0; i < 2; ++i)
    Piece(i)->SetPolyomino(Velmora::Logic::Iso::PolyominoFactory::MakePolyomino(Velmora::Logic::Iso::PolyominoType::Monomino,
                                                                                Velmora::Logic::Iso::PolyShape::O));
  // The extra frame carries the clock just past the whole second, so rounding in the summed frame
  // times cannot leave the label one second behind.
  const auto seconds = [this](int n) { Frames(60 * n + 1); };
  auto* counters = Find<PlayCounters>();
  ASSERT_NE(counters, nullptr);
  auto* bar = Find<PuzzleUIController>();
  const auto label = [](const Host::Handle<Host::Text>& text) { return text.Get()->text; };
  const auto board = [](Velmora::GameState state) {
    Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IsoPuzzleEngine, Velmora::GameState>(state);
  };
  const auto performed = [](PlayerAction action, IsoPolyomino* piece) {
    Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(action, piece);
  };
  board(Velmora::GameState::Init);
  board(Velmora::GameState::Start);
  EXPECT_EQ(label(bar->moveLimitDisplay), "Moves: 0");
  // One player action with the piece's state at that moment; moves is the running total after it,
  // not the gain.
  struct Step {
    const char* what;
    PlayerAction action;
    int piece;
    bool placed;
    Velmora::Logic::Iso::CellCoord root;
    int moves;
  };
  // The rows build on each other and must stay in this order. Selecting piece 0 or setting it down
  // at {1, 1} again leaves the total at 1, and {2, 1} makes it 2. The last row keeps the root and
  // changes only the placed flag, which counts as well.
  const Step steps[] = {{"placed from the shelf", PlayerAction::PlaceAndSoftSelect, 0, true, {1, 1}, 1},
                        {"selected", PlayerAction::SoftSelect, 0, true, {1, 1}, 1},
                        {"lifted and set down where it was", PlayerAction::Place, 0, true, {1, 1}, 1},
                        {"dragged elsewhere", PlayerAction::Place, 0, true, {2, 1}, 2},
                        {"the other placed", PlayerAction::Place, 1, true, {0, 0}, 3},
                        {"taken off", PlayerAction::Remove, 0, false, {2, 1}, 4}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Flag and root are set before the broadcast, because the action carries only the piece and
    // the counter has to read the new place from it.
    Piece(step.piece)->SetIsPlaced(step.placed);
    Piece(step.piece)->GetPolyomino()->SetRoot(step.root);
    performed(step.action, Piece(step.piece));
    EXPECT_EQ(counters->Moves(), step.moves);
    EXPECT_EQ(label(bar->moveLimitDisplay), MoveLimitUI::Format(step.moves));
  }
  seconds(65);
  EXPECT_EQ(label(bar->timeLimitDisplay), "Time: 1:05");
  board(Velmora::GameState::Pause);
  // A clock that ran on would show 1:35 here, since 65 + 30 = 95 seconds.
  seconds(30);
  EXPECT_EQ(label(bar->timeLimitDisplay), "Time: 1:05") << "a pause stops the clock";
  board(Velmora::GameState::Resume);
  seconds(5);
  Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IPuzzleSolved>();
  const std::string solvedAt = label(bar->timeLimitDisplay);
  // 65 s before the pause and 5 s after it make 70 s, or 1:10; the paused 30 s are left out.
  EXPECT_EQ(solvedAt, "Time: 1:10");
  seconds(20);
  // A real change of place, which would have been the fifth move before the solve.
  Piece(1)->GetPolyomino()->SetRoot({3, 3});
  performed(PlayerAction::Place, Piece(1));
  EXPECT_EQ(label(bar->timeLimitDisplay), solvedAt) << "the clock stops at the solve";
  EXPECT_EQ(counters->Moves(), 4) << "and so do the moves";
}

// On "Moving Day" the Menu button covered "Arrange the pieces": a stand-alone board puts away the
// buttons that act only in a story puzzle and shows its description clear of every shown button.
TEST_F(Hud, StandaloneBoardShowsItsDescriptionClearOfTheButtons) {
  // Init comes from the stand-alone engine, not from Engine(): this is what makes the bar show the
  // description and put the Menu button away.
  Bus::Broadcast<Velmora::Logic::Iso::Puzzle::IsoPuzzleEngine, Velmora::GameState>(Velmora::GameState::Init);
  auto* bar = Find<PuzzleUIController>();
  Host::GameObject* description = bar->puzzleOnlyDescription.Get();
  ASSERT_NE(description, nullptr);
  EXPECT_TRUE(description->activeInHierarchy());
  EXPECT_FALSE(bar->mainMenuButton.Get()->gameObject()->activeSelf()) << "it cannot leave a stand-alone board";
  const auto text = description->GetComponent<Host::Text>();
  const auto corners = description->GetComponent<Host::RectTransform>()->GetWorldCorners();
  // The words as drawn: centred in the label's rectangle.
  const float middle = (corners[0].x + corners[2].x) / 2, half = text->preferredWidth() / 2;
  // Each visible button must end left of the words or start right of them. With middle 400 and
  // half 100 the words span 300 to 500: a button from 200 to 300 passes, one from 450 to 550
  // fails. Height is not compared, so a button straight above the words fails too.
  for (auto* button : bar->gameObject()->GetComponentsInChildren<Host::AnimatedButton>()) {
    if (!button->gameObject()->activeInHierarchy()) continue;
    const auto box = button->gameObject()->GetComponent<Host::RectTransform>()->GetWorldCorners();
    EXPECT_TRUE(box[2].x <= middle - half || box[0].x >= middle + half) << button->gameObject()->name << " covers the description";
  }
}

TEST_F(Hud, SummaryIsBuiltOnceAndTheBackKeyClosesIt) {
  world->CreateObject("Back Keys")->AddComponent<Velmora::BackButtonManager>();
  Frame();
  puzzle.instructionSummary = "Templates/HUD/Summaries/Placing Pieces";
  auto* summary = Find<InstructionSummaryController>();
  summary->ShowInstructionSummary();
  EXPECT_TRUE(summary->IsOpen());
  ASSERT_TRUE(summary->IsInstantiated());
  // The address is kept because a summary built a second time would have another one.
  Host::RectTransform* content = summary->holder.Get()->content.Get();
  summary->CloseInstructionSummary();
  summary->ShowInstructionSummary();
  EXPECT_EQ(summary->holder.Get()->content.Get(), content) << "a second opening reuses the summary";
  auto* keys = Find<Velmora::BackButtonManager>();
  // Two openings with a close between them leave one handler, so closing must take the panel off
  // the list or opening must not add it twice.
  ASSERT_EQ(keys->Handlers().size(), 1u);
  keys->Handlers()[0]->HandleBackAction();
  EXPECT_FALSE(summary->IsOpen());
}

// Mended: a puzzle without a summary opens an empty panel; a destroyed panel leaves the back keys.
TEST_F(Hud, SummaryWithoutTemplateOpensEmptyAndDestroyedPanelLeavesTheBackKeys) {
  world->CreateObject("Back Keys")->AddComponent<Velmora::BackButtonManager>();
  Frame();
  auto* summary = Find<InstructionSummaryController>();
  // No instructionSummary is set in this test, so there is nothing to build. The panel still opens
  // and still registers for the back key, so the player can close it.
  EXPECT_NO_THROW(summary->ShowInstructionSummary());
  EXPECT_FALSE(summary->IsInstantiated());
  auto* keys = Find<Velmora::BackButtonManager>();
  ASSERT_EQ(keys->Handlers().size(), 1u);
  // The HUD goes while the panel is still open, so no close call tidies up. The manager sits on an
  // object of its own and lives on, and a handler left in its list would point to a destroyed
  // panel.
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
  // The start of the drag, from which the sideways distance is measured.
  recognizer.gestureHistory.gesturePossible.position = {100, 300};
  using Velmora::Input::GestureState;
  using Velmora::Input::HGesture;
  // Measured from x = 100: 79.9 is too short, exactly 80 is enough, and 80 to the left counts the
  // same. The last finger moves 300 pixels, but all of them upwards.
  const struct {
    Host::Vector2 finger;
    bool begins;
  } cases[] = {{{179.9f, 300}, false}, {{180, 300}, true}, {{20, 300}, true}, {{100, 600}, false}};
  for (const auto& c : cases) {
    // Every case plays a whole gesture. The last one expects no drag right after one that began,
    // so the flag must not carry over from one gesture to the next.
    drag->HandleDrag(&recognizer, HGesture(GestureState::POSSIBLE, 0, 0, {100, 300}));
    drag->HandleDrag(&recognizer, HGesture(GestureState::CHANGED, 0, 0, c.finger));
    EXPECT_EQ(drag->DragFromShelfBegan(), c.begins) << c.finger.x << "," << c.finger.y;
    drag->HandleDrag(&recognizer, HGesture(GestureState::ENDED, 0, 0, c.finger));
  }
}

}  // namespace

namespace {

// Hud is visible here because all unnamed namespaces of one source file are the same namespace.
TEST_F(Hud, InstructionsButtonFollowsItsCommandAndAPausePutsItAway) {
  auto* summary = Find<InstructionSummaryController>();
  Host::AnimatedElement* button = summary->buttonElement.Get();
  ASSERT_NE(button, nullptr);
  Bus::Command<IShowInstructionsButton, bool>(true);
  EXPECT_TRUE(button->IsVisible());
  Engine(GameState::Pause);
  EXPECT_FALSE(button->IsVisible());
  // Resume sends no new show command: the button returns because it was on show before the pause.
  Engine(GameState::Resume);
  EXPECT_TRUE(button->IsVisible());
}

}  // namespace
