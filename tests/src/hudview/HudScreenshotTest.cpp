// The puzzle screen as the window draws it: a story puzzle (2.1, the first after the tutorial) in its
// working phase with one piece placed from the shelf, saved from an offscreen window. The labels the
// player reads must be drawn, inside the screen and opaque enough to read; the placed piece's cell at
// half opacity.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/drawing/BoardArt.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/resources/Resources.h"
#include "host/window/PngImage.h"
#include "host/window/SceneDrawList.h"
#include "host/window/TrueTypeMetrics.h"
#include "host/window/Window.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "puzzle/PuzzleEngine.h"
#include "story/StoryLauncher.h"
#include "support/OffscreenScreenshot.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

// SDL's video and font libraries keep a few blocks from helper threads until the process ends.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr int Width = 1280, Height = 720;

class HudScreenshot : public Testing::WorldFixture {
 protected:
  HudScreenshot() {
    setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    // Labels are laid out with the font's own measures, as the game does from its start.
    Host::TrueTypeMetrics::Install();
  }
  ~HudScreenshot() override { Host::TrueTypeMetrics::Uninstall(); }

  // The drawn interface texts (not the board's own labels) whose text contains the fragment.
  static std::vector<Host::DrawCommand> Texts(const Host::DrawList& list, const std::string& fragment) {
    std::vector<Host::DrawCommand> out;
    for (const auto& c : list)
      if (c.kind == Host::DrawCommand::Kind::Text && c.source.rfind("Text '", 0) == 0 && c.text.find(fragment) != std::string::npos)
        out.push_back(c);
    return out;
  }
  static bool OnScreen(const Host::DrawCommand& c) {
    return c.position.x >= 0 && c.position.x <= Width && c.position.y >= 0 && c.position.y <= Height;
  }

  Testing::TempFolder data;
  Testing::OffscreenScreenshot window;
};

TEST_F(HudScreenshot, PuzzleScreenShowsShelfCluesAndBarLegibly) {
  Velmora::GameBoot::LoadFirstScene(*world);
  ASSERT_TRUE(world->StepUntil([] { return Velmora::GameBoot::FirstEngineStarted(); }, 60 * 15, Testing::FrameStep));
  ASSERT_TRUE(Velmora::Story::StoryLauncher::StartStory("Puzzle 2.1"));
  ASSERT_TRUE(world->StepUntil([] { return Velmora::Story::StoryLauncher::StoryRunning(); }, 60 * 30, Testing::FrameStep));
  // The playthrough's taps through the conversation and onto the cage's cell; the touches end
  // before its drag.
  auto script = Host::ScriptedTouchSource::Load("Input/SmugglersHoldWithConversations");
  ASSERT_NE(script, nullptr);
  script->SetStartFrame(world->time().frameCount);
  Host::Input::SetSource(script);
  auto* shelf = world->FindObjectOfType<Velmora::UI::PuzzlePieceShelf>();
  ASSERT_NE(shelf, nullptr);
  ASSERT_TRUE(world->StepUntil([&] { return shelf->NumberOfEntries() == 2 && shelf->EntryPiece(0)->IsPlaced(); }, 60 * 20,
                               Testing::FrameStep));
  Host::Input::SetSource(nullptr);
  world->StepFrames(30, Testing::FrameStep);

  const Host::DrawList list = Host::SceneDrawList::BuildLabelled(*world, Width, Height);
  for (const char* label : {"Clue 1 of 2", "The cage stands along the left side of the hold.", "Cage", "Contraband Crate",
                            "Reset", "Rules", "Pieces", "Hide"}) {
    const auto drawn = Texts(list, label);
    ASSERT_FALSE(drawn.empty()) << "'" << label << "' is drawn";
    EXPECT_TRUE(OnScreen(drawn.front())) << label;
    EXPECT_GE(drawn.front().fontSize, 16) << label;
  }
  float cage = 0, crate = 0;
  for (const auto& c : Texts(list, "Cage")) cage = c.color.a;
  for (const auto& c : Texts(list, "Contraband Crate")) crate = c.color.a;
  EXPECT_NEAR(cage, 0.5f, 0.02f) << "the placed piece's cell is at half opacity";
  EXPECT_NEAR(crate, 1.0f, 0.02f);

  Velmora::Logic::Iso::BoardArt::InstallFor(*world);
  auto image = window.Shoot(*world, 5, 30, Width, Height);
  ASSERT_TRUE(image.has_value()) << "the frame was saved";
  EXPECT_EQ(image->width(), Width);
}

}  // namespace
