// Camera sequences: eased moves and holds through the controller, the player's pan and pinch locked
// while they play, the finished event, and Stop part way.
#include <gtest/gtest.h>

#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraCinematics.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/input/Input.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

class Cinematics : public Testing::WorldFixture {
 protected:
  Cinematics() {
    auto* object = world->CreateObject("Camera");
    object->transform().SetPosition({0, 0, -10});
    camera = object->AddComponent<Host::Camera>();
    object->AddComponent<Host::CameraController2D>();
    pz = object->AddComponent<Host::CameraPanAndZoom>();
    sequence = object->AddComponent<Host::CameraCinematics>();
    // To (4, 2) and size 3 in 1 s, hold 0.5 s; back to the origin in 0.5 s keeping the size.
    sequence->steps = {{{4, 2}, 3, 1, Host::Ease::Linear, 0.5f}, {{0, 0}, 0, 0.5f, Host::Ease::InOutQuad, 0}};
    sequence->finished.AddListener(Host::Action([this] { ++finishedCount; }));
  }
  Host::Vector3 At() const { return camera->transform().position(); }

  Host::Camera* camera = nullptr;
  Host::CameraPanAndZoom* pz = nullptr;
  Host::CameraCinematics* sequence = nullptr;
  int finishedCount = 0;
};

TEST_F(Cinematics, MovesThroughEachStepAndFinishesOnceWithThePlayersHandGivenBack) {
  pz->allowZoom = false;  // as the scene had it: only the pan was the player's
  sequence->Play();
  EXPECT_FALSE(pz->allowPan);
  Frames(30);
  EXPECT_NEAR(At().x, 2, 1e-3f);
  EXPECT_NEAR(At().y, 1, 1e-3f);
  EXPECT_NEAR(At().z, -10, 1e-6f) << "the camera keeps its depth";
  EXPECT_NEAR(camera->orthographicSize, 4, 1e-3f);
  Frames(45);  // 1.25 s: holding at the first target
  EXPECT_NEAR(At().x, 4, 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 3, 1e-3f);
  EXPECT_EQ(sequence->CurrentStep(), 0);
  Frames(30);  // 1.75 s: half way back on an in-out ease
  EXPECT_NEAR(At().x, 2, 1e-3f);
  EXPECT_EQ(finishedCount, 0);
  Frames(20);
  EXPECT_NEAR(At().x, 0, 1e-6f);
  EXPECT_NEAR(camera->orthographicSize, 3, 1e-6f) << "a step without a view size keeps it";
  EXPECT_FALSE(sequence->IsPlaying());
  EXPECT_EQ(finishedCount, 1);
  EXPECT_TRUE(pz->allowPan);
  EXPECT_FALSE(pz->allowZoom);
  Frames(10);
  EXPECT_EQ(finishedCount, 1);
}

TEST_F(Cinematics, StopLeavesTheCameraWhereItIsWithoutTheFinishedEvent) {
  sequence->Play();
  Frames(30);
  sequence->Stop();
  Frames(60);
  EXPECT_NEAR(At().x, 2, 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 4, 1e-3f);
  EXPECT_FALSE(sequence->IsPlaying());
  EXPECT_EQ(finishedCount, 0);
  EXPECT_TRUE(pz->allowPan);
  EXPECT_TRUE(pz->allowZoom);
}

TEST_F(Cinematics, AFingerHeldThroughTheSequencePansOnlyFromWhereItWasWhenItEnded) {
  Host::Screen::SetSize(1000, 1000);  // 100 px per world unit at size 5
  auto script = std::make_shared<Host::ScriptedTouchSource>();
  Host::Input::SetSource(script);
  script->AddStroke(0).At(2, {400, 500}).At(20, {500, 500}).At(40, {600, 500}).At(45, {600, 500});
  sequence->steps = {{{0, 0}, 0, 0.5f, Host::Ease::Linear, 0}};
  sequence->Play();
  while (world->time().frameCount < 41) Frame();
  ASSERT_EQ(finishedCount, 1);
  // The sequence ends at frame 30, with the finger at 550 px; from there to 600 px is half a unit.
  // Counting from where the finger went down would pan two units.
  EXPECT_NEAR(At().x, -0.5f, 0.06f);
}

TEST_F(Cinematics, ASequenceWithoutStepsFinishesInsidePlay) {
  sequence->steps.clear();
  sequence->Play();
  EXPECT_EQ(finishedCount, 1);
  EXPECT_FALSE(sequence->IsPlaying());
  EXPECT_TRUE(pz->allowPan);
}

}  // namespace
