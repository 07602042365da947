// The bundled fact scene opened from the facts tab: the room and the camera framing, the dimming
// actions of its conversation, the way back when the conversation ends, and the back key.
#include "ExtrasFixture.h"

#include <cmath>

#include "extras/FactItem.h"
#include "extras/FactSceneController.h"
#include "extras/FactsController.h"
#include "extras/FactsScreenDimBackground.h"
#include "extras/TolvennFactEngine.h"
#include "extras/UnlocksController.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/camera/Camera.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "sequencer/CustomSequenceActionRegistrar.h"

namespace {

using namespace Velmora;
using namespace Velmora::UI;

// The way into the fact scene is shared: OpenSeaTurtle only asks for the switch, and each test
// then waits for the TolvennFactEngine in its own way, since one of them has to act before the
// engine is available.
class FactScene : public Testing::ExtrasFixture {
 protected:
  // The facts tab with the sea turtle unlocked, its confirm window confirmed.
  void OpenSeaTurtle() {
    Save()->unlocksState->unlockedBonusItemIDs = {"Awareness.SeaTurtle"};
    // The screen opens on the story tab, so finding the facts tab selected after the conversation
    // shows that the item chose it, not that the earlier tab was kept.
    OpenExtras(UnlockType::Story);
    auto* facts = Find<FactsController>();
    FactItem* turtle = facts->factItems[1].Get();
    ASSERT_EQ(turtle->AwarenessItem().nameID, "Awareness.SeaTurtle");
    turtle->HandleClick();
    EXPECT_EQ(facts->descriptionLabel->text, turtle->AwarenessItem().description);
    EXPECT_TRUE(facts->confirmWindow->IsVisible());
    facts->ViewSelectedItem();
    // Viewing uses up the selection at once, before the switch to the fact scene has finished.
    EXPECT_EQ(facts->SelectedItem(), nullptr);
  }
};

// The expected size is the smaller of half the height and half the width divided by the aspect.
// For 10 by 16 at 16:9 that is min(5, 8 / 1.778 = 4.5) = 4.5; at 4:3 it is min(5, 8 / 1.333 = 6) =
// 5. The view therefore stays within the room in both directions.
TEST(FactSceneFraming, BothTheHeightAndTheWidthFit) {
  EXPECT_FLOAT_EQ(FactSceneController::FramingSize(10, 16, 16.0f / 9.0f), 4.5f);
  EXPECT_FLOAT_EQ(FactSceneController::FramingSize(10, 16, 4.0f / 3.0f), 5.0f);
}

TEST_F(FactScene, ConversationEndReturnsToTheItemsTab) {
  OpenSeaTurtle();
  ASSERT_TRUE(WaitForEngine<TolvennFactEngine>());
  EXPECT_TRUE(Host::Log::Contains("Handle Click"));
  auto* scene = Find<FactSceneController>();
  ASSERT_NE(scene->transform().Find("Room Sea Turtle"), nullptr) << "the item's room stands in the scene";
  // For this room the width decides once the aspect exceeds 14 / 8 = 1.75; below that the size
  // stays at half the height, 4.
  EXPECT_FLOAT_EQ(scene->worldCamera->orthographicSize, FactSceneController::FramingSize(8, 14, scene->worldCamera->aspect()));
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  ASSERT_TRUE(runtime && runtime->IsConversationActive());
  // The first line dims the room behind the panel.
  auto* dim = Find<FactsScreenDimBackground>();
  // The fade takes 1.5 seconds, 90 frames at 60 a second; five more let it settle at 0.5.
  Frames(95);
  EXPECT_NEAR(dim->dimmingOverlay->color.a, 0.5f, 0.01f);
  // At most three continues, half a second apart. The loop ends early when the conversation does,
  // so no continue is sent to one already over.
  for (int line = 0; line < 3 && runtime->IsConversationActive(); ++line) {
    runtime->RequestContinue();
    Frames(30);
  }
  EXPECT_FALSE(runtime->IsConversationActive());
  ASSERT_TRUE(WaitForEngine<UnlocksEngine>());
  auto* tabs = Find<UnlocksController>();
  EXPECT_EQ(tabs->SelectedTab(), tabs->factsTab.Get()) << "the sea turtle's tabToReturnTo";
  EXPECT_FALSE(Host::Log::Contains("still under way"));
}

// Undim is called directly once the conversation's dim has settled, so the fade starts from a
// known alpha of 0.5.
TEST_F(FactScene, DimAndUndimFadeFromTheCurrentAlphaOverOneAndAHalfSeconds) {
  OpenSeaTurtle();
  ASSERT_TRUE(WaitForEngine<TolvennFactEngine>());
  auto* dim = Find<FactsScreenDimBackground>();
  auto* registry = Custom::DialogueSystem::CustomSequenceActionRegistrar::Instance();
  ASSERT_TRUE(registry->IsRegistered("dim-background"));
  ASSERT_TRUE(registry->IsRegistered("undim-background"));
  Frames(95);  // the conversation's own dim has ended
  const float from = dim->dimmingOverlay->color.a;
  EXPECT_NEAR(from, 0.5f, 0.01f);
  dim->Undim();
  Frames(45);
  // After 45 of 90 frames half of 0.5 is left, 0.25. The wide tolerance leaves room for the exact
  // frame the fade starts on.
  EXPECT_NEAR(dim->dimmingOverlay->color.a, 0.25f, 0.1f) << "half-way";
  Frames(50);
  EXPECT_NEAR(dim->dimmingOverlay->color.a, 0.0f, 0.001f);
}

TEST_F(FactScene, BackKeyPressedDuringTheLoadingScreenStillWorksAfterwards) {
  OpenSeaTurtle();
  // WaitForEngine would not do here, as it returns only once the engine is available. This stops
  // earlier, when the scene's controller exists but the engine is still starting.
  ASSERT_TRUE(world->StepUntil([&] { return TolvennFactEngine::Current() != nullptr && Find<FactSceneController>() != nullptr; }, 600));
  ASSERT_FALSE(TolvennFactEngine::Current()->IsAvailable()) << "still behind the loading screen";
  BackKey();  // refused: the engine is still starting
  ASSERT_TRUE(world->StepUntil([] { return TolvennFactEngine::Current() && TolvennFactEngine::Current()->IsAvailable(); }, 600));
  // The first release must not have been kept and acted on later: the fact engine is still current
  // once loading is over.
  EXPECT_TRUE(EngineSwitcher::GetCurrentEngine<TolvennFactEngine>());
  // The manager blocks the key for a second after a release; the 61 frames stepped by the first
  // BackKey have used that up.
  BackKey();
  ASSERT_TRUE(WaitForEngine<UnlocksEngine>());
}

}  // namespace
