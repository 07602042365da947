// Orthographic conversions between screen pixels (origin bottom-left) and the world, and the choice
// of the main camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/camera/Camera.h"
#include "host/input/Screen.h"
#include "support/WorldFixture.h"

namespace {

using Host::Vector3;

class CameraTest : public Testing::WorldFixture {
 protected:

  Host::Camera* MakeCamera(const char* name, const char* tag, Vector3 position) {
    auto* object = world->CreateObject(name);
    object->SetTag(tag);
    object->transform().SetPosition(position);
    return object->AddComponent<Host::Camera>();
  }
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  Host::Screen::SetSize(800, 400);  // aspect 2: the view is 20 x 10 world units at size 5
  auto* camera = MakeCamera("Cam", "MainCamera", {1, 2, -10});
  struct Case {
    Vector3 screen;
    Vector3 world;
  };
  const std::vector<Case> cases = {
      {{400, 200, 0}, {1, 2, -10}},    // centre of the screen on the camera plane
      {{0, 0, 10}, {-9, -3, 0}},       // bottom-left corner, 10 units ahead
      {{800, 400, 10}, {11, 7, 0}},    // top-right corner
      {{600, 300, 4}, {6, 4.5f, -6}},
  };
  for (const auto& c : cases) {
    const Vector3 world = camera->ScreenToWorldPoint(c.screen);
    EXPECT_EQ(world, c.world) << "screen " << c.screen.ToString() << ": got " << world.ToString();
    const Vector3 back = camera->WorldToScreenPoint(c.world);
    EXPECT_EQ(back, c.screen) << "world " << c.world.ToString() << ": got " << back.ToString();
  }
  const Host::Ray ray = camera->ScreenPointToRay({400, 200, 0});
  EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
  EXPECT_EQ(ray.origin, Vector3(1, 2, -10 + camera->nearClipPlane));
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsOwnForwardAxis) {
  Host::Screen::SetSize(100, 100);
  auto* camera = MakeCamera("Cam", "MainCamera", {0, 0, 0});
  camera->transform().SetRotation(Host::Quaternion::Euler(0, 90, 0));  // looking along +x
  EXPECT_EQ(camera->ScreenPointToRay({50, 50, 0}).direction, Vector3(1, 0, 0));
  const Vector3 ahead = camera->ScreenToWorldPoint({50, 50, 3});
  EXPECT_EQ(ahead, Vector3(3, 0, 0)) << ahead.ToString();
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Host::Camera::main(), nullptr);
  MakeCamera("Other", "Untagged", {});
  EXPECT_EQ(Host::Camera::main(), nullptr) << "an untagged camera is not main";
  auto* disabled = MakeCamera("Disabled", "MainCamera", {});
  disabled->SetEnabled(false);
  EXPECT_EQ(Host::Camera::main(), nullptr) << "a disabled camera is not main";
  auto* main = MakeCamera("Main", "MainCamera", {});
  EXPECT_EQ(Host::Camera::main(), main);
  main->gameObject()->SetActive(false);
  EXPECT_EQ(Host::Camera::main(), nullptr) << "a camera on an inactive object is not main";
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
  Host::Screen::SetSize(300, 100);
  auto* camera = MakeCamera("Cam", "MainCamera", {});
  EXPECT_FLOAT_EQ(camera->aspect(), 3.0f);
  camera->SetAspect(1.5f);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 3.0f);
}

}  // namespace

// A board framed for 1280x720 with a 220 px shelf at the left and a 200 px bar and clue panel at the
// top: in every window the part of the view the HUD left free there shows whole, centred, in the part
// the HUD leaves free here (scaled as the interface is, by the smaller of the two ratios).
TEST_F(CameraTest, AFramedViewShowsItsFreePartInTheSpaceTheHudLeavesAtEverySize) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{1280, 720}, Size{800, 600}, Size{1024, 768}, Size{1280, 800}, Size{1920, 1080}, Size{2560, 1080}}) {
    Host::Screen::SetSize(1280, 720);
    auto* camera = MakeCamera("Board Cam", "MainCamera", {0, 0, -10});
    camera->framing = {{1280, 720}, 220, 200};
    // The free part's corners and centre in the world, as the reference screen shows them.
    const Vector3 low = camera->ScreenToWorldPoint({220, 0, 0}), high = camera->ScreenToWorldPoint({1280, 520, 0});
    const Vector3 middle = camera->ScreenToWorldPoint({750, 260, 0});
    Host::Screen::SetSize(size.width, size.height);
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const float scale = std::min(w / 1280, h / 720);
    const float left = 220 * scale, top = h - 200 * scale;
    const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
    for (const Vector3 corner : {low, high}) {
      const Vector3 p = camera->WorldToScreenPoint(corner);
      EXPECT_GE(p.x, left - 0.5f) << at << ": the free part reaches under the shelf";
      EXPECT_LE(p.x, w + 0.5f) << at;
      EXPECT_GE(p.y, -0.5f) << at;
      EXPECT_LE(p.y, top + 0.5f) << at << ": the free part reaches under the bar";
    }
    const Vector3 centre = camera->WorldToScreenPoint(middle);
    EXPECT_NEAR(centre.x, (left + w) / 2, 0.5f) << at;
    EXPECT_NEAR(centre.y, top / 2, 0.5f) << at;
    // Presses find the same world points the view draws.
    const Vector3 back = camera->ScreenToWorldPoint(centre);
    EXPECT_NEAR(back.x, middle.x, 1e-3f) << at;
    EXPECT_NEAR(back.y, middle.y, 1e-3f) << at;
    // Filling the free space one way at least (the board is not shrunk more than it must be).
    const Vector3 a = camera->WorldToScreenPoint(low), b = camera->WorldToScreenPoint(high);
    EXPECT_TRUE(std::abs((b.x - a.x) - (w - left)) < 1 || std::abs((b.y - a.y) - top) < 1) << at;
    world->DestroyImmediate(camera->gameObject());
  }
}
