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

}  // namespace
