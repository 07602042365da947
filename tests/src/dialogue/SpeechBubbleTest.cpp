// Speech bubbles on the bundled stage: the relay's look-up of the puzzle actor, the bubble's anchor,
// mirror and answer buttons, and the speech-bubble UI playing a conversation through it (side,
// continue icons, continue button, parking at the end).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/DialogueUIType.h"
#include "dialogue/SpeechBubbleKeys.h"
#include "dialogue/SpeechBubbleOpenParameters.h"
#include "dialogue/SpeechBubblesDialogueUI.h"
#include "hud/PuzzleSpeechBubble.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/objects/Transform.h"
#include "tests/src/dialogue/DialogueStageFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Dialogue;
using Velmora::UI::IOpenSpeechBubble;
using Velmora::UI::PuzzleSpeechBubble;
using Velmora::UI::SpeechBubbleOpenParameters;

// Adds the bubble, its UI and the actor scene to the dialogue stage. Tests either broadcast a
// single line through `Say` or play a whole conversation through the runtime.
class SpeechBubble : public Testing::DialogueStageFixture {
 protected:
  // The actors are loaded additively, so the stage stays in place, and a frame passes for the
  // asynchronous load. Clearing the log afterwards matters because the tests compare the complete
  // list of errors.
  SpeechBubble() {
    bubble = stage->GetComponentInChildren<PuzzleSpeechBubble>(true);
    bubbleUI = stage->GetComponentInChildren<SpeechBubblesDialogueUI>(true);
    Runtime().AddDatabase(Host::DialogueDatabase::Load("Dialogue/Bubbles"));
    world->LoadSceneAsync("BubbleActors", Host::LoadSceneMode::Additive);
    Frame();
    Host::Log::ClearCaptured();
  }

  // Opens a bubble by broadcast alone, with no conversation running. This takes the route by which
  // an actor's name is turned into a place on the board.
  static void Say(const std::string& actor, const std::string& text, SpeechBubbleDirection side,
                  std::vector<std::string> options = {}, Host::Delegate<void(int)> callBack = {}) {
    Bus::Broadcast<IOpenSpeechBubble, std::string, SpeechBubbleOpenParameters>(
        actor, SpeechBubbleOpenParameters({}, text, side, std::move(options), std::move(callBack)));
  }
  // The path is relative to the bubble and must name an existing child, since the result of Find
  // is used without a check.
  Host::GameObject* Child(const char* path) const { return bubble->transform().Find(path)->gameObject(); }
  // Reads the state in the hierarchy, so a child under an inactive parent counts as hidden even if
  // it is active itself.
  bool Shown(const char* path) const { return Child(path)->activeInHierarchy(); }
  // Errors and warnings; the fixtures have no sound groups, so "Woodblock" is left out.
  static std::vector<std::string> Errors() {
    // Kept in the order they were logged. Tests compare the whole list, so an extra, missing or
    // reordered line fails them.
    std::vector<std::string> out;
    for (const auto& line : Host::Log::Captured())
      if (line.level != Host::LogLevel::Info && line.text.find("No sound group") == std::string::npos) out.push_back(line.text);
    return out;
  }
  // Beside Nalweh's body sprite (60 x 120 px at 100 px a unit: 0.7 of its height is 0.84).
  Host::Vector3 BesideNalweh(float side) const {
    // `side` is 1 or -1 and moves the anchor 0.2 units to the right or left of the body; the
    // height stays the same on both sides.
    return world->Find("Nalweh")->transform().Find("Body")->position() + Host::Vector3(0.2f * side, 0.84f, 0);
  }
  // Torvesa has no renderer: the bubble goes to the object with its iso placement, its feet.
  Host::Vector3 TorvesasFeet() const { return world->Find("Torvesa")->transform().Find("Feet")->position(); }

  PuzzleSpeechBubble* bubble = nullptr;
  SpeechBubblesDialogueUI* bubbleUI = nullptr;
};

// Each opening is checked twice: at once, when the text is already set but the bubble is still
// parked, and a frame later, when it has its place. The default side behaves as the right one.
TEST_F(SpeechBubble, BubbleParksThenSitsBesideTheFirstActorOfThatNameOneFrameLater) {
  ASSERT_TRUE(bubble && bubbleUI);
  EXPECT_EQ(bubble->TargetPosition(), PuzzleSpeechBubble::ParkedPosition) << "parked before the first line";
  struct Case {
    SpeechBubbleDirection side;
    float scale;
  };
  for (const Case& c : {Case{SpeechBubbleDirection::Right, 1}, Case{SpeechBubbleDirection::Left, -1},
                        Case{SpeechBubbleDirection::Default, 1}}) {
    Say("Nalweh", "Over here.", c.side);
    EXPECT_EQ(bubble->TargetPosition(), PuzzleSpeechBubble::ParkedPosition) << ToText(c.side) << ": parked at the opening";
    EXPECT_EQ(bubble->TextLabel()->text, "Over here.");
    Frame();
    EXPECT_EQ(bubble->TargetPosition(), BesideNalweh(c.scale)) << ToText(c.side) << ": the first Nalweh, not the twin";
    EXPECT_EQ(bubble->transform().localScale, Host::Vector3(c.scale, 1, 1)) << ToText(c.side);
    // The label hangs under the mirrored bubble, so it is mirrored again: -1 times -1 gives 1 in
    // the world. The row of answers is turned back in the same way.
    EXPECT_EQ(bubble->TextLabel()->transform().localScale, Host::Vector3(c.scale, 1, 1)) << "the text reads normally";
    EXPECT_EQ(bubble->optionButtonParent->transform().localScale, Host::Vector3(c.scale, 1, 1));
    EXPECT_TRUE(bubble->continueButton->enabled());
    EXPECT_FALSE(Shown("Answers")) << "a plain line has no answer row";
  }
  Say("Torvesa", "Coming.", SpeechBubbleDirection::Left);
  Frame();
  EXPECT_EQ(bubble->TargetPosition(), TorvesasFeet());
  // googletest evaluates the streamed part only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SpeechBubble, ThreeAnswersOnFourButtonsAndTheChosenIndexRunsTheAction) {
  std::vector<int> chosen;
  // The callback records the index it is given, so the test sees both which answer arrived and how
  // many times.
  Say("Nalweh", "Which way?", SpeechBubbleDirection::Right, {"North", "East", "South"},
      Host::Delegate<void(int)>([&](int k) { chosen.push_back(k); }, this));
  EXPECT_FALSE(bubble->continueButton->enabled());
  EXPECT_TRUE(Shown("Answers"));
  const std::vector<std::string> labels = {"North", "East", "South"};
  for (int k = 0; k < 4; ++k) {
    Host::UIButton* button = bubble->optionButtons[k].Get();
    EXPECT_EQ(button->gameObject()->activeInHierarchy(), k < 3) << "button " << k;
    if (k < 3) {
      EXPECT_EQ(button->GetComponentInChildren<Host::Text>(true)->text, labels[k]);
    }
  }
  // Indices count from 0, so this is the second label, "East".
  bubble->optionButtons[1]->Press();
  EXPECT_EQ(chosen, std::vector<int>{1});
  EXPECT_FALSE(Shown("Answers")) << "the row goes once an answer is chosen";

  // With five options and four buttons, one error is logged and all four buttons are still shown,
  // so the bubble stays usable for the answers that fit.
  Say("Nalweh", "Too many.", SpeechBubbleDirection::Right, {"a", "b", "c", "d", "e"});
  EXPECT_EQ(Errors(), std::vector<std::string>{"The speech bubble does not currently have enough buttons to display 5 options"});
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(bubble->optionButtons[k]->gameObject()->activeInHierarchy());

  Say("Nalweh", "Plain again.", SpeechBubbleDirection::Right);
  EXPECT_FALSE(bubble->HasAnswerAction()) << "a plain line forgets the last answer action";
}

// Two taps on the answers before the row goes (one frame) give one answer.
TEST_F(SpeechBubble, two_answers_chosen_in_one_frame_run_the_action_once) {
  std::vector<int> chosen;
  Say("Nalweh", "Which way?", SpeechBubbleDirection::Right, {"North", "East"},
      Host::Delegate<void(int)>([&](int k) { chosen.push_back(k); }, this));
  // No frame passes between the two calls. The first takes the action away as it runs it, so index
  // 1 finds nothing to call and the list holds only 0.
  bubble->SelectOption(0);
  bubble->SelectOption(1);
  EXPECT_EQ(chosen, std::vector<int>{0}) << "mended: the answer action stayed set";
  EXPECT_FALSE(bubble->HasAnswerAction());
}

// Two different look-ups fail here: "Nobody" matches no object, while "Ghost" is found but has no
// iso placement. The frame in between would let a wrongly scheduled placement show up before the
// position is checked.
TEST_F(SpeechBubble, UnknownActorOrOneWithoutIsoPlacementShowsNoBubble) {
  Say("Nobody", "Hi", SpeechBubbleDirection::Left);
  Say("Ghost", "Boo", SpeechBubbleDirection::Right);
  Frame();
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "Could not find target object for actor speech bubble: name (Nobody), direction (Left), text (Hi)",
                          "Could not find iso transform for actor speech bubble: name (Ghost), direction (Right), text (Boo)"}));
  EXPECT_EQ(bubble->TargetPosition(), PuzzleSpeechBubble::ParkedPosition);
}

// The UI and the direction are chosen before the conversation starts. The direction is sent once
// and has to hold for every line, which the mirrored scale in each step confirms.
TEST_F(SpeechBubble, ConversationOnTheBubbleUIOpensMirroredBubblesAndEndsParked) {
  Bus::Command<ISetActiveDialogueUI, DialogueUIType>(DialogueUIType::SpeechBubble);
  Bus::Command<ISetSpeechBubbleDirection, SpeechBubbleDirection>(SpeechBubbleDirection::Left);
  int clicks = 0;
  Bus::RegisterBroadcastListener<IContinueButtonClicked>(Host::Delegate<void()>([&] { ++clicks; }, this));
  ASSERT_TRUE(Runtime().StartConversation("Bubble Talk"));
  Frame();
  EXPECT_EQ(bubble->TextLabel()->text, "Over here.");
  EXPECT_EQ(bubble->TargetPosition(), BesideNalweh(-1));
  EXPECT_TRUE(Shown("Continue/More Icon"));
  EXPECT_FALSE(ui->NPCSubtitleVisible()) << "the standard panel stays down";

  struct Step {
    int line;
    const char* text;
    bool more, stop;
  };
  for (const Step& s : {Step{2, "Coming.", false, false}, Step{3, "Careful now.", false, false}, Step{4, "Done.", false, true}}) {
    ASSERT_TRUE(Child("Continue")->GetComponent<Host::UIButton>()->Press());
    Frame();
    EXPECT_EQ(LineId(), s.line);
    EXPECT_EQ(bubble->TextLabel()->text, s.text);
    EXPECT_EQ(bubble->transform().localScale, Host::Vector3(-1, 1, 1)) << "every bubble of it opens mirrored";
    EXPECT_EQ(Shown("Continue/More Icon"), s.more) << "line " << s.line;
    EXPECT_EQ(Shown("Continue/Stop Icon"), s.stop) << "line " << s.line;
  }
  // Her anchor has no offset to either side, so the left direction mirrors the bubble without
  // moving it from her feet.
  EXPECT_EQ(bubble->TargetPosition(), TorvesasFeet()) << "Torvesa speaks last";
  EXPECT_EQ(Errors(), std::vector<std::string>{"Unknown speech bubble continue icon type: more, in dialogue entry #3."});

  // Regression: the last line's bubble stayed over the board after the conversation.
  ASSERT_TRUE(Child("Continue")->GetComponent<Host::UIButton>()->Press());
  Frame();
  EXPECT_FALSE(Runtime().IsConversationActive());
  EXPECT_EQ(ended, std::vector<std::string>{"Bubble Talk"});
  EXPECT_EQ(bubble->TargetPosition(), PuzzleSpeechBubble::ParkedPosition);
  // Three presses in the loop and the one that ended the conversation.
  EXPECT_EQ(clicks, 4);
}

// Parking is checked in two situations: with the bubble already in place, and with its placement
// still waiting for the next frame.
TEST_F(SpeechBubble, LeavingTheBubbleUIParksTheBubbleEvenMidOpening) {
  Bus::Command<ISetActiveDialogueUI, DialogueUIType>(DialogueUIType::SpeechBubble);
  Say("Nalweh", "Over here.", SpeechBubbleDirection::Right);
  Frame();
  ASSERT_EQ(bubble->TargetPosition(), BesideNalweh(1));
  // The position is read without a frame in between, so leaving the UI has to park the bubble at
  // once.
  Bus::Command<ISetActiveDialogueUI, DialogueUIType>(DialogueUIType::Standard);
  EXPECT_EQ(bubble->TargetPosition(), PuzzleSpeechBubble::ParkedPosition);

  // A conversation that ends before the opening's frame: the bubble does not come back.
  Say("Nalweh", "Bye.", SpeechBubbleDirection::Right);
  // Sent by hand between the opening and the frame that would place the bubble. The pending
  // placement has to be dropped, or the frame below would bring the bubble back over the board.
  Bus::Broadcast<IDialogueEnded, std::string>("Bubble Talk");
  Frame();
  EXPECT_EQ(bubble->TargetPosition(), PuzzleSpeechBubble::ParkedPosition);

  // Changing the content replaces the text only and needs no open bubble: the label is updated
  // while the bubble is parked.
  Bus::Broadcast<UI::IUpdateSpeechBubbleContent, std::string>("Changed.");
  EXPECT_EQ(bubble->TextLabel()->text, "Changed.");
}

}  // namespace
