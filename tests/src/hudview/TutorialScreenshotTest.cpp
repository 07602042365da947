// The tutorial's second part as the window draws it: its first line dims the world and lifts the ant
// mounds above the dim, its second opens the callout for the grassland's mound as the tasty example
// (its dock at the top, clear of the board and the dialogue panel; its pointer over the mound). The
// line, the nameplate and the callout's button must be drawn on the screen and large enough to read.
// To look at it: VELMORA_KEEP_SCREENSHOT=/some/file.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/drawing/BoardArt.h"
#include "board/grid/FloorGrid.h"
#include "framework/EngineSwitcher.h"
#include "framework/InstancesTracker.h"
#include "game/GameBoot.h"
#include "host/dialogue/ConversationState.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/sprites/TextMesh.h"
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

// "South-west" in the first clue could not be read off the board: once the clues are up, the compass
// posts show N, E, S and W, each beyond the middle of its own side of the floor (grid x is east, y north).
TEST_F(TutorialScreenshot, CompassPostsCarryTheirLettersOnTheirOwnSidesOfTheFloor) {
  Velmora::GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return Velmora::GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  ASSERT_TRUE(Velmora::Story::StoryLauncher::StartStory("Tutorial 1.1"));
  const auto entry = [] {
    auto* dialogue = Host::DialogueManager::Current();
    const Host::ConversationState* state = dialogue ? dialogue->CurrentConversationState() : nullptr;
    return state && state->subtitle.dialogueEntry && dialogue->LastConversationStarted() == "Tutorial Part 1"
               ? state->subtitle.dialogueEntry->id
               : -1;
  };
  ASSERT_TRUE(world->StepUntil([&] { return entry() == 1; }, 60 * 30, Testing::FrameStep));
  for (int guard = 0; entry() != 4 && guard < 10; ++guard) {
    world->StepFrames(90, Testing::FrameStep);
    Host::DialogueManager::Current()->ContinueConversation();
    world->StepFrames(2, Testing::FrameStep);
  }
  ASSERT_EQ(entry(), 4) << "the line that waits for the solved board";
  world->StepFrames(150, Testing::FrameStep);  // the reveal fades in and rises

  const auto& floors = Velmora::InstancesTracker<Velmora::Logic::Iso::FloorGrid>::Instances();
  ASSERT_FALSE(floors.empty());
  const auto& cells = floors.front()->grid;
  const int w = cells.width(), h = cells.height();
  const auto tileAt = [&](int x, int y) { return cells[{x, y}].tile->transform().position(); };
  const Host::Vector3 middle = (tileAt(0, 0) + tileAt(w - 1, h - 1)) * 0.5f;
  const Host::Vector3 east = tileAt(w - 1, 0) - tileAt(0, 0), north = tileAt(0, h - 1) - tileAt(0, 0);
  const Host::DrawList list = Host::SceneDrawList::BuildLabelled(*world, Width, Height);
  struct Post {
    const char* letter;
    float east, north;  // the side's direction in grid steps
  };
  for (const Post post : {Post{"N", 0, 1}, Post{"E", 1, 0}, Post{"S", 0, -1}, Post{"W", -1, 0}}) {
    SCOPED_TRACE(post.letter);
    bool drawn = false;
    for (const auto& c : list) drawn = drawn || (c.kind == Host::DrawCommand::Kind::Text && c.text == post.letter && c.color.a > 0.9f && OnScreen(c));
    EXPECT_TRUE(drawn) << "the letter is drawn, fully faded in";
    const Host::TextMesh* label = nullptr;
    for (auto* mesh : world->FindObjectsOfType<Host::TextMesh>())
      if (mesh->text == post.letter) label = mesh;
    ASSERT_NE(label, nullptr);
    // Seen from the floor's middle, the post lies along its own direction more than along any other.
    const Host::Vector3 d = label->transform().position() - middle;
    const float along = d.x * (post.east * east.x + post.north * north.x) + d.y * (post.east * east.y + post.north * north.y);
    const float across = std::fabs(d.x * (post.north * east.x + post.east * north.x) + d.y * (post.north * east.y + post.east * north.y));
    EXPECT_GT(along, 0);
    EXPECT_GT(along, across);
  }
}

}  // namespace
