// The 2D camera controller: callbacks around each move, view-size changes, and the pan-and-zoom
// part's one-finger pan, pinch, pan lock and fresh start.
#include <gtest/gtest.h>

#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/cameracontrol/CameraNumericBoundaries.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

// Drives a camera by scripted touches and direct controller calls, then reads back its position
// and orthographic size. The fixture puts the camera, its controller and the pan-and-zoom part on
// one object, so touch input and direct calls act on the same view. Strokes are keyed to frame
// numbers, so a test adds them first and then runs frames until frameCount reaches the frame it
// wants to look at. On the 1000 x 1000 screen at size 5 the view is 10 units high, which makes 100
// px one world unit.
class CameraControl : public Testing::WorldFixture {
 protected:
  CameraControl() {
    Host::Screen::SetSize(1000, 1000);
    script = std::make_shared<Host::ScriptedTouchSource>();
    Host::Input::SetSource(script);
    auto* object = world->CreateObject("Camera");
    object->transform().SetPosition({0, 0, -10});
    camera = object->AddComponent<Host::Camera>();
    controller = object->AddComponent<Host::CameraController2D>();
    pz = object->AddComponent<Host::CameraPanAndZoom>();
  }
  float X() const { return camera->transform().position().x; }

  std::shared_ptr<Host::ScriptedTouchSource> script;
  Host::Camera* camera = nullptr;
  Host::CameraController2D* controller = nullptr;
  Host::CameraPanAndZoom* pz = nullptr;
};

TEST_F(CameraControl, CallbacksRunBeforeAndAfterEachMoveWithTheFrameDelta) {
  std::vector<std::string> calls;
  // The comparison is a bool that to_string prints as 1 or 0, so "pre 1" means the callback was
  // given a delta above zero.
  controller->preMove = Host::Delegate<void(float)>([&](float dt) { calls.push_back("pre " + std::to_string(dt > 0)); });
  controller->postMove = Host::Delegate<void(float)>([&](float dt) { calls.push_back("post " + std::to_string(dt > 0)); });
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"pre 1", "post 1"}));
}

TEST_F(CameraControl, ViewSizeChangesAtOnceOrEasesOverItsDuration) {
  controller->ChangeViewSize(3, 0, Host::Ease::InOutQuad);
  // No frame runs between the call and this check: a duration of 0 must take effect inside
  // ChangeViewSize.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
  controller->ChangeViewSize(5, 1, Host::Ease::InOutQuad);
  // 30 frames are half of the one-second change, and the in-out curve gives 0.5 there: 3 + (5 - 3)
  // * 0.5 = 4. The 40 frames after it pass the end, where the size must be exactly 5.
  Frames(30);
  EXPECT_NEAR(camera->orthographicSize, 4, 0.05f) << "half way on an in-out curve is half the change";
  Frames(40);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  EXPECT_FALSE(controller->IsChangingViewSize());
}

// A finger moves 100 px right in frames 2..12 with panning locked until frame 7; `reset` sets the
// fresh-start flag as the lock lifts, so the pan counts only the 40 px after it (frames 8..12).
struct PanCase {
  bool reset;
  float expectedX;  // world units (100 px = 1 unit at size 5 on 1000 px)
};

class PanLock : public CameraControl, public ::testing::WithParamInterface<PanCase> {};

// The view follows the finger, so a move to the right takes the camera to negative x. Without the
// reset the pan still counts from 400 px, where the finger went down: 100 px, or -1. With it,
// counting starts at 460 px in frame 8, which leaves 40 px, or -0.4.
TEST_P(PanLock, ThePanAfterALockJumpsUnlessItStartsFresh) {
  script->AddStroke(0).At(2, {400, 500}).At(12, {500, 500}).At(15, {500, 500});
  pz->allowPan = false;
  while (world->time().frameCount < 7) Frame();
  pz->allowPan = true;
  pz->resetPrevPanPoint = GetParam().reset;
  while (world->time().frameCount < 16) Frame();
  EXPECT_NEAR(X(), GetParam().expectedX, 1e-3f) << (GetParam().reset ? "fresh start" : "no reset");
}

INSTANTIATE_TEST_SUITE_P(Cases, PanLock, ::testing::Values(PanCase{false, -1.0f}, PanCase{true, -0.4f}));

TEST_F(CameraControl, TwoFingersPinchTheViewSizeWhilePanningIsLocked) {
  pz->allowPan = false;
  // The gap grows from 200 to 400 px, so the size goes from 5 to 5 * 200 / 400 = 2.5. The midpoint
  // stays at 500 px, and X stays 0.
  script->AddStroke(0).At(2, {400, 500}).At(12, {300, 500}).At(14, {300, 500});
  script->AddStroke(1).At(2, {600, 500}).At(12, {700, 500}).At(14, {700, 500});
  while (world->time().frameCount < 15) Frame();
  EXPECT_NEAR(camera->orthographicSize, 2.5f, 0.01f) << "fingers twice as far apart halve the view";
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(CameraControl, PinchStopsAtTheMaximumZoomAndBoundariesHoldTheView) {
  // The same pinch would reach 2.5 without a limit; one unit in from 5 stops it at 4.
  pz->maxZoomInAmount = 1;
  script->AddStroke(0).At(2, {400, 500}).At(12, {300, 500}).At(14, {300, 500});
  script->AddStroke(1).At(2, {600, 500}).At(12, {700, 500}).At(14, {700, 500});
  while (world->time().frameCount < 15) Frame();
  EXPECT_NEAR(camera->orthographicSize, 4, 0.01f) << "one unit in from the size last set (5)";

  auto* bounds = camera->gameObject()->AddComponent<Host::CameraNumericBoundaries>();
  bounds->useNumericBoundaries = bounds->useTopBoundary = true;
  bounds->useSoftBoundaries = false;
  // At size 4 and y 0 the view's top edge is at 4, so a hard limit of 2 must be met within the
  // single frame that follows.
  bounds->topBoundary = 2;
  Frame();
  EXPECT_FLOAT_EQ(camera->transform().position().y + camera->orthographicSize, 2) << "the view's top edge at the limit";
}

}  // namespace

TEST_F(CameraControl, TargetsPullTheCameraByTheirInfluence) {
  auto* a = world->CreateObject("A");
  auto* b = world->CreateObject("B");
  a->transform().SetPosition({2, 0, 0});
  b->transform().SetPosition({6, 4, 0});
  controller->AddCameraTarget(&a->transform());
  controller->AddCameraTarget(&b->transform());
  Frame();
  // Two targets of equal influence give their average: (2 + 6) / 2 = 4 across and (0 + 4) / 2 = 2
  // up.
  EXPECT_NEAR(X(), 4, 1e-4f);
  EXPECT_NEAR(camera->transform().position().y, 2, 1e-4f);
  EXPECT_FLOAT_EQ(camera->transform().position().z, -10) << "depth is the camera's own";

  controller->RemoveAllCameraTargets();
  // Back to the origin, so that the next result comes from the new target alone: 6 * 0.5 = 3
  // across and 4 * 0 = 0 up.
  controller->MoveTo({0, 0, -10});
  controller->AddCameraTarget(&b->transform(), 0.5f, 0);
  Frame();
  EXPECT_NEAR(X(), 3, 1e-4f) << "half the influence goes half the way";
  EXPECT_NEAR(camera->transform().position().y, 0, 1e-4f) << "no vertical influence";

  controller->RemoveAllCameraTargets();
  controller->MoveTo({0, 0, -10});
  // After one frame of a one-second transition the influence is 1/60, which takes the camera 2/60
  // of a unit towards x 2.
  controller->AddCameraTarget(&a->transform(), 1, 1, 1.0f);
  Frame();
  EXPECT_NEAR(X(), 2.f / 60, 1e-3f) << "the influence grows from 0 over its transition";
  // The controller still lists this object's transform when it is destroyed, and has to drop it by
  // itself.
  world->Destroy(a);
  Frame();
  Frame();
  EXPECT_TRUE(controller->CameraTargets().empty()) << "a target that is gone is dropped";
}
