// Answers on the bundled stage: the standard panel's response menu (buttons, timer, the branch the
// conversation follows) and the speech bubble's answer buttons for the bubble UI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/DialogueUIType.h"
#include "dialogue/ResponseMenuControls.h"
#include "dialogue/SpeechBubblesDialogueUI.h"
#include "hud/PuzzleSpeechBubble.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "tests/src/dialogue/DialogueStageFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Dialogue;

// Reads the labels in button order and skips handles whose button is gone, so the result can be
// shorter than Buttons() and its indices match the buttons only while all of them are alive.
std::vector<std::string> Labels(const ResponseMenuControls& menu) {
  std::vector<std::string> out;
  for (const auto& button : menu.Buttons())
    if (button.Get()) out.push_back(button->GetComponentInChildren<Host::Text>(true)->text);
  return out;
}

class DialogueResponses : public Testing::DialogueStageFixture {
 protected:
  ResponseMenuControls* Menu() const { return ui->responseMenu.Get(); }
  bool TapAnywhereShown() const { return ui->tapAnywhereToContinueButton->gameObject()->activeSelf(); }
  // Torvesa's question typed out, then the continue that brings the answers.
  void AskTheQuestion() {
    // ASSERT_TRUE leaves this helper but not the test that called it, so a failed start shows
    // again in the caller's own checks.
    ASSERT_TRUE(Runtime().StartConversation("Question"));
    Frames(60);
    ui->OnContinueButtonClicked();
    Frame();
  }
};

// The path through the entries is 1 (the question), then 3 (the answer "Right." spoken by the
// player), then 6 (the reply to it). The first answer would lead to 2 instead.
TEST_F(DialogueResponses, ContinueOnTheQuestionShowsTheOpenAnswersAndOnlyAnAnswerMovesOn) {
  AskTheQuestion();
  ASSERT_TRUE(ui->IsShowingResponses());
  ASSERT_TRUE(Menu()->IsVisible());
  EXPECT_EQ(Labels(*Menu()), (std::vector<std::string>{"Left.", "Right."})) << "menu texts; the closed answer is left out";
  EXPECT_EQ(ui->ShownLine()->text, "Which way now?") << "the question stays on the panel";
  EXPECT_FALSE(TapAnywhereShown());
  EXPECT_FALSE(ui->proceedIndicator->activeSelf());
  EXPECT_FALSE(ui->closeIndicator->activeSelf());

  // Both ways to continue are tried, the tap on the screen and the button, since each could skip
  // past the menu by a path of its own.
  ui->TapAnywhereToContinue();
  ui->OnContinueButtonClicked();
  Frame();
  EXPECT_EQ(LineId(), 1) << "a continue does not pick an answer";

  // Index 1 is the second label, "Right.", because the closed answer gets no button and leaves no
  // gap in the list.
  ASSERT_TRUE(Menu()->Buttons()[1]->Press());
  EXPECT_EQ(LineId(), 3) << "the player's answer is shown";
  EXPECT_FALSE(ui->IsShowingResponses());
  EXPECT_FALSE(Menu()->IsVisible());
  Frames(60);
  ui->OnContinueButtonClicked();
  Frame();
  EXPECT_EQ(LineId(), 6) << "and the conversation follows it";
  Frames(60);
  EXPECT_EQ(ui->ShownLine()->text, "Right it is.");
  // The menu's list and the scene are checked separately: emptying the list alone would leave the
  // old button objects standing under the panel.
  EXPECT_TRUE(Menu()->Buttons().empty());
  EXPECT_EQ(world->Find("Dialogue Stage")->transform().Find("Dialogue Panel/Response Menu/Panel/Response 1"), nullptr)
      << "the answer buttons are destroyed";
}

TEST_F(DialogueResponses, TimedMenuRunsItsTimerDownAndPicksTheFirstAnswer) {
  AskTheQuestion();
  // The timed menu is opened with the question's own subtitle and answers, so picking one still
  // leads to a real entry of the conversation.
  const Host::ConversationState* state = Runtime().CurrentConversationState();
  ASSERT_NE(state, nullptr);
  // The runtime waits for the player; a timed menu is what a UI is asked for with a timeout.
  ui->ShowResponses(state->subtitle, state->pcResponses, 0.5f);
  EXPECT_FLOAT_EQ(Menu()->TimeLeft(), 0.5f);
  Frames(15);
  // Fifteen frames use up a quarter of a second, so half of the 0.5 remains. The twenty frames
  // that follow bring the total to about 0.58 seconds, just past the end.
  EXPECT_NEAR(Menu()->TimeLeft(), 0.25f, 0.02f);
  EXPECT_EQ(LineId(), 1);
  Frames(20);
  EXPECT_EQ(LineId(), 2) << "time ran out: the first answer";
  // The timer stops at zero; it does not run on into negative time in the frames after the choice.
  EXPECT_FLOAT_EQ(Menu()->TimeLeft(), 0);
}

TEST_F(DialogueResponses, RuntimePathPicksTheAnswerTheWayTheButtonsDo) {
  AskTheQuestion();
  // The answer is given by its index through the runtime's active UI, with no button pressed.
  // Index 0 must lead to the same entry, 2, that the timed menu reaches with its first answer.
  Runtime().ActiveDialogueUI()->OnResponseSelected(0);
  EXPECT_EQ(LineId(), 2);
  EXPECT_FALSE(ui->IsShowingResponses());
  EXPECT_FALSE(Testing::LogMentions("ignored")) << "the runtime took the answer";
}

class BubbleResponses : public Testing::DialogueStageFixture {
 protected:
  // The actors' scene is loaded additively so that the stage already built stays in place. A frame
  // then passes before the bubble UI is made the active one, and the tests start their
  // conversation after that.
  BubbleResponses() {
    bubble = stage->GetComponentInChildren<UI::PuzzleSpeechBubble>(true);
    Runtime().AddDatabase(Host::DialogueDatabase::Load("Dialogue/Bubbles"));
    world->LoadSceneAsync("BubbleActors", Host::LoadSceneMode::Additive);
    Frame();
    Bus::Command<ISetActiveDialogueUI, DialogueUIType>(DialogueUIType::SpeechBubble);
  }
  // The path must name an object that exists below the bubble, because the result of Find is used
  // directly. The check covers the parents too: a button group inside a hidden bubble counts as
  // hidden.
  bool Shown(const char* path) const { return bubble->transform().Find(path)->gameObject()->activeInHierarchy(); }

  UI::PuzzleSpeechBubble* bubble = nullptr;
};

TEST_F(BubbleResponses, AnswersShowInTheBubbleButtonsAndTheChosenOneLeadsOn) {
  ASSERT_TRUE(Runtime().StartConversation("Bubble Question"));
  Frame();
  ASSERT_TRUE(bubble->continueButton->Press());
  Frame();
  EXPECT_EQ(bubble->TextLabel()->text, "Which crate?") << "the question stays in the bubble";
  EXPECT_TRUE(Shown("Answers"));
  // Continue is switched off while the answers stand, so that the question cannot be passed
  // without choosing. It is switched on again with the reply.
  EXPECT_FALSE(bubble->continueButton->enabled());
  // The bubble has a fixed set of buttons and this question two answers: buttons 0 and 1 show, 2
  // and 3 must stay hidden.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(bubble->optionButtons[k]->gameObject()->activeInHierarchy(), k < 2) << "button " << k;
  EXPECT_EQ(bubble->optionButtons[1]->GetComponentInChildren<Host::Text>(true)->text, "Blue.");

  ASSERT_TRUE(bubble->optionButtons[1]->Press());
  Frames(2);
  EXPECT_EQ(LineId(), 5) << "Blue, and the player's own line moved on by itself";
  // The player stands on no board: the chosen answer is not announced to a bubble of nobody.
  EXPECT_FALSE(Testing::LogMentions("Could not find target object for actor speech bubble: name (Player)"))
      << "mended: every answer logged an error";
  EXPECT_EQ(bubble->TextLabel()->text, "The blue one, then.");
  EXPECT_FALSE(Shown("Answers"));
  EXPECT_TRUE(bubble->continueButton->enabled());
}

// The bubble keeps the answer action until its next opening; a UI gone by then must not be called.
TEST_F(BubbleResponses, AnswerPressedAfterTheUIIsGoneDoesNothing) {
  ASSERT_TRUE(Runtime().StartConversation("Bubble Question"));
  Frame();
  ASSERT_TRUE(bubble->continueButton->Press());
  Frame();
  // Only the UI component is destroyed. The bubble and its buttons remain, and with them the
  // stored action that would call into the UI.
  world->DestroyImmediate(stage->GetComponentInChildren<SpeechBubblesDialogueUI>(true));
  bubble->optionButtons[0]->Press();
  // Still the question: the press chose nothing. What Press returns is left unchecked, since the
  // conversation's position is what matters.
  EXPECT_EQ(LineId(), 1);
}

}  // namespace
