// A root canvas authored for 1280x720 and scaled with the window: the scale is the smaller of the two
// ratios, every anchored element stays inside the window and keeps its place against the edges it
// holds on to, through any order of resizes, and texts are drawn scaled with the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/input/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/window/SceneDrawList.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {

class CanvasScalerTest : public Testing::WorldFixture {
 protected:
  CanvasScalerTest() {
    Screen::SetSize(1280, 720);
    root = world->CreateObject("Canvas");
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
  }

  RectTransform* Element(const char* name, Vector2 anchor, Vector2 size, Vector2 at) {
    auto* go = world->CreateObject(name, &root->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    go->AddComponent<Image>();
    return rect;
  }

  GameObject* root;
};

TEST_F(CanvasScalerTest, AnchoredElementsStayInsideAndKeepTheirEdgesAtEverySize) {
  struct Placed {
    RectTransform* rect;
    Vector2 anchor;  // which corner or edge it keeps its distance to (0..1 each way)
  };
  const std::vector<Placed> elements = {
      {Element("Menu", {0, 1}, {120, 40}, {70, -30}), {0, 1}},
      {Element("Settings", {1, 1}, {120, 40}, {-70, -30}), {1, 1}},
      {Element("Shelf", {0, 0.5f}, {200, 560}, {110, 0}), {0, 0.5f}},
      {Element("Close", {1, 0}, {80, 80}, {-50, 50}), {1, 0}},
      {Element("Panel", {0.5f, 0.5f}, {600, 400}, {0, 0}), {0.5f, 0.5f}},
  };
  // Its distance from that point of the window at the reference size, in reference pixels.
  std::vector<Vector2> offsets;
  for (const auto& e : elements) {
    const auto corners = e.rect->GetWorldCorners();
    offsets.push_back(Vector2{corners[0].x, corners[0].y} - Vector2{1280 * e.anchor.x, 720 * e.anchor.y});
  }
  struct Size {
    int width, height;
  };
  // Back and forth, so a layout that drifts with each resize shows.
  for (const Size size : {Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1280, 800}, Size{1920, 1080}, Size{2560, 1080},
                          Size{800, 600}, Size{1280, 720}}) {
    Screen::SetSize(size.width, size.height);
    Frame();
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const float scale = std::min(w / 1280, h / 720);
    const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), scale) << at;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const auto corners = elements[i].rect->GetWorldCorners();
      const std::string name = at + " " + elements[i].rect->gameObject()->name;
      EXPECT_GE(corners[0].x, -0.01f) << name;
      EXPECT_GE(corners[0].y, -0.01f) << name;
      EXPECT_LE(corners[2].x, w + 0.01f) << name;
      EXPECT_LE(corners[2].y, h + 0.01f) << name;
      const Vector2 expected = Vector2{w * elements[i].anchor.x, h * elements[i].anchor.y} + offsets[i] * scale;
      EXPECT_NEAR(corners[0].x, expected.x, 0.05f) << name;
      EXPECT_NEAR(corners[0].y, expected.y, 0.05f) << name;
      EXPECT_NEAR(corners[2].x - corners[0].x, elements[i].rect->sizeDelta.x * scale, 0.05f) << name;
    }
  }
}

TEST_F(CanvasScalerTest, TextsAreDrawnScaledWithTheCanvasAndNeverBelowTheFloor) {
  auto* rect = Element("Label", {0.5f, 0.5f}, {400, 60}, {0, 0});
  world->DestroyImmediate(rect->gameObject()->GetComponent<Image>());
  auto* text = rect->gameObject()->AddComponent<Text>();
  text->text = "Clue";
  struct Case {
    int width, height, fontSize, drawn;
  };
  for (const Case c : {Case{1280, 720, 20, 20}, Case{2560, 1440, 20, 40}, Case{800, 600, 20, 13}, Case{800, 600, 16, 12}, Case{800, 600, 10, 10}}) {
    text->fontSize = c.fontSize;
    Screen::SetSize(c.width, c.height);
    Frame();
    const DrawList list = SceneDrawList::BuildLabelled(*world, c.width, c.height);
    const auto found = std::find_if(list.begin(), list.end(), [](const DrawCommand& d) { return d.kind == DrawCommand::Kind::Text; });
    ASSERT_NE(found, list.end());
    EXPECT_EQ(found->fontSize, c.drawn) << c.width << "x" << c.height << " at " << c.fontSize;
  }
}

}  // namespace
