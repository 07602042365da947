// What the two dialogue UIs share, on the bundled standard panel: queued alerts, focus for keyboard
// and controller, a character's override controls, and the quick-time indicators.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/DialogueActorOverrides.h"
#include "dialogue/QTEControls.h"
#include "dialogue/ResponseMenuControls.h"
#include "host/input/EventSystem.h"
#include "host/objects/Transform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "tests/src/dialogue/DialogueStageFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Dialogue;

class DialogueControls : public Testing::DialogueStageFixture {
 protected:
  // The alert line is made here and given to the panel. An alert counts as up while this text's
  // object is active.
  DialogueControls() {
    alert = world->CreateObject("Alert")->AddComponent<Host::Text>();
    ui->alertLine = Host::Handle<Host::Text>(alert);
  }
  bool AlertUp() const { return alert->gameObject()->activeSelf(); }
  Host::GameObject* Selected() const { return Host::EventSystem::current()->currentSelectedGameObject(); }
  // Needs a menu on screen and k below its number of buttons. Neither is checked here.
  Host::GameObject* ResponseButton(int k) const { return ui->ShownResponseMenu()->Buttons()[k]->gameObject(); }
  // Leads up to the answers: the question is typed out during the 60 frames, then a continue opens
  // the menu. A failed ASSERT leaves just this helper, not the test that called it.
  void ToTheAnswers(Host::Handle<Host::Transform> actor = {}) {
    ASSERT_TRUE(Runtime().StartConversation("Question", actor));
    Frames(60);
    ui->OnContinueButtonClicked();
    Frame();
    ASSERT_TRUE(ui->IsShowingResponses());
  }

  Host::Text* alert = nullptr;
};

TEST_F(DialogueControls, AlertsReplaceOrWaitTheirTurnAsTheControlsSay) {
  struct Case {
    const char* name;
    bool queue, waitForHide;
    float fade;
    int frames;        // after both alerts were asked for
    const char* text;  // shown then
    bool up;
  };
  // Both alerts last one second, about 60 frames, so 55 is before the change and 62 after it. With
  // the half-second fade, the first is fading from about frame 60 to 90: frame 80 still shows "A",
  // while frame 95 shows "B".
  for (const Case& c : {
           Case{"not queued: the second replaces the first", false, false, 0, 1, "B", true},
           Case{"not queued: gone after its second", false, false, 0, 62, "B", false},
           Case{"queued: the first stays its time", true, false, 0, 55, "A", true},
           Case{"queued: the second follows at once", true, false, 0, 62, "B", true},
           Case{"queued with a fade: the second comes while the first fades", true, false, 0.5f, 64, "B", true},
           Case{"waiting for the fade: the first still fading", true, true, 0.5f, 80, "A", true},
           Case{"waiting for the fade: then the second", true, true, 0.5f, 95, "B", true},
       }) {
    // Clears away what the previous case left, before the settings change under it.
    ui->HideAlert();
    Frames(40);
    ui->queueAlerts = c.queue;
    ui->waitForAlertHideAnimation = c.waitForHide;
    ui->alertHideDuration = c.fade;
    ui->ShowAlert("A", 1);
    ui->ShowAlert("B", 1);
    // "A" goes on screen at once and doesn't wait in the queue, so with queueing on just "B" is
    // left in it.
    EXPECT_EQ(ui->AlertQueue().size(), c.queue ? 1u : 0u) << c.name;
    Frames(c.frames);
    EXPECT_EQ(alert->text, c.text) << c.name;
    EXPECT_EQ(AlertUp(), c.up) << c.name;
    // Long enough for a queued second alert to have its full time and its fade.
    Frames(200);
    EXPECT_FALSE(AlertUp()) << c.name << ": all gone in the end";
    EXPECT_TRUE(ui->AlertQueue().empty()) << c.name;
  }
}

// Regression: the continue cancelled the alert's hide and nothing hid it any more.
TEST_F(DialogueControls, ContinueDismissesTheAlertInsteadOfLeavingItUpForGood) {
  ASSERT_TRUE(Runtime().StartConversation("Question"));
  // The alert would last two seconds, about 120 frames, so the 200 frames below go well past its
  // normal end too.
  ui->ShowAlert("Look!", 2);
  ui->OnContinue();
  Frames(200);
  EXPECT_FALSE(AlertUp());
}

TEST_F(DialogueControls, FocusGoesToTheLineThenTheAnswersAndIsStolenOnlyWhenAllowed) {
  ASSERT_NE(Host::EventSystem::current(), nullptr) << "the UI makes sure an event system exists";
  // Set before the conversation starts, because the first line is expected to have the focus
  // without a frame in between.
  ui->autoFocus = true;
  ASSERT_TRUE(Runtime().StartConversation("Question"));
  EXPECT_EQ(Selected(), ui->npcContinueButton->gameObject()) << "the line's continue button";
  Frames(60);
  ui->OnContinueButtonClicked();
  Frame();
  EXPECT_EQ(Selected(), ResponseButton(0)) << "the first answer";

  Host::EventSystem::current()->SetSelectedGameObject(ResponseButton(1));  // the player moved down
  // Gives the panel time to look at the focus again. It must not pull the selection back to the
  // first answer.
  Frames(40);
  EXPECT_EQ(Selected(), ResponseButton(1)) << "a selection among the answers is kept";

  Host::GameObject* elsewhere = world->CreateObject("Elsewhere");
  Host::EventSystem::current()->SetSelectedGameObject(elsewhere);
  Frames(40);
  EXPECT_EQ(Selected(), elsewhere) << "not stolen without allowStealFocus";
  // The same situation as before with just this flag changed, so the flag alone decides whether a
  // selection outside the panel is taken back.
  ui->allowStealFocus = true;
  Frames(40);
  EXPECT_EQ(Selected(), ResponseButton(0)) << "stolen back to the answers";
  EXPECT_EQ(ui->LastSelection(), ResponseButton(0));
}

TEST_F(DialogueControls, SpeakerWithOverridesGetsItsOwnLineAndAnswerMenu) {
  // Torvesa's object: her own line, and a menu with a panel and a button template.
  Host::GameObject* torvesa = world->CreateObject("Torvesa");
  auto* line = world->CreateObject("Line", &torvesa->transform())->AddComponent<Host::Text>();
  Host::GameObject* menuObject = world->CreateObject("Menu", &torvesa->transform());
  Host::GameObject* panel = world->CreateObject("Panel", &menuObject->transform());
  Host::GameObject* templateObject = world->CreateObject("Template", &panel->transform());
  auto* templateButton = templateObject->AddComponent<Host::UIButton>();
  world->CreateObject("Label", &templateObject->transform())->AddComponent<Host::Text>();
  // The template is not an answer itself and stays hidden. The menu's Buttons are counted below:
  // two, one for each answer.
  templateObject->SetActive(false);
  auto* menu = menuObject->AddComponent<ResponseMenuControls>();
  menu->panel = Host::Handle<Host::GameObject>(panel);
  menu->buttonTemplate = Host::Handle<Host::UIButton>(templateButton);
  auto* overrides = torvesa->AddComponent<DialogueActorOverrides>();
  overrides->subtitleLine = Host::Handle<Host::Text>(line);
  overrides->responseMenu = Host::Handle<ResponseMenuControls>(menu);

  ui->findActorOverrides = true;
  // The handle needs a shared pointer, and the transform is reached through its object. This one
  // shares ownership with Torvesa's object while pointing at her transform, so the two live and
  // die together.
  ToTheAnswers(Host::Handle<Host::Transform>(std::shared_ptr<Host::Transform>(torvesa->shared_from_this(), &torvesa->transform())));
  EXPECT_EQ(line->text, "Which way now?");
  EXPECT_EQ(ui->npcSubtitleLine->text, "") << "the panel's own line stays empty";
  EXPECT_EQ(ui->ShownResponseMenu(), menu);
  EXPECT_TRUE(menu->IsVisible());
  // The speaker's menu replaces the panel's own for this question. Showing both would offer the
  // answers twice.
  EXPECT_FALSE(ui->responseMenu->IsVisible());
  ASSERT_EQ(menu->Buttons().size(), 2u);
  ASSERT_TRUE(menu->Buttons()[0]->Press());
  EXPECT_EQ(LineId(), 2);
  EXPECT_FALSE(menu->IsVisible());
}

TEST_F(DialogueControls, QuickTimeIndicatorsStartHiddenAndShowOneByIndex) {
  std::vector<Host::Handle<Host::GameObject>> indicators;
  for (const char* name : {"QTE 0", "QTE 1"}) indicators.emplace_back(world->CreateObject(name));
  // Building the controls hides the indicators, which were active as newly created objects.
  QTEControls qtes(indicators);
  EXPECT_FALSE(qtes.AreVisible());
  EXPECT_FALSE(indicators[0]->activeSelf());
  qtes.ShowIndicator(1);
  // Indices past the end and below zero are ignored, and they leave indicator 1 showing.
  qtes.ShowIndicator(2);   // no such indicator
  qtes.ShowIndicator(-1);
  EXPECT_FALSE(qtes.IsVisible(0));
  EXPECT_TRUE(qtes.IsVisible(1));
  // Destroyed at once, while the controls still hold their handle to it. From here on, asking and
  // hiding both have to get by with a handle whose object is gone.
  world->DestroyImmediate(indicators[1].Get());
  EXPECT_FALSE(qtes.AreVisible()) << "a destroyed indicator reads hidden";
  qtes.HideAll();
}

}  // namespace
