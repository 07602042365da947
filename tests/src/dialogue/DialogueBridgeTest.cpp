// The dialogue bridge and the standard panel on the bundled stage: line counters, hint and feedback
// broadcasts, continue icons, the panel's slide, taps while typing, pause and resume, and which
// title a replaced conversation ends with.
#include <gtest/gtest.h>

#include "dialogue/DialogueEngine.h"
#include "dialogue/DialogueStats.h"
#include "framework/GameState.h"
#include "host/ui/RectTransform.h"
#include "tests/src/dialogue/DialogueStageFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Dialogue;

class DialogueBridge : public Testing::DialogueStageFixture {
 protected:
  // The panel rests at -250 when hidden and at 16 when shown. Values in between mean that it is
  // sliding.
  float PanelY() const { return ui->npcSubtitlePanel->anchoredPosition().y; }
  DialogueStats* Stats() const { return Bus::Request<IDialogueStats, DialogueStats*>(); }
};

TEST_F(DialogueBridge, FiveLinesWithTwoSkippedWhileTypingCountFiveAndTwo) {
  // Starting to track sets both counters back to zero, as the second broadcast in this test
  // confirms.
  Bus::Broadcast<IBeginDialogueStatTracking>();
  ASSERT_TRUE(Runtime().StartConversation("Five Lines"));
  for (int line = 1; line <= 5; ++line) {
    EXPECT_EQ(LineId(), line);
    const bool skip = line == 2 || line == 4;
    Frames(skip ? 2 : 120);
    EXPECT_EQ(ui->IsTyping(), skip) << "line " << line;
    // Unlike a tap, OnContinue moves on even while the line is typing, and that is what counts as
    // a skip. The fifth call ends the conversation.
    ui->OnContinue();
  }
  EXPECT_FALSE(Runtime().IsConversationActive());
  EXPECT_EQ(Stats()->numNodes, 5);
  EXPECT_EQ(Stats()->numNodesSkipped, 2);
  Bus::Broadcast<IBeginDialogueStatTracking>();
  EXPECT_EQ(Stats()->numNodes, 0);
  EXPECT_EQ(Stats()->numNodesSkipped, 0);
}

TEST_F(DialogueBridge, TapWhileTypingShowsTheWholeLineAndStaysWithoutCountingASkip) {
  Bus::Broadcast<IBeginDialogueStatTracking>();
  int clicks = 0;
  Bus::RegisterBroadcastListener<IContinueButtonClicked>(Host::Delegate<void()>([&] { ++clicks; }, this));
  ASSERT_TRUE(Runtime().StartConversation("Five Lines"));
  ui->OnContinue();  // line 1 -> 2, which starts typing
  Frames(2);
  ASSERT_TRUE(ui->IsTyping());
  Bus::Broadcast<IBeginDialogueStatTracking>();
  ui->TapAnywhereToContinue();
  EXPECT_EQ(LineId(), 2) << "the tap only finishes the line";
  EXPECT_FALSE(ui->IsTyping());
  EXPECT_EQ(ui->npcSubtitleLine->text, "Two, a longer line that takes a while to type out.");
  ui->TapAnywhereToContinue();
  EXPECT_EQ(LineId(), 3);
  EXPECT_EQ(Stats()->numNodesSkipped, 0);
  // Three inputs were made, one continue and two taps, yet just two clicks were broadcast.
  EXPECT_EQ(clicks, 2);
}

TEST_F(DialogueBridge, ContinueIconsComeFromTheFieldOrTheLinks) {
  ASSERT_TRUE(Runtime().StartConversation("Icons"));
  EXPECT_TRUE(Active(ui->proceedIndicator)) << "a line with links goes on";
  EXPECT_FALSE(Active(ui->closeIndicator));
  // The second entry has the unknown icon type "stop". It is logged as an error and leaves both
  // icons off instead of falling back to the links.
  ui->OnContinue();
  EXPECT_TRUE(Host::Log::Contains("Unknown standard dialogue continue icon type: stop, in dialogue entry #2."));
  EXPECT_FALSE(Active(ui->proceedIndicator));
  EXPECT_FALSE(Active(ui->closeIndicator));
  // The third entry has no links, so the icon would be the closing one if its field didn't say
  // "More". The field takes precedence.
  ui->OnContinue();
  EXPECT_TRUE(Active(ui->proceedIndicator)) << "\"More\" on the last line";
  EXPECT_FALSE(Active(ui->closeIndicator));
  ui->OnContinue();
  ASSERT_TRUE(Runtime().StartConversation("Short"));
  EXPECT_TRUE(Active(ui->closeIndicator)) << "the last line without the field closes";
  EXPECT_FALSE(Active(ui->proceedIndicator));
}

TEST_F(DialogueBridge, PanelSlidesToSixteenInATenthAndBackAfterTheEnd) {
  EXPECT_EQ(PanelY(), -250);
  ASSERT_TRUE(Runtime().StartConversation("Short"));
  EXPECT_TRUE(ui->NPCSubtitleVisible());
  // After three frames the panel is on its way, and after eight it must stand at exactly 16, so
  // the slide has to end on its target and not merely near it.
  Frames(3);
  EXPECT_GT(PanelY(), -250);
  EXPECT_LT(PanelY(), 16);
  Frames(5);
  EXPECT_EQ(PanelY(), 16);
  ui->OnContinue();
  EXPECT_TRUE(Host::Log::Contains("Conversation ended"));
  // The panel counts as hidden as soon as the conversation ends, although it still needs some
  // frames to slide out.
  EXPECT_FALSE(ui->NPCSubtitleVisible());
  Frames(8);
  EXPECT_EQ(PanelY(), -250);
  EXPECT_FALSE(Active(ui->proceedIndicator));
  EXPECT_FALSE(Active(ui->closeIndicator));
  EXPECT_EQ(ended, std::vector<std::string>{"Short"});
}

TEST_F(DialogueBridge, EmptyLineCountsNothingButRaisesTheFirstHintAndTheFeedback) {
  std::vector<std::string> raised;
  Bus::RegisterBroadcastListener<ITriggeredHint, std::string>(
      Host::Delegate<void(std::string)>([&](std::string id) { raised.push_back("hint " + id); }, this));
  Bus::RegisterBroadcastListener<ITriggeredFeedback, std::string>(
      Host::Delegate<void(std::string)>([&](std::string id) { raised.push_back("feedback " + id); }, this));
  Bus::Broadcast<IBeginDialogueStatTracking>();
  ASSERT_TRUE(Runtime().StartConversation("Hints"));
  // Order matters in this comparison: the hint is raised before the feedback, each once, and both
  // without waiting for a frame.
  EXPECT_EQ(raised, (std::vector<std::string>{"hint h1", "feedback f1"}));
  EXPECT_EQ(Stats()->numNodes, 0);
  EXPECT_FALSE(ui->NPCSubtitleVisible()) << "an empty line shows nothing";
}

TEST_F(DialogueBridge, PauseHidesAShownPanelAndResumeBringsItBack) {
  // A pause with nothing on screen has to remember that, or the resume would bring up an empty
  // panel.
  Bus::Broadcast<DialogueEngine, GameState>(GameState::Pause);
  Bus::Broadcast<DialogueEngine, GameState>(GameState::Resume);
  EXPECT_FALSE(ui->NPCSubtitleVisible()) << "nothing was shown, nothing comes back";
  ASSERT_TRUE(Runtime().StartConversation("Five Lines"));
  Frames(10);
  Bus::Broadcast<DialogueEngine, GameState>(GameState::Pause);
  EXPECT_FALSE(ui->NPCSubtitleVisible());
  // Ten frames are more than the slide takes, so the position read next is the final one.
  Frames(10);
  EXPECT_EQ(PanelY(), -250);
  Bus::Broadcast<DialogueEngine, GameState>(GameState::Resume);
  Frames(10);
  EXPECT_EQ(PanelY(), 16);
}

TEST_F(DialogueBridge, PausedLineKeepsTheOldTextDimmedWithoutIconsOrContinue) {
  ASSERT_TRUE(Runtime().StartConversation("Five Lines"));
  Frames(120);
  Bus::Command<ISetNPCSubtitlePaused, bool>(true);
  ui->OnContinue();
  EXPECT_EQ(ui->npcSubtitleLine->text, "One.");
  EXPECT_FLOAT_EQ(ui->npcSubtitleLine->color.a, 0.5f);
  EXPECT_FALSE(Active(ui->proceedIndicator));
  EXPECT_FALSE(ui->npcContinueButton->interactable);
  Bus::Command<ISetNPCSubtitlePaused, bool>(false);
  ui->OnContinue();
  Frames(2);
  EXPECT_FLOAT_EQ(ui->npcSubtitleLine->color.a, 1.f);
  EXPECT_EQ(LineId(), 3) << "the paused line 2 went by unseen";
  EXPECT_NE(ui->npcSubtitleLine->text, "One.") << "the next line is typed again";
}

TEST_F(DialogueBridge, ReplacedConversationEndsUnderItsOwnTitle) {
  ASSERT_TRUE(Runtime().StartConversation("Five Lines"));
  ASSERT_TRUE(Runtime().StartConversation("Short"));
  // The first conversation has to be reported as ended when the second one starts, under the old
  // title and not the one that has just become current.
  EXPECT_EQ(ended, std::vector<std::string>{"Five Lines"});
  ui->OnContinue();
  EXPECT_EQ(ended, (std::vector<std::string>{"Five Lines", "Short"}));
}

TEST_F(DialogueBridge, ChapterDatabaseIsAddedOnceBesideTheSameFileAddedBefore) {
  // A reference to a shared binding, so the assignment below changes it for the whole program. It
  // is put back before the check, and later tests see the original.
  auto& binding = DialogueSystemManager::CurrentChapterDatabase();
  const auto saved = binding;
  binding = [] { return std::string("Dialogue/Stage"); };
  const std::size_t before = Runtime().masterDatabase().Count();
  // Started twice to cover both ways of adding a duplicate: a file the fixture loaded earlier, and
  // one that the bridge itself has already handled.
  bridge->Start();
  bridge->Start();
  binding = saved;
  EXPECT_EQ(Runtime().masterDatabase().Count(), before) << "the fixture already added that file";
}

}  // namespace
