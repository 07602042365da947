// An interface element kept over a world point as the camera moves.
#include <gtest/gtest.h>

#include "effects/OverlayController.h"
#include "framework/InstancesTracker.h"
#include "host/camera/Camera.h"
#include "host/input/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "support/WorldFixture.h"

using namespace Velmora;
using Host::Vector3;

namespace {

class OverlayControllerTest : public Testing::WorldFixture {
 protected:
  OverlayControllerTest() {
    Host::Screen::SetSize(1000, 1000);
    cameraObject = world->CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Host::Camera>();  // 5 units half height: 100 pixels per unit
    auto* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<Host::Canvas>();
    auto* arrow = world->CreateObject("Arrow", &canvas->transform());
    arrow->AddComponent<Host::RectTransform>();
    overlay = arrow->AddComponent<OverlayController>();
  }

  Host::GameObject* cameraObject;
  OverlayController* overlay;
};

TEST_F(OverlayControllerTest, ElementStaysOverItsWorldPointAfterTheCameraMoves) {
  overlay->UpdateTarget({1, 2, 0});
  EXPECT_EQ(overlay->transform().localPosition, Vector3(100, 200, 0));
  cameraObject->transform().SetPosition({1, 0, -10});
  for (auto* o : InstancesTracker<OverlayController>::Instances()) o->UpdatePosition();
  EXPECT_EQ(overlay->transform().localPosition, Vector3(0, 200, 0));
}

TEST_F(OverlayControllerTest, UntargetedElementGoesOverTheDefaultPointAndDisabledOnesLeaveTheList) {
  overlay->UpdatePosition();
  EXPECT_EQ(overlay->transform().localPosition, Vector3(20000, 20000, 0));
  EXPECT_EQ(InstancesTracker<OverlayController>::Instances().size(), 1u);
  overlay->SetEnabled(false);
  EXPECT_TRUE(InstancesTracker<OverlayController>::Instances().empty());
}

// A speech bubble over a speaker near the window's edge was clipped to a sliver ("ce a / mell."): kept
// inside, the whole bubble shows, mirrored or not, and a bubble larger than the window is centred.
TEST_F(OverlayControllerTest, AnElementKeptInsideStaysWholeInTheWindowNearEveryEdge) {
  auto* rect = overlay->GetComponent<Host::RectTransform>();
  rect->sizeDelta = {300, 100};
  rect->pivot = {0, 0};  // a bubble drawn up and to the right of its point
  overlay->keepInside = true;
  struct Case {
    Vector3 target;   // world units, 100 px each, the window's centre at 0
    float mirror;     // the bubble's x scale
    Vector3 placed;   // local position on the canvas (its centre at 0)
  };
  const Case cases[] = {
      {{0, 0, 0}, 1, {0, 0, 0}},            // room enough: over its point
      {{-6, 0, 0}, 1, {-500, 0, 0}},        // past the left edge
      {{4.5f, 4.5f, 0}, 1, {200, 400, 0}},  // the top right corner
      {{-4.5f, 0, 0}, -1, {-200, 0, 0}},    // mirrored, drawn to the left of its point
      {{0, -9, 0}, 1, {0, -500, 0}},        // far below
  };
  for (const Case& c : cases) {
    overlay->transform().localScale = {c.mirror, 1, 1};
    overlay->UpdateTarget(c.target);
    EXPECT_EQ(overlay->transform().localPosition, c.placed) << c.target.ToString();
  }
  rect->sizeDelta = {1200, 100};
  overlay->transform().localScale = {1, 1, 1};
  overlay->UpdateTarget({3, 0, 0});
  EXPECT_EQ(overlay->transform().localPosition, Vector3(-600, 0, 0)) << "wider than the window: centred";
  overlay->keepInside = false;
  overlay->UpdateTarget({-6, 0, 0});
  EXPECT_EQ(overlay->transform().localPosition, Vector3(-600, 0, 0)) << "not asked: over its point, wherever it is";
}

}  // namespace
