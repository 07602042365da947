// Vector lines: drawn only once asked, through their own camera, in the window's screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/camera/Camera.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "host/render/VectorLine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/window/PngImage.h"
#include "host/window/SceneDrawList.h"
#include "host/window/Window.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

// The fixture's screen is 200 by 100 pixels and its cameras show 10 world units from bottom to
// top, so one unit is 10 pixels and y = 0 lies on row 50 for a camera at y 0. The expected rows
// below rest on these numbers.
class VectorLines : public Testing::WorldFixture {
 protected:
  VectorLines() { Host::Screen::SetSize(200, 100); }
  Host::Camera* MakeCamera(const char* name, Host::Vector3 position, bool main) {
    auto* object = world->CreateObject(name);
    if (main) object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    auto* camera = object->AddComponent<Host::Camera>();
    // This is half the height of the view: 5 units above the centre and 5 below.
    camera->orthographicSize = 5;
    return camera;
  }
  static std::vector<std::string> Sources(const Host::DrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c.source);
    return out;
  }
  // The lowest and highest screen row a command's vertices reach.
  static std::pair<float, float> Rows(const Host::DrawCommand& c) {
    // The limits start far outside the screen, so the first vertex replaces both. A command
    // without vertices gives them back as they are, low above high.
    float low = 1e9f, high = -1e9f;
    for (const auto& v : c.vertices) low = std::min(low, v.position.y), high = std::max(high, v.position.y);
    return {low, high};
  }
};

TEST_F(VectorLines, DrawnThroughTheirOwnCameraAtTheirPixelWidth) {
  MakeCamera("Main Camera", {0, 0, -10}, true);
  auto* map = MakeCamera("Map Camera", {0, 2, -10}, false);  // looks 2 units higher
  // The second and third points are equal on purpose: a segment between them would have no length
  // and no direction to widen.
  auto* line = Host::VectorLine::Create("Path", {{-3, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 0, 0}}, 6, Host::LineType::Continuous,
                                        Host::Joins::Weld);
  // Creating a line does not show it; the first Draw does.
  EXPECT_TRUE(Host::SceneDrawList::BuildLabelled(*world, 200, 100).empty()) << "nothing before Draw";
  line->Draw();
  auto list = Host::SceneDrawList::BuildLabelled(*world, 200, 100);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].source, "VectorLine 'Path'");
  // Each segment is a quad of two triangles, six vertices, so two segments make 12.
  EXPECT_EQ(list[0].vertices.size(), 12u) << "the repeated point is one corner: two segments";
  auto [low, high] = Rows(list[0]);
  EXPECT_NEAR(low, 47, 0.01f);
  EXPECT_NEAR(high, 53, 0.01f) << "6 pixels round the main camera's centre row";

  // The line is not drawn again after the change: the next build already goes through the new
  // camera. World y 0 is 2 units under that camera's centre, so 50 - 2 * 10 = 30.
  line->camera = Host::Handle<Host::Camera>(map);
  list = Host::SceneDrawList::BuildLabelled(*world, 200, 100);
  std::tie(low, high) = Rows(list[0]);
  EXPECT_NEAR((low + high) / 2, 30, 0.01f) << "2 units below the map camera's centre: 20 pixels lower";

  // Points gives each of the four points a quad, the repeated one too: 24 vertices. Discrete takes
  // the points in pairs, first with second and third with fourth: 12. Continuous skips the
  // repeated point: 12. Fill adds two triangles to that: 18.
  const struct {
    Host::LineType type;
    Host::Joins joins;
    std::size_t vertices;
  } cases[] = {{Host::LineType::Points, Host::Joins::None, 4 * 6},
               {Host::LineType::Discrete, Host::Joins::None, 2 * 6},
               {Host::LineType::Continuous, Host::Joins::None, 2 * 6},
               {Host::LineType::Continuous, Host::Joins::Fill, 2 * 6 + 2 * 3}};
  for (const auto& c : cases) {
    line->lineType = c.type;
    line->joins = c.joins;
    EXPECT_EQ(Host::SceneDrawList::BuildLabelled(*world, 200, 100)[0].vertices.size(), c.vertices)
        << Host::ToText(c.type) << " " << Host::ToText(c.joins);
  }
}

// The travel screen's trail: a line on the map's layer, one order above the map canvas and one below
// the traveller's, draws between them; a line on a world layer draws before both.
TEST_F(VectorLines, LinesGoAmongCanvasesByLayerAndOrder) {
  MakeCamera("Main Camera", {0, 0, -10}, true);
  // The orders 0 and 10 leave room for the line's 5 between the two canvases on the same layer.
  for (const auto& [name, order] : {std::pair{"Map", 0}, std::pair{"Traveller", 10}}) {
    auto* canvas = world->CreateObject(std::string(name) + " Canvas");
    canvas->AddComponent<Host::RectTransform>();
    auto* c = canvas->AddComponent<Host::Canvas>();
    c->sortingLayerName = "Loading";
    c->sortingOrder = order;
    auto* image = world->CreateObject(name, &canvas->transform());
    image->AddComponent<Host::RectTransform>()->sizeDelta = {20, 20};
    image->AddComponent<Host::Image>();
  }
  auto* line = Host::VectorLine::Create("Trail", {{-3, 0, 0}, {3, 0, 0}}, 4);
  line->SetSortingLayer("Loading");
  line->sortingOrder = 5;
  // The second round calls Draw3D on a line that Draw has already shown. It must still appear
  // once, in the same place.
  for (const bool inInterface : {true, false}) {
    inInterface ? line->Draw() : line->Draw3D();
    EXPECT_EQ(Sources(Host::SceneDrawList::BuildLabelled(*world, 200, 100)),
              (std::vector<std::string>{"Image 'Map'", "VectorLine 'Trail'", "Image 'Traveller'"}))
        << (inInterface ? "Draw" : "Draw3D");
  }
  // The line keeps its order of 5, above the map's 0, and still draws first: the layer counts
  // before the order.
  line->SetSortingLayer("Board");
  EXPECT_EQ(Sources(Host::SceneDrawList::BuildLabelled(*world, 200, 100)),
            (std::vector<std::string>{"VectorLine 'Trail'", "Image 'Map'", "Image 'Traveller'"}));
}

TEST_F(VectorLines, CurveWritesSegmentsPlusOnePointsFromItsIndex) {
  auto* line = Host::VectorLine::Create("Curve", {}, 2);
  // The curve runs from (0, 0) to (1, 0), pulled by (0, 1) and (1, 1). Four segments need five
  // points, and writing starts at index 5 of an empty line, so the points grow to 10.
  line->MakeCurve({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 4, 5);
  ASSERT_EQ(line->pointCount(), 10);
  EXPECT_FLOAT_EQ(line->points3[5].x, 0);
  // The middle of the curve is two points after the start, at 5 + 2 = 7.
  EXPECT_FLOAT_EQ(line->points3[7].x, 0.5f);
  EXPECT_FLOAT_EQ(line->points3[7].y, 0.75f) << "B(0.5) = 3/8 c1 + 3/8 c2 + 1/8 p3";
  EXPECT_FLOAT_EQ(line->points3[9].x, 1);
}

TEST_F(VectorLines, ScreenshotShowsTheLine) {
  // Both drivers are named before the window opens, since SDL reads them as it starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Testing::TempFolder folder;
  const std::string path = (std::filesystem::path(folder.path()) / "line.png").string();
  Host::WindowOptions options;
  options.width = 200;
  options.height = 100;
  options.offscreen = true;
  options.screenshotPath = path;
  options.screenshotFrames = 2;
  ASSERT_TRUE(Host::Window::Open(options));
  MakeCamera("Main Camera", {0, 0, -10}, true);
  auto* line = Host::VectorLine::Create("Trail", {{-4, -1, 0}, {4, -1, 0}}, 8);
  line->color = Host::Color::red();
  line->Draw();
  // The window ends the run itself once its screenshot frames are done. The limit of 10 keeps the
  // test from hanging if it does not.
  int frames = 0;
  while (Host::Window::RunFrame(*world, 1 / 60.f) && frames < 10) ++frames;
  Host::Window::Close();
  const auto image = Host::PngImage::Load(path);
  ASSERT_TRUE(image);
  // World y = -1 is 10 pixels below the centre row (pixels counted from the bottom).
  const Host::Color on = image->Pixel(100, 40), off = image->Pixel(100, 70);
  EXPECT_GT(on.r, 0.9f);
  EXPECT_LT(on.g, 0.1f);
  EXPECT_LT(off.r, 0.5f);
}

}  // namespace
