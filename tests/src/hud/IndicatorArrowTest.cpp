// The pointer arrow: rotations and bounces per direction, parking, following and the request.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/OverlayController.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/tween/Tweens.h"
#include "hud/IndicatorArrow.h"
#include "support/WorldFixture.h"

namespace {

using Velmora::Direction;
using Velmora::UI::ArrowType;
using Velmora::UI::IndicatorArrow;
using Bus = Velmora::GrandCentralDispatch;

// Tests the arrow on a hand-built object instead of the HUD template: a parent with an overlay
// controller and the arrow component, and two children that serve as the red and white pictures.
// The tests call the arrow directly and read the result from the children's active state, rotation
// and tweens, from the controller's target position, from the captured log and from the bus. Log
// capture is switched on for each test and off again afterwards.
class Arrow : public Testing::WorldFixture {
 protected:
  Arrow() {
    Host::GameObject* object = world->CreateObject("Arrow");
    object->AddComponent<Velmora::OverlayController>();
    red = world->CreateObject("Red", &object->transform());
    white = world->CreateObject("White", &object->transform());
    arrow = object->AddComponent<IndicatorArrow>();
    // The template would normally supply these references; here they are set by hand before the
    // first frame is run.
    arrow->redArrow = Host::Handle<Host::GameObject>(red);
    arrow->whiteArrow = Host::Handle<Host::GameObject>(white);
    Host::Log::SetCapture(true);
  }
  ~Arrow() override { Host::Log::SetCapture(false); }

  IndicatorArrow* arrow = nullptr;
  Host::GameObject* red = nullptr;
  Host::GameObject* white = nullptr;
};

TEST_F(Arrow, EachDirectionTurnsAndBouncesAwayFromTheTarget) {
  struct Case {
    Direction direction;
    float rotation;
    Host::Vector2 bounce;
  };
  // Diagonal bounces have length 1 like the straight ones: d is about 0.7071, and d * d + d * d =
  // 1.
  const float d = std::sqrt(0.5f);
  // Each bounce is the reverse of where the rotation points. UP turns 90 degrees to point along
  // (0, 1) and bounces along (0, -1); UP_LEFT turns 135 to point along (-d, d) and bounces along
  // (d, -d). NONE and ANY share the values of DOWN.
  const Case cases[] = {
      {Direction::UP, 90, {0, -1}},          {Direction::RIGHT, 0, {-1, 0}},     {Direction::DOWN, -90, {0, 1}},
      {Direction::LEFT, 180, {1, 0}},        {Direction::UP_LEFT, 135, {d, -d}}, {Direction::UP_RIGHT, 45, {-d, -d}},
      {Direction::DOWN_LEFT, -135, {d, d}},  {Direction::DOWN_RIGHT, -45, {-d, d}},
      {Direction::NONE, -90, {0, 1}},        {Direction::ANY, -90, {0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(IndicatorArrow::RotationOf(c.direction), c.rotation) << ToText(c.direction);
    const Host::Vector2 bounce = IndicatorArrow::BounceDirectionOf(c.direction);
    // Compared with a tolerance, as the diagonal components are rounded floats.
    EXPECT_NEAR(bounce.x, c.bounce.x, 1e-5f) << ToText(c.direction);
    EXPECT_NEAR(bounce.y, c.bounce.y, 1e-5f) << ToText(c.direction);
  }
}

TEST_F(Arrow, ShowingTurnsTheChosenArrowAndHidesTheOther) {
  arrow->ShowArrow(Host::Vector3{10, 20, 0}, Direction::ANY, true, ArrowType::Red);
  EXPECT_TRUE(red->activeSelf());
  EXPECT_FALSE(white->activeSelf());
  // Euler angles read back in the range 0 to 360, so -90 appears as -90 + 360 = 270.
  EXPECT_NEAR(red->transform().localEulerAngles().z, 270, 0.01f) << "-90, as for DOWN";
  EXPECT_TRUE(Host::Tweens::IsTweening(&red->transform()));
  // Shown again without HideArrow() in between, so ShowArrow() itself has to put away the other
  // colour and end its bounce.
  arrow->ShowArrow(Host::Vector3{10, 20, 0}, Direction::LEFT, true, ArrowType::White);
  EXPECT_FALSE(red->activeSelf());
  EXPECT_FALSE(Host::Tweens::IsTweening(&red->transform())) << "the red arrow's bounce stopped";
  EXPECT_TRUE(Host::Tweens::IsTweening(&white->transform()));
}

TEST_F(Arrow, HidingParksAtTwoHundredAndForgetsTheTarget) {
  Host::GameObject* target = world->CreateObject("Target");
  // This overload takes an object to follow, which Target() then reports; the test above passes a
  // fixed position.
  arrow->ShowArrow(target, Direction::UP, false, ArrowType::Red);
  EXPECT_EQ(arrow->Target(), target);
  arrow->HideArrow();
  EXPECT_EQ(arrow->Target(), nullptr);
  // The parking place is read from the overlay controller's target, not from the arrow's
  // transform.
  const Host::Vector3 parked = arrow->GetComponent<Velmora::OverlayController>()->targetPos;
  EXPECT_EQ(parked.x, 200);
  EXPECT_EQ(parked.y, 200);
  EXPECT_EQ(parked.z, 0);
  EXPECT_FALSE(Host::Tweens::IsTweening(&red->transform()));
}

TEST_F(Arrow, NullTargetIsRefusedAndADestroyedTargetEndsTheFollowing) {
  // The cast picks the overload that takes an object. The call is expected to log its refusal and
  // return.
  arrow->ShowArrow(static_cast<Host::GameObject*>(nullptr), Direction::UP, true, ArrowType::Red);
  bool logged = false;
  // The whole text has to match, so a change to the message in the arrow must be repeated here.
  for (const auto& line : Host::Log::Captured()) logged = logged || line.text == "Object to indicate cannot be null";
  EXPECT_TRUE(logged);
  Host::GameObject* target = world->CreateObject("Target");
  target->transform().SetPosition({5, 6, 0});
  arrow->ShowArrow(target, Direction::UP, true, ArrowType::Red);
  world->Destroy(target);
  // The frames let the destruction take effect and give the arrow a chance to notice it, since
  // nobody calls HideArrow() here.
  Frames(2);
  EXPECT_EQ(arrow->Target(), nullptr);
}

// Mended: the request followed wake and disable, so an arrow disabled and enabled again was lost.
TEST_F(Arrow, ReEnabledArrowIsReachableAgain) {
  // The arrow needs a frame to wake and be enabled before its request can be expected on the bus.
  Frame();
  ASSERT_TRUE(Bus::IsRequestRegistered<IndicatorArrow>());
  arrow->SetEnabled(false);
  // The registration has to go with the disable, or a caller would still be handed a disabled
  // arrow.
  EXPECT_FALSE(Bus::IsRequestRegistered<IndicatorArrow>());
  arrow->SetEnabled(true);
  ASSERT_TRUE(Bus::IsRequestRegistered<IndicatorArrow>());
  // Being registered is not enough: the request has to answer with this very arrow.
  EXPECT_EQ(Bus::Request<IndicatorArrow>(), arrow);
}

}  // namespace
