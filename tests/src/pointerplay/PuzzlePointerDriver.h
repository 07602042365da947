// Carries out the pointer playthroughs' moves (PuzzleMoves.h) through a PointerPlayer: every press is
// a mouse event into the window at a point read off the screen (a shelf card, a cell's top face, a
// callout button, a mound), and each move checks what a player would see come of it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/ControlCalloutButton.h"
#include "board/play/PuzzlePieceCalloutController.h"
#include "dialogue/ResponseMenuControls.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/EngineSwitcher.h"
#include "hintmode/HintModeController.h"
#include "host/dialogue/DialogueManager.h"
#include "host/ui/AnimatedButton.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "hud/PuzzleSpeechBubble.h"
#include "persistence/HintsState.h"
#include "persistence/StoryPuzzleState.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/levels/GuardFlag.h"
#include "puzzle/levels/GuardFlagCalloutController.h"
#include "story/StorylineManager.h"
#include "support/PointerPlayer.h"
#include "tests/src/pointerplay/PuzzleMoves.h"
#include "tutorial/AntIconCalloutController.h"
#include "tutorial/TutorialAntIcon.h"

namespace Testing {

// Plays one PuzzleRun by turning its table of moves into mouse taps and drags, then reading the
// board to see what came of each. Between moves it also taps the conversation on, polling a
// condition against a budget of frames. Points on screen are worked out afresh from live objects
// just before a press, so the same table serves different window sizes. Waiting for the working
// phase comes before Play, since the moves need the board open to the player. Hard failures in a
// helper end only that helper, and Play then stops the run.
class PuzzlePointerDriver {
 public:
  using IsoPolyomino = Velmora::Logic::Iso::IsoPolyomino;
  using IsoGrid = Velmora::Logic::Iso::IsoGrid;
  using CellCoord = Velmora::Logic::Iso::CellCoord;

  PuzzlePointerDriver(Host::World& world, PointerPlayer& pointer) : world_(world), pointer_(pointer) {}

  // Callers test the result for null; TapUntilWorking asks again on every pass, so the puzzle
  // engine may start while it waits.
  static std::shared_ptr<Velmora::Puzzle::PuzzleEngine> Engine() {
    return Velmora::EngineSwitcher::GetCurrentEngine<Velmora::Puzzle::PuzzleEngine>();
  }
  // Gives an empty name when there is no storyline manager or no current element, so a caller can
  // print or compare it without a null test.
  static std::string StoryElement() {
    auto* story = Velmora::Story::StorylineManager::Instance();
    const auto* element = story ? story->GetCurrentStoryElement() : nullptr;
    return element ? element->nameId : std::string();
  }
  // Without an active storyline the answer is -1. The playthrough waits for a position strictly
  // greater than the one it started from, so a lost storyline cannot pass for progress: -1 > -1 is
  // false, and so is -1 > 5.
  static int StoryPosition(const std::string& element) {
    const auto storyline = Velmora::Story::StorylineManager::ActiveStoryline();
    return storyline ? Velmora::Story::StorylineManager::GetComparableStoryPosition(storyline.get(), element) : -1;
  }

  // --- The conversation, as a player moves it on.

  // A line on the dialogue panel that moves on with a tap (not one that waits for the board).
  bool PanelAsksForATap() const {
    const auto* panel = world_.FindObjectOfType<Velmora::Dialogue::StandardDialogueUI>();
    if (!panel || !panel->NPCSubtitleVisible()) return false;
    // Answers count as a request for a tap by themselves, whatever state the continue button is
    // in.
    if (const auto* menu = panel->ShownResponseMenu(); menu && !menu->Buttons().empty()) return true;
    const Host::UIButton* next = panel->npcContinueButton.Get();
    // The continue button may be usable while the sequencer waits for a message. Such a line must
    // give false here, or TapUntilWorking would never see the board as ready while the line
    // stands.
    auto* runtime = Host::DialogueManager::Current();
    return next && next->isActiveAndEnabled() && next->IsInteractable() && runtime && runtime->IsConversationActive() &&
           !runtime->sequencer().IsWaitingForMessage();
  }
  // Taps what moves the story on, when something shows: an answer, the panel's continue, a speech
  // bubble's continue, the win screen's Continue. False when nothing asked for a tap.
  bool TapOnward() {
    // The order matters: the dialogue panel comes before the speech bubbles, and they come before
    // a plain Continue button. At most one thing is tapped per call, because a tap may change what
    // is on screen and the next call must look again.
    if (auto* panel = world_.FindObjectOfType<Velmora::Dialogue::StandardDialogueUI>()) {
      if (const auto* menu = panel->ShownResponseMenu(); menu && !menu->Buttons().empty() && menu->Buttons().front().Get()) {
        pointer_.Tap(PointerPlayer::Centre(*menu->Buttons().front()->gameObject()));
        return true;
      }
      if (PanelAsksForATap() && PointerPlayer::OnScreen(PointerPlayer::Centre(*panel->npcContinueButton->gameObject()))) {
        pointer_.Tap(PointerPlayer::Centre(*panel->npcContinueButton->gameObject()));
        return true;
      }
    }
    // Within a bubble a usable option goes before its continue button. The off-screen test keeps
    // the pointer from pressing outside the window, and a bubble with nothing to press passes the
    // turn to the next one.
    for (auto* bubble : world_.FindObjectsOfType<Velmora::UI::PuzzleSpeechBubble>()) {
      for (const auto& option : bubble->optionButtons)
        if (option && option->isActiveAndEnabled() && option->IsInteractable() && PointerPlayer::OnScreen(PointerPlayer::Centre(*option->gameObject()))) {
          pointer_.Tap(PointerPlayer::Centre(*option->gameObject()));
          return true;
        }
      if (Host::UIButton* next = bubble->continueButton.Get();
          next && next->isActiveAndEnabled() && next->IsInteractable() && PointerPlayer::OnScreen(PointerPlayer::Centre(*next->gameObject()))) {
        pointer_.Tap(PointerPlayer::Centre(*next->gameObject()));
        return true;
      }
    }
    return pointer_.TapButton("Continue");
  }
  // Taps the conversation on until the board is being worked and no line asks for a tap.
  bool TapUntilWorking(const std::string& element, int maxFrames) {
    // All the conditions must hold at the same moment. Comparing the name keeps another puzzle's
    // working phase from ending the wait, and the null tests stand first because the later terms
    // go through those pointers.
    return TapUntil(
        [&] {
          auto engine = Engine();
          return engine && engine->IsAvailable() && engine->CurrentPuzzle() && engine->CurrentPuzzle()->nameId == element &&
                 engine->CurrentFlowState() == Velmora::FlowState::PuzzleWorking && !PanelAsksForATap();
        },
        maxFrames);
  }
  // The budget is counted in frames, not in seconds: an idle pass costs 10 and a pass with a tap
  // is charged a flat 22. With maxFrames 600, an idle wait makes 60 passes, and one that taps
  // every time makes 28. The condition is tested before each tap, so no tap is spent once it
  // holds.
  bool TapUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frames = 0; frames < maxFrames;) {
      if (done()) return true;
      if (!TapOnward()) {
        // When the frames cannot be run the wait ends early, but the condition still gets a last
        // look.
        if (!pointer_.Frames(10)) return done();
        frames += 10;
      } else {
        frames += 22;
      }
    }
    // The last pass may have brought the condition about after it was tested, so it is asked once
    // more.
    return done();
  }

  // --- The moves.

  void Play(const PuzzleRun& run, const std::string& tag) {
    // Must be set before the first move, since FromShelf and Carry find their floor through it. A
    // run made only of marks never reads it.
    grid_ = run.grid;
    int step = 0;
    for (const PuzzleMove& move : run.moves) {
      // Adds the step number and the piece to every failure reported inside the move, as the
      // helpers do not know which step they serve.
      SCOPED_TRACE(Host::Format("move {0} ({1})", step, move.piece));
      switch (move.kind) {
        case PuzzleMove::Kind::Shelf:
          // The level's staging may bring the shelf in a while after the working phase began.
          TapUntil([&] { return ShelfCard(move.piece) != nullptr; }, 60 * 10);
          // The result of the wait is not tested here: if the card never came, FromShelf fails
          // with the piece's name.
          FromShelf(move.piece, move.cell);
          break;
        case PuzzleMove::Kind::Drag: Carry(move.piece, move.cell); break;
        case PuzzleMove::Kind::Rotate: Callout(move.piece, Velmora::Logic::Iso::Puzzle::CalloutEventType::Rotate); break;
        case PuzzleMove::Kind::Remove: Callout(move.piece, Velmora::Logic::Iso::Puzzle::CalloutEventType::Remove); break;
        case PuzzleMove::Kind::Mark:
          pointer_.Frames(60);  // the marks fade in
          MarkEverything();
          break;
        case PuzzleMove::Kind::BuyClue: BuyClue(); break;
      }
      // The step number goes up only here, so the kept frame carries the same number as the trace.
      // It runs before the failure test, so a failed move leaves its frame too.
      PointerPlayer::Keep(Host::Format("{0}-{1}", tag, step++));
      // An ASSERT inside a helper returns from that helper alone, so without this line the next
      // move would be played on a broken board. EXPECT failures do not stop the run.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  // Pieces marked as environment are passed over, so scenery that shares a name with a player's
  // piece is not picked by mistake.
  IsoPolyomino* Piece(const std::string& name) const {
    for (IsoPolyomino* piece : world_.FindObjectsOfType<IsoPolyomino>())
      if (piece->Name() == name && !piece->IsEnvironment) return piece;
    return nullptr;
  }
  IsoGrid* Grid() const {
    for (IsoGrid* grid : world_.FindObjectsOfType<IsoGrid>())
      if (grid->gameObject()->name == grid_ && grid->isActiveAndEnabled()) return grid;
    return nullptr;
  }
  // A card counts only while the centre of its visible part is on screen, the same point FromShelf
  // starts its drag from. A card not yet in view gives null, which is what the wait in Play polls
  // for.
  Velmora::UI::PuzzlePieceShelfCellView* ShelfCard(const std::string& name) {
    auto* shelf = world_.FindObjectOfType<Velmora::UI::PuzzlePieceShelf>();
    if (!shelf) return nullptr;
    for (auto* cell : shelf->ShownCells())
      if (cell && cell->Piece() && cell->Piece()->Name() == name && cell->isActiveAndEnabled() &&
          PointerPlayer::OnScreen(PointerPlayer::VisibleCentre(*cell->gameObject())))
        return cell;
    return nullptr;
  }
  // Where a player presses a placed piece: the middle of its root cell's drawn top.
  static Host::Vector2 PieceTop(const IsoPolyomino& piece) {
    const auto colliders = piece.Colliders();
    if (!colliders.empty() && colliders.front()) return PointerPlayer::WorldToScreen(colliders.front()->transform().position());
    return PointerPlayer::WorldToScreen(piece.transform().position());
  }

  void FromShelf(const std::string& name, CellCoord cell) {
    IsoGrid* grid = Grid();
    ASSERT_NE(grid, nullptr) << "no floor named " << grid_;
    auto* card = ShelfCard(name);
    ASSERT_NE(card, nullptr) << "no shelf card on screen for " << name;
    const Host::Vector2 to = PointerPlayer::CellTop(*grid, cell);
    ASSERT_TRUE(PointerPlayer::OnScreen(to)) << "cell off screen: " << to.x << ", " << to.y;
    pointer_.Drag(PointerPlayer::VisibleCentre(*card->gameObject()), to, 24);
    IsoPolyomino* piece = Piece(name);
    ASSERT_NE(piece, nullptr);
    // These two are EXPECTs so that a piece in the wrong place is reported and the run goes on.
    EXPECT_TRUE(piece->IsPlaced()) << name << " did not come off the shelf";
    EXPECT_EQ(piece->RootPos(), cell) << name << " landed elsewhere";
  }

  void Carry(const std::string& name, CellCoord cell) {
    IsoGrid* grid = Grid();
    IsoPolyomino* piece = Piece(name);
    ASSERT_TRUE(grid && piece && piece->IsPlaced()) << name << " is not on the board";
    const Host::Vector2 from = PieceTop(*piece);
    // The pointer moves by the distance between the two cell tops, not to the target cell itself,
    // so the offset at which the piece was grabbed is kept. With a press at (400, 300), the root's
    // cell top at (390, 320) and the target's at (450, 350), the drag ends at (460, 330). RootPos
    // must be read before the drag changes it.
    const Host::Vector2 to = from + (PointerPlayer::CellTop(*grid, cell) - PointerPlayer::CellTop(*grid, piece->RootPos()));
    pointer_.Drag(from, to);
    EXPECT_EQ(piece->RootPos(), cell) << name << " was not carried (the press panned the board?)";
    EXPECT_TRUE(piece->IsPlaced());
  }

  Velmora::Logic::Iso::Puzzle::PuzzlePieceCalloutController* ShownCallout() const {
    for (auto* callout : world_.FindObjectsOfType<Velmora::Logic::Iso::Puzzle::PuzzlePieceCalloutController>())
      if (callout->IsCalloutShown()) return callout;
    return nullptr;
  }

  void Callout(const std::string& name, Velmora::Logic::Iso::Puzzle::CalloutEventType kind) {
    IsoPolyomino* piece = Piece(name);
    ASSERT_TRUE(piece && piece->IsPlaced()) << name << " is not on the board";
    auto* callout = ShownCallout();
    // The piece is tapped only when its own callout is not up already. A callout shown for another
    // piece does not count, or the button would act on that one.
    if (!callout || callout->TargetObject() != piece) {
      pointer_.Tap(PieceTop(*piece));
      callout = ShownCallout();
    }
    ASSERT_TRUE(callout && callout->TargetObject() == piece) << "a tap on " << name << " showed no callout";
    auto* button = callout->Button(kind);
    ASSERT_TRUE(button && button->IsShown() && button->IsInteractable()) << "the callout offers no such action for " << name;
    const Velmora::Direction before = piece->currentDirection;
    pointer_.Tap(PointerPlayer::Centre(*button->gameObject()));
    // Rotate is checked only for a changed direction, not for which one, so four in a row prove
    // four turns but not the final facing. Any other kind is checked as a removal; Play passes
    // just Rotate and Remove.
    if (kind == Velmora::Logic::Iso::Puzzle::CalloutEventType::Rotate) {
      EXPECT_NE(piece->currentDirection, before) << "Rotate did not turn " << name;
    } else {
      EXPECT_FALSE(piece->IsPlaced()) << "Remove left " << name << " on the board";
    }
  }

  // Taps a mound or post, presses the first answer; when it shows wrong, taps it again for the other.
  template <class Icon, class Controller>
  void MarkAll(const std::vector<Icon*>& icons, const std::function<std::vector<Host::GameObject*>(Controller&)>& answers) {
    // Without this an empty list would skip the loop and pass with nothing marked.
    ASSERT_FALSE(icons.empty()) << "nothing to mark";
    for (Icon* icon : icons) {
      // The right answer is not known beforehand; it is found by trying. For a post that should be
      // clear, attempt 0 presses the guard button, the flag is still wrong, and attempt 1 taps the
      // post again and presses the clear button. An icon that is already right is left alone.
      for (int attempt = 0; attempt < 2 && !icon->CorrectlyFlagged(); ++attempt) {
        const Host::Vector2 at = PointerPlayer::WorldToScreen(icon->transform().position());
        pointer_.Tap(at);
        Controller* callout = nullptr;
        for (auto* c : world_.FindObjectsOfType<Controller>(true))
          if (c->IsCalloutShown()) callout = c;
        ASSERT_NE(callout, nullptr) << "a tap on the mark at " << icon->GridCellPos().x << ", " << icon->GridCellPos().y
                                    << " showed no callout";
        const std::vector<Host::GameObject*> buttons = answers(*callout);
        ASSERT_GT(buttons.size(), static_cast<std::size_t>(attempt));
        Host::GameObject* answer = buttons[static_cast<std::size_t>(attempt)];
        ASSERT_TRUE(answer && answer->activeInHierarchy());
        pointer_.Tap(PointerPlayer::Centre(*answer));
      }
      EXPECT_TRUE(icon->CorrectlyFlagged()) << "the mark at " << icon->GridCellPos().x << ", " << icon->GridCellPos().y;
    }
  }
  void MarkEverything() {
    auto mounds = world_.FindObjectsOfType<Velmora::Tutorial::TutorialAntIcon>();
    // Guard posts are looked for only when there are no mounds. With neither, MarkAll receives an
    // empty list and fails.
    if (!mounds.empty()) {
      MarkAll<Velmora::Tutorial::TutorialAntIcon, Velmora::Tutorial::AntIconCalloutController>(
          mounds, [](Velmora::Tutorial::AntIconCalloutController& c) {
            return std::vector<Host::GameObject*>{c.tastyButton->gameObject(), c.nastyButton->gameObject()};
          });
      return;
    }
    // Both types are spelled out because the controller cannot be deduced from a lambda passed as
    // a std::function.
    MarkAll<Velmora::Puzzle::GuardFlag, Velmora::Puzzle::GuardFlagCalloutController>(
        world_.FindObjectsOfType<Velmora::Puzzle::GuardFlag>(), [](Velmora::Puzzle::GuardFlagCalloutController& c) {
          return std::vector<Host::GameObject*>{c.guardButton->gameObject(), c.clearButton->gameObject()};
        });
  }

  void BuyClue() {
    auto* hints = world_.FindObjectOfType<Velmora::Puzzle::Hints::HintModeController>();
    ASSERT_TRUE(hints && hints->hintModeButton) << "no hint mode";
    auto engine = Engine();
    ASSERT_TRUE(engine && engine->CurrentPuzzleState());
    auto* state = engine->CurrentPuzzleState();
    // A missing hints state counts as zero here and in the check after the purchase, so a state
    // first created by buying still reads as 0 going to 1.
    const int before = state->hintsState ? state->hintsState->numCluesPurchased : 0;
    pointer_.Tap(PointerPlayer::Centre(*hints->hintModeButton->gameObject()), 40);
    ASSERT_TRUE(pointer_.TapButton("Buy", 30)) << "the hint window shows no Buy";
    ASSERT_TRUE(pointer_.TapButton("Yes", 40)) << "the purchase asks for no Yes";
    EXPECT_EQ(state->hintsState ? state->hintsState->numCluesPurchased : 0, before + 1) << "no clue was bought";
    PointerPlayer::Keep("bought-clue");
    // Buying closes the window and shows the new clue; a window still up is closed by hand.
    pointer_.TapButton("Close", 40);
    // A window left up would cover the board for the moves that follow, such as the crate's drag
    // from the shelf in Puzzle 2.1.
    EXPECT_EQ(pointer_.ButtonLabelled("Buy"), nullptr) << "the hint window stayed over the board";
  }

 private:
  // Neither reference is owned, so both objects must outlive the driver. The fixture declares its
  // pointer before the driver for this reason: members are built in order and destroyed in
  // reverse.
  Host::World& world_;
  PointerPlayer& pointer_;
  // Holds the floor name of the latest Play, so a FromShelf or Carry called outside it would
  // search by that name.
  std::string grid_;
};

}  // namespace Testing
