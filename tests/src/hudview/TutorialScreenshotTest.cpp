// The tutorial's second part as the window draws it: its first line dims the world and lifts the ant
// mounds above the dim, its second opens the callout for the grassland's mound as the tasty example
// (its dock at the top, clear of the board and the dialogue panel; its pointer over the mound). The
// line, the nameplate and the callout's button must be drawn on the screen and large enough to read.
// To look at it: VELMORA_KEEP_SCREENSHOT=/some/file.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/drawing/BoardArt.h"
#include "framework/EngineSwitcher.h"
#include "framework/InstancesTracker.h"
#include "game/GameBoot.h"
#include "host/dialogue/ConversationState.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/window/SceneDrawList.h"
#include "puzzle/PuzzleEngine.h"
#include "story/StoryLauncher.h"
#include "support/OffscreenScreenshot.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "tutorial/AntIconCalloutController.h"
#include "tutorial/EmbeddedTutorialController.h"

namespace {

constexpr int Width = 1280, Height = 720;

class TutorialScreenshot : public Testing::WorldFixture {
 protected:
  TutorialScreenshot() {
    setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
  }
  ~TutorialScreenshot() override { unsetenv("VELMORA_DATA_DIR"); }

  static bool Line(int entry) {
    auto* dialogue = Host::DialogueManager::Current();
    const Host::ConversationState* state = dialogue ? dialogue->CurrentConversationState() : nullptr;
    return state && dialogue->LastConversationStarted() == "Tutorial Part 2" && state->subtitle.dialogueEntry &&
           state->subtitle.dialogueEntry->id == entry;
  }
  static std::vector<Host::DrawCommand> Texts(const Host::DrawList& list, const std::string& fragment) {
    std::vector<Host::DrawCommand> out;
    for (const auto& c : list)
      if (c.kind == Host::DrawCommand::Kind::Text && c.text.find(fragment) != std::string::npos) out.push_back(c);
    return out;
  }
  static bool OnScreen(const Host::DrawCommand& c) {
    return c.position.x >= 0 && c.position.x <= Width && c.position.y >= 0 && c.position.y <= Height;
  }

  Testing::TempFolder data;
  Testing::OffscreenScreenshot window;
};

TEST_F(TutorialScreenshot, DimmedSecondPartShowsTheMoundCalloutAndTheLineLegibly) {
  Velmora::GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return Velmora::GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  ASSERT_TRUE(Velmora::Story::StoryLauncher::StartStory("Tutorial 1.2"));
  ASSERT_TRUE(world->StepUntil([] { return Line(1); }, 60 * 30, Testing::FrameStep)) << "the part's first line";
  auto* embedded = world->FindObjectOfType<Velmora::Tutorial::EmbeddedTutorialController>();
  ASSERT_NE(embedded, nullptr);
  world->StepFrames(90, Testing::FrameStep);  // the line is typed out
  Host::DialogueManager::Current()->ContinueConversation();
  ASSERT_TRUE(world->StepUntil([] { return Line(2); }, 60 * 5, Testing::FrameStep));
  world->StepFrames(120, Testing::FrameStep);  // typed out, the callout open and pulsing

  auto* callout = world->FindObjectOfType<Velmora::Tutorial::AntIconCalloutController>();
  ASSERT_NE(callout, nullptr);
  EXPECT_TRUE(callout->gameObject()->activeInHierarchy()) << "the example opened the callout";
  const Host::DrawList list = Host::SceneDrawList::BuildLabelled(*world, Width, Height);
  for (const char* label : {"Ants love the grass", "Torvesa", "Tasty"}) {
    const auto drawn = Texts(list, label);
    ASSERT_FALSE(drawn.empty()) << "'" << label << "' is drawn";
    EXPECT_TRUE(OnScreen(drawn.front())) << label;
    EXPECT_GE(drawn.front().fontSize, 16) << label;
  }

  // The example offers only the tasty mark: the nasty button keeps its place unseen, label and all.
  for (const auto& nasty : Texts(list, "Nasty")) EXPECT_EQ(nasty.color.a, 0.0f) << "the nasty label is hidden";

  Velmora::Logic::Iso::BoardArt::InstallFor(*world);
  auto image = window.Shoot(*world, 5, 30, Width, Height);
  ASSERT_TRUE(image.has_value()) << "the frame was saved";
  EXPECT_EQ(image->width(), Width);
}

}  // namespace
