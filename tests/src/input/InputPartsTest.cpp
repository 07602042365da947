// Line directions, the interface drag threshold, the drag relay and the multi-tap timing.
#include <gtest/gtest.h>

#include <cmath>

#include "host/input/Device.h"
#include "host/input/EventSystem.h"
#include "input/DragHandler2D.h"
#include "input/DragThresholdCalculator.h"
#include "input/LineMaths.h"
#include "input/SimpleDragThresholdSetter.h"
#include "GestureFixture.h"

namespace {

using Velmora::Direction;
using Velmora::Input::LineMaths;

// Checks the small pieces around gesture recognition one at a time: angle-to-direction lookup, the
// two ways of setting the event system's drag threshold, camera lookup, the drag relay component
// and double-tap timing. The line tests call static functions with plain numbers. The rest run in
// a fixture world where scripted strokes are played frame by frame and a recorder keeps the states
// a handler receives. Platform, device class and dpi are set before a component is added, because
// the result is read straight afterwards without stepping a frame.
TEST(LineMaths, DirectionSectorsAreOpenBelowAndClosedAbove) {
  struct Case {
    float angle;
    Direction direction;
  };
  // Sectors are 45 degrees wide and centred on their direction, with the upper edge included: 22.5
  // is still UP while 22.6 is UP_RIGHT. UP wraps round zero, so it takes both 337.6 and 360. NaN
  // belongs to no sector and gives ANY.
  const std::vector<Case> cases = {
      {0, Direction::UP},           {22.5f, Direction::UP},          {22.6f, Direction::UP_RIGHT},
      {67.5f, Direction::UP_RIGHT}, {67.6f, Direction::RIGHT},       {112.5f, Direction::RIGHT},
      {157.5f, Direction::DOWN_RIGHT}, {202.5f, Direction::DOWN},    {247.5f, Direction::DOWN_LEFT},
      {292.5f, Direction::LEFT},    {337.5f, Direction::UP_LEFT},    {337.6f, Direction::UP},
      {360, Direction::UP},         {std::nanf(""), Direction::ANY},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LineMaths::GetDirection(c.angle), c.direction)
        << c.angle << ": expected " << ToText(c.direction) << ", got " << ToText(LineMaths::GetDirection(c.angle));
}

TEST(LineMaths, LinesAreMeasuredClockwiseFromScreenUp) {
  struct Case {
    Host::Vector2 to;
    Direction direction;
  };
  // Offsets are in screen space with y pointing up, so {0, 10} is UP and {10, 0} is a quarter turn
  // clockwise, RIGHT. Two equal points have no direction of their own and come out as UP.
  const std::vector<Case> cases = {{{-10, 0}, Direction::LEFT},  {{10, 0}, Direction::RIGHT},   {{0, -10}, Direction::DOWN},
                                   {{0, 10}, Direction::UP},     {{-10, 10}, Direction::UP_LEFT}, {{10, -10}, Direction::DOWN_RIGHT},
                                   {{0, 0}, Direction::UP}};
  for (const auto& c : cases)
    EXPECT_EQ(LineMaths::CalculateLineDirection(Host::Vector2{5, 5}, Host::Vector2{5, 5} + c.to), c.direction)
        << "towards " << c.to.ToString();
  // The line from (0, 0) to (3, 4) is 5 long and the two times lie 0.5 s apart, so the speed is 5
  // / 0.5 = 10.
  EXPECT_FLOAT_EQ(LineMaths::Velocity(Host::Vector2{0, 0}, Host::Vector2{3, 4}, 2.0f, 1.5f), 10.0f);
}

class InputPartsTest : public Testing::GestureFixture {};

TEST_F(InputPartsTest, DragThresholdFollowsTheScreensDotsPerInch) {
  Host::Device::SetDeviceType(Host::DeviceType::Handheld);
  struct Case {
    float dpi;
    int pixels;
  };
  // Zero dpi stands for a screen that reports no density; the threshold is then 5 pixels instead
  // of a product with zero.
  for (const Case c : std::vector<Case>{{326, 17}, {160, 8}, {0, 5}}) {
    Host::Screen::SetDpi(c.dpi);
    auto* object = world->CreateObject("EventSystem");
    auto* events = object->AddComponent<Host::EventSystem>();
    object->AddComponent<Velmora::Input::DragThresholdCalculator>();
    EXPECT_EQ(events->pixelDragThreshold, c.pixels) << c.dpi << " dpi";
  }
  // A write changes the current device class only and applies at once.
  auto* calculator = Velmora::Input::DragThresholdCalculator::Inst();
  ASSERT_NE(calculator, nullptr);
  // The last pass of the loop left the dpi at 0, so a usable density must be back before the
  // write: 326 * 0.1 = 32.6, which becomes 33 pixels.
  Host::Screen::SetDpi(326);
  calculator->SetDragThresholdInInches(0.1f);
  EXPECT_FLOAT_EQ(calculator->_dragThresholdInInchesMobile, 0.1f);
  EXPECT_FLOAT_EQ(calculator->_dragThresholdInInchesStandalone, 0.05f);
  EXPECT_EQ(calculator->GetComponent<Host::EventSystem>()->pixelDragThreshold, 33);
  EXPECT_EQ(calculator->StatsLabels(), (std::vector<std::string>{"dpi: 326", "inchThreshold: 0.1", "pixelThreshold: 33"}));
  // Changing the device class switches which stored value is read, so the getter returns the
  // desktop 0.05 that the write above left alone.
  Host::Device::SetDeviceType(Host::DeviceType::Desktop);
  EXPECT_FLOAT_EQ(calculator->DragThresholdInInches(), 0.05f);
}

TEST_F(InputPartsTest, FixedDragThresholdByPlatform) {
  struct Case {
    Host::RuntimePlatform platform;
    int pixels;
  };
  // Only the platform decides here: Android gets 20 pixels and the other two get 5.
  for (const Case c : std::vector<Case>{{Host::RuntimePlatform::Android, 20}, {Host::RuntimePlatform::IPhonePlayer, 5},
                                        {Host::RuntimePlatform::Other, 5}}) {
    Host::Device::SetPlatform(c.platform);
    auto* object = world->CreateObject("EventSystem");
    auto* events = object->AddComponent<Host::EventSystem>();
    object->AddComponent<Velmora::Input::SimpleDragThresholdSetter>();
    EXPECT_EQ(events->pixelDragThreshold, c.pixels) << ToText(c.platform);
  }
}

TEST_F(InputPartsTest, HandlerBuiltBeforeAnyMainCameraUsesTheMainCameraOfTheMomentOfTheTouch) {
  // The factory is made by hand because the fixture's usual helper would also create the camera
  // that has to be absent here.
  factory = std::make_unique<Velmora::Input::GestureFactory>();
  Testing::Received got;
  auto handler = Velmora::Input::GestureFactory::SingleTap2D(got.Into<Velmora::Input::SingleTapGestureRecognizer>());
  handler->SetCollider(BoxAtPixels("Pad", {500, 500}, {200, 200}));
  EXPECT_FALSE(handler->targetCamera);
  EXPECT_FALSE(handler->CheckForCollision({500, 500})) << "no camera at all: nothing is hit";
  auto* object = world->CreateObject("Late Camera");
  object->SetTag("MainCamera");
  object->transform().SetPosition({0, 0, -10});
  object->AddComponent<Host::Camera>();
  // The camera appears after the handler was built but before the touch-down in frame 5, so the
  // tap can only succeed if the handler looks the camera up when the touch arrives.
  script->AddStroke(0).At(5, {500, 500}).At(8, {500, 500});
  PlayTo(10);
  EXPECT_EQ(got.Text(), "POSSIBLE ENDED");
}

// Serves as both a component, so that a handle can point to it, and a drag handler; it keeps the
// state of each relayed gesture in order of arrival.
class DragTarget : public Host::Component, public Velmora::Input::IDragHandler {
 public:
  std::vector<Velmora::Input::GestureState> states;
  void HandleDrag(Velmora::Input::DragGestureRecognizer*, Velmora::Input::HGesture g) override { states.push_back(g.state); }
};

TEST_F(InputPartsTest, DragHandlerRelaysDragsOrWarnsWithoutATarget) {
  MakeCameraAndFactory();
  auto* box = BoxAtPixels("Piece", {500, 500}, {200, 200});
  auto* target = box->gameObject()->AddComponent<DragTarget>();
  auto* relay = box->gameObject()->AddComponent<Velmora::Input::DragHandler2D>();
  relay->targetCollider2D = Host::Handle<Host::Collider2D>(box);
  relay->iDragHandlerBehaviour = Host::Handle<Host::Component>(target);
  // This relay points at a collider, which is a component but not an IDragHandler, so it must log
  // a warning and keep a null handler.
  auto* lost = world->CreateObject("Lost")->AddComponent<Velmora::Input::DragHandler2D>();
  lost->iDragHandlerBehaviour = Host::Handle<Host::Component>(box);
  script->AddStroke(0).At(5, {500, 500}).At(15, {560, 500});
  PlayTo(20);
  EXPECT_TRUE(Host::Log::Contains("Lost: no IDragHandler found on the drag target, so drags will do nothing."));
  EXPECT_EQ(lost->Handler(), nullptr);
  ASSERT_FALSE(target->states.empty());
  EXPECT_EQ(target->states.front(), Velmora::Input::GestureState::POSSIBLE);
  EXPECT_EQ(target->states.back(), Velmora::Input::GestureState::ENDED);
  // Disabling the relay has to take its handler off the shared drag recognizer. The count reaches
  // 0 although the other relay is still enabled, so that one holds no registration either.
  relay->SetEnabled(false);
  EXPECT_EQ(factory->Drag()->HandlerCount(), 0);
}

TEST_F(InputPartsTest, DoubleTapEndsOnceWithTwoTapsAQuarterSecondAfterTheFirstRelease) {
  MakeCameraAndFactory();
  Testing::Received got;
  auto handler = Velmora::Input::GestureFactory::MultiTap2D(got.Into<Velmora::Input::MultiTapGestureRecognizer>());
  handler->SetCollider(BoxAtPixels("Pad", {500, 500}, {1000, 1000}));
  // At 100 frames a second: release at 0.15 s, next touch-down 0.1 s later.
  script->AddStroke(0).At(10, {500, 500}).At(15, {500, 500});
  script->AddStroke(0).At(25, {505, 500}).At(30, {505, 500});
  double endedAt = -1;
  // Stepping goes on to frame 80, long after the expected end near 0.38 s, so a second ENDED would
  // show up in the received text. The -1 marks that no end has been seen and keeps the first end
  // time from being overwritten.
  while (world->time().frameCount < 80) {
    world->Step(0.01f);
    if (endedAt < 0 && !got.gestures.empty() && got.gestures.back().state == Velmora::Input::GestureState::ENDED)
      endedAt = world->time().time;
  }
  EXPECT_EQ(got.Text(), "POSSIBLE ENDED");
  EXPECT_EQ(got.gestures.back().tapCount, 2);
  // The wait counts from the first release at 0.15 s, not from the second at 0.30 s. With 0.01 s
  // frames, rounding can put the first frame past 0.23 s at either 0.23 or 0.24, hence the
  // slightly widened window.
  const double afterRelease = endedAt - 0.15;
  EXPECT_TRUE(afterRelease >= 0.2299 && afterRelease < 0.2401)
      << "expected the end in the first frame 0.23 s of game time after the first release, got " << afterRelease << " s";
}

}  // namespace
