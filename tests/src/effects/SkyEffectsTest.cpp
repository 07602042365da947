// Clouds drifting across and breathing within bounds; the fog fitted to its camera.
#include <gtest/gtest.h>

#include "effects/CloudAndWindDeformEffect.h"
#include "effects/CloudAndWindMovementEffect.h"
#include "effects/FogWindowScaleController.h"
#include "EffectsTestSupport.h"
#include "host/camera/Camera.h"
#include "host/core/Random.h"
#include "host/input/Screen.h"

using namespace Velmora;

namespace {

// Runs the cloud and fog effects against a real orthographic camera and compares positions and
// scales with the visible area. The constructor fixes the screen size, the random seed and the
// camera tagged MainCamera, which the expected numbers depend on. The cloud tests step frames and
// check limits, while the fog test needs no frame because the fit happens on activation.
class SkyEffectsTest : public Testing::EffectsFixture {
 protected:
  SkyEffectsTest() {
    // With a half height of 5 units, aspect 2 gives a half width of 10. A cloud 2 units wide is
    // therefore just out of sight at x = -11 and x = 11.
    Host::Screen::SetSize(1000, 500);  // aspect 2
    Host::Random::InitState(7);
    auto* object = world->CreateObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    camera = object->AddComponent<Host::Camera>();
  }
  Host::Camera* camera;
};

TEST_F(SkyEffectsTest, CloudEntersAtTheLeftEdgeDriftsRightAndComesBack) {
  Host::Sprite* sprite = MakeSprite("Cloud");  // 2 x 1 units
  auto* go = world->CreateObject("CloudMover");
  auto* cloud = go->AddComponent<CloudAndWindMovementEffect>();
  cloud->sprite = Host::Handle<Host::Sprite>(sprite);
  cloud->delayTimeInSeconds = 0.5f;
  cloud->speed = 0.5f;
  cloud->yDriftChangeAmount = 0.01f;
  cloud->maxYDrift = 0.02f;
  // Ten frames are about 0.17 s, short of the 0.5 s delay; the 25 that follow bring it to about
  // 0.58 s.
  Frames(10);
  EXPECT_FALSE(cloud->started);
  Frames(25);
  ASSERT_TRUE(cloud->started);
  // The half height of 5 less half the sprite's height of 1.
  EXPECT_FLOAT_EQ(cloud->yBound, 4.5f);
  float lastX = go->transform().position().x;
  EXPECT_LT(lastX, -10.0f + 0.5f * 40) << "entered near the left edge (-11) a few frames ago";
  bool wrapped = false;
  // At 0.5 units a frame the 22 units from -11 to 11 take 44 frames, so 60 frames must include a
  // return to the left.
  for (int f = 0; f < 60; ++f) {
    Frame();
    const float x = go->transform().position().x;
    if (x < lastX) wrapped = true;
    EXPECT_LE(std::fabs(cloud->yDrift), 0.02f);
    EXPECT_LE(std::fabs(go->transform().position().y), 4.5f + 60 * 0.02f);
    lastX = x;
  }
  EXPECT_TRUE(wrapped) << "past the right edge (11) it comes back at the left";
}

TEST_F(SkyEffectsTest, CloudBreathingStaysWithinItsBounds) {
  auto* deform = world->CreateObject("Cloud")->AddComponent<CloudAndWindDeformEffect>();
  deform->minYScale = 0.95f;
  deform->maxYScale = 1.05f;
  deform->maxYScaleRate = 0.02f;
  deform->yScaleRateChangePerFrame = 0.01f;
  for (int f = 0; f < 300; ++f) {
    Frame();
    const float y = deform->transform().localScale.y;
    ASSERT_GE(y, 0.95f);
    ASSERT_LE(y, 1.05f);
    ASSERT_LE(std::fabs(deform->yScaleRate), 0.02f);
  }
}

TEST_F(SkyEffectsTest, FogFitsItsCameraAspect) {
  auto* fog = world->CreateObject("Fog");
  // Kept inactive until fogCam is set, since activation is what triggers the fit.
  fog->SetActive(false);
  fog->transform().localPosition = {3, 4, 5};
  auto* sprite = fog->AddComponent<Host::Sprite>();
  sprite->scale = {1, 3, 1};
  fog->AddComponent<FogWindowScaleController>()->fogCam = Host::Handle<Host::Camera>(camera);
  fog->SetActive(true);
  // The x scale becomes the y scale times the aspect, 3 * 2 = 6, whatever x was before; y and z
  // stay.
  EXPECT_EQ(sprite->scale, Host::Vector3(6, 3, 1));
  EXPECT_EQ(fog->transform().localPosition, Host::Vector3(0, 0, 0));
}

}  // namespace
