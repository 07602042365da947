// The travel path editor in the offscreen window, driven by the mouse: an anchor dragged and its node
// menu opened with a double click, seen in the frame the window saves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "host/camera/Camera.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/objects/GameObject.h"
#include "host/window/PngImage.h"
#include "host/window/Window.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "ui/travelpath/AnchorSettingsMenu.h"
#include "ui/travelpath/EditTravelPath.h"

namespace {

// Runs the editor scene in a real window that draws offscreen, feeds it a scripted drag and double
// click, then checks the result twice: in the editor's own state and in the pixels of the saved
// image.
TEST(TravelPathEditorWindow, TheMouseShapesThePathAndOpensTheNodeMenu) {
  // SDL picks its drivers when it initialises, so both variables are set before the window opens;
  // the last argument 1 replaces a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
  Host::World world;
  Testing::TempFolder folder;
  Host::WindowOptions options;
  options.width = 960;
  options.height = 540;
  options.offscreen = true;
  options.screenshotPath = (std::filesystem::path(folder.path()) / "editor.png").string();
  // Frame 40 lies well past the script's last step at 19, so the picture shows the finished
  // gesture.
  options.screenshotFrames = 40;
  ASSERT_TRUE(Host::Window::Open(options));
  world.LoadSceneAsync("Travel Path Editor", Host::LoadSceneMode::Single);
  Host::Window::RunFrame(world, 1 / 60.f);
  Host::Window::RunFrame(world, 1 / 60.f);
  auto* editor = world.FindObjectOfType<Velmora::UI::EditTravelPath>();
  ASSERT_NE(editor, nullptr);
  auto screen = [](Host::Vector3 p) {
    const auto s = Host::Camera::main()->WorldToScreenPoint(p);
    return Host::Vector2{s.x, s.y};
  };
  // The window's mouse is finger 0; a script stands in for it here.
  auto mouse = std::make_shared<Host::ScriptedTouchSource>();
  // Two frames have already run, so the script counts its steps from the current frame.
  mouse->SetStartFrame(world.time().frameCount);
  const Host::Vector2 anchor = screen({5, 0, 0}), dragged = screen({4, 2, 0});
  // The drag reaches its end at step 6 and rests until 8; the two short strokes at 14 and 18 hit
  // the same spot and form the double click.
  mouse->AddStroke(0).At(1, anchor).At(6, dragged).At(8, dragged);
  mouse->AddStroke(0).At(14, dragged).At(15, dragged);
  mouse->AddStroke(0).At(18, dragged).At(19, dragged);
  Host::Input::SetSource(mouse);
  for (int i = 0; i < 60 && Host::Window::RunFrame(world, 1 / 60.f); ++i) {
  }
  Host::Window::Close();
  EXPECT_NEAR(editor->AnchorPosition(1).x, 4, 0.01f);
  EXPECT_NEAR(editor->AnchorPosition(1).y, 2, 0.01f);
  ASSERT_TRUE(editor->anchorMenu);
  EXPECT_TRUE(editor->anchorMenu->isOpen) << "double click on the anchor";
  EXPECT_EQ(editor->anchorMenu->index, 1);
  const auto image = Host::PngImage::Load(options.screenshotPath);
  ASSERT_TRUE(image);
  if (const char* keep = std::getenv("VELMORA_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(options.screenshotPath, keep, std::filesystem::copy_options::overwrite_existing);
  const Host::Vector2 node = screen({4, 2, 0});
  const Host::Color c = image->Pixel(static_cast<int>(std::lround(node.x)), static_cast<int>(std::lround(node.y)));
  // Full white sums to 3, while a pure red gives 1 and a yellow 2, so only a near-white pixel
  // passes.
  EXPECT_GT(c.r + c.g + c.b, 2.5f) << "the white anchor node where it was dragged";
}

}  // namespace
