// The modal message dialog: touches off until OK, the second-dialog error, the OK label.
#include <gtest/gtest.h>

#include "effects/GameSpecificMessageBox.h"
#include "effects/MessageBox.h"
#include "framework/GrandCentralDispatch.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "input/TouchManager.h"
#include "support/WorldFixture.h"

using namespace Velmora;

namespace {

// Drives the message dialog through the MessageBox singleton and checks what the player would
// notice: whether the touch object is active, what the labels say and how often the OK action ran.
// Each test displays a dialog, fetches the GameSpecificMessageBox from the same singleton and
// closes it through Press or OnOk. The touch object is looked up once per test, so its state can
// be read while the dialog keeps it inactive.
class MessageBoxTest : public Testing::WorldFixture {
 protected:
  MessageBoxTest() { GrandCentralDispatch::Init(); }
  Host::GameObject* touchObject = Input::TouchManager::GetTouchManager()->gameObject();
};

TEST_F(MessageBoxTest, TouchesAreOffUntilOkAndBackBeforeTheAction) {
  bool touchesDuringAction = false;
  int actions = 0;
  MessageBox::Instance()->DisplayDialog("Your save moved to another device.", Host::Action([&] {
                                          ++actions;
                                          // Sampled inside the action, because a check after Press
                                          // could not tell whether touches came back before the
                                          // action or after it.
                                          touchesDuringAction = touchObject->activeSelf();
                                        }));
  GameSpecificMessageBox* dialog = MessageBox::Instance()->Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(touchObject->activeSelf());
  EXPECT_EQ(dialog->messageLabel->text, "Your save moved to another device.");
  Frames(3);
  EXPECT_EQ(actions, 0);
  ASSERT_TRUE(dialog->okButton->Press());
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(touchesDuringAction);
  EXPECT_FALSE(dialog->IsShown());
  dialog->OnOk();  // no action waiting: nothing happens
  EXPECT_EQ(actions, 1);
}

TEST_F(MessageBoxTest, SecondDialogLogsAndTheLatestMessageAndActionWin) {
  int first = 0, second = 0;
  MessageBox::Instance()->DisplayDialog("one", Host::Action([&] { ++first; }));
  MessageBox::Instance()->DisplayDialog("two", Host::Action([&] { ++second; }));
  EXPECT_TRUE(Host::Log::Contains("Attempted to trigger a dialog message box while another one is already displayed."));
  GameSpecificMessageBox* dialog = MessageBox::Instance()->Dialog();
  EXPECT_EQ(dialog->messageLabel->text, "two");
  dialog->OnOk();
  // The second display replaces the waiting action instead of queueing it: one OK runs only the
  // second, and that one OK also brings touches back.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(touchObject->activeSelf());
}

TEST_F(MessageBoxTest, ButtonLabelWhenGivenAndTheAuthoredOneOtherwise) {
  MessageBox::Instance()->DisplayDialog("Signed out.", "Return to menu", Host::Action());
  GameSpecificMessageBox* dialog = MessageBox::Instance()->Dialog();
  EXPECT_EQ(dialog->okLabel->text, "Return to menu");
  dialog->OnOk();
  // The same dialog object is shown again, so a label left over from the first display would
  // appear here.
  MessageBox::Instance()->DisplayDialog("Again.", Host::Action());
  EXPECT_EQ(dialog->okLabel->text, "OK");
}

}  // namespace
