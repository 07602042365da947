// Orthographic conversions between screen pixels (origin bottom-left) and the world, and the choice
// of the main camera.
#include <gtest/gtest.h>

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
