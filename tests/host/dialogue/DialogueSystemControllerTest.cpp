// The runtime's scene object: it adds its database when it wakes and moves conversations on by frames.
#include <gtest/gtest.h>

#include "host/dialogue/DialogueSystemController.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

// Runs a conversation through the controller in a world stepped by frames, from waking to the end
// of the line, with no test code advancing the dialogue itself.
class DialogueSystemControllerTest : public Testing::WorldFixture {};

TEST_F(DialogueSystemControllerTest, FramesRunTheSequencerAndMoveLinesOn) {
  auto* object = world->CreateObject("Dialogue Manager");
  // Kept inactive during setup, so that initialDatabase has its value before the activation below
  // wakes the controller.
  object->SetActive(false);
  auto* controller = object->AddComponent<Host::DialogueSystemController>();
  controller->initialDatabase = "Dialogue/Walk";
  object->SetActive(true);
  Host::DialogueManager& runtime = controller->Runtime();
  EXPECT_EQ(Host::DialogueManager::Current(), &runtime);
  EXPECT_EQ(runtime.masterDatabase().Count(), 1u);

  ASSERT_TRUE(runtime.StartConversation("Outro"));
  // Set after the conversation has started, so the mode must also apply to the line already
  // showing.
  runtime.SetContinueButtonMode(Host::ContinueButtonMode::Never);
  Frames(2);
  EXPECT_FALSE(runtime.IsConversationActive()) << "a line without a sequence moves on by itself in Never mode";
  EXPECT_EQ(runtime.LastConversationStarted(), "Outro");
}

}  // namespace
