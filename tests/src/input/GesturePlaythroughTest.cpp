// A scene of event triggers played by a touch script through the real poller and recognizers: the
// triggers' own log lines show each gesture.
#include <gtest/gtest.h>

#include "input/EventTrigger.h"
#include "GestureFixture.h"

namespace {

using Velmora::Input::GestureFactory;
using Velmora::Input::GestureType;

// Checks event triggers by the info lines they log. The first test loads a scene and a recorded
// touch script and compares the complete log of the run. The second builds one trigger on a pad
// for each TriggerCase, plays that case's strokes and compares the lines in the same way. Both
// rely on the frame count, so strokes are placed by frame and PlayTo has to step past their end.
class GesturePlaythroughTest : public Testing::GestureFixture {};

TEST_F(GesturePlaythroughTest, TapDoubleTapLongTouchSwipeAndDragReachTheirTriggers) {
  // The factory comes before the scene, because enabling a handler without one throws. The
  // fixture's own camera pointer stays null here.
  factory = std::make_unique<GestureFactory>();
  Host::Input::SetSource(Host::ScriptedTouchSource::Load("Input/GesturePlaythrough"));
  world->LoadSceneAsync("GestureTriggers");
  PlayTo(230);

  std::vector<std::string> expected = {"Single Tap Ended!", "Multi Tap Ended with 2 taps!", "Looooooong Touch Began!",
                                       "Looooooong Touch Ended!", "Swipe Direction: RIGHT", "Swipe Ended"};
  // The drag begins 6 pixels out (2 pixels a frame), then every move is a change.
  for (int d = 8; d <= 58; d += 2) expected.push_back("Distance: " + std::to_string(d));
  // By now 26 distances, 8 to 58, follow the six lines above, so the log must hold 33 lines in
  // this order.
  expected.push_back("Drag Ended");
  EXPECT_EQ(InfoLines(), expected);
  // Anything logged at another level fails the test, apart from the one message about 'Project'.
  for (const auto& line : Host::Log::Captured())
    if (line.level != Host::LogLevel::Info && line.text != "Resource 'Project' does not exist.")
      ADD_FAILURE() << "unexpected " << ToText(line.level) << ": " << line.text;
}

struct TriggerCase {
  GestureType type;
  std::vector<std::vector<std::pair<int, Host::Vector2>>> strokes;  // one finger each
  // The info lines in order; an empty list means the trigger must stay silent.
  std::vector<std::string> lines;
};

class EventTriggerKinds : public Testing::GestureFixture, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(EventTriggerKinds, LogTheirTexts) {
  MakeCameraAndFactory();
  auto* box = BoxAtPixels("Pad", {500, 500}, {600, 600});
  auto* trigger = box->gameObject()->AddComponent<Velmora::Input::EventTrigger>();
  // Type and collider are set while the trigger is disabled, so that enabling it finds both in
  // place.
  trigger->SetEnabled(false);
  trigger->gestureType = GetParam().type;
  trigger->targetCollider2D = Host::Handle<Host::Collider2D>(box);
  trigger->SetEnabled(true);
  int finger = 0;
  for (const auto& stroke : GetParam().strokes) {
    auto& s = script->AddStroke(finger++);
    for (const auto& [frame, at] : stroke) s.At(frame, at);
  }
  // Thirty more frames, half a second, leave room for late or unwanted lines.
  PlayTo(script->LastFrame() + 30);
  EXPECT_EQ(InfoLines(), GetParam().lines) << "gesture type " << ToText(GetParam().type);
}

// The pad covers 200 to 800 on both axes, so these strokes stay on it. Screen y grows upwards:
// (500, 500) to (340, 660) is 160 left and 160 up, hence UP_LEFT.
INSTANTIATE_TEST_SUITE_P(
    Texts, EventTriggerKinds,
    ::testing::Values(
        TriggerCase{GestureType::TOUCH, {{{5, {500, 500}}, {8, {500, 500}}}}, {"Touched: Pad"}},
        TriggerCase{GestureType::TAP, {{{5, {500, 500}}, {8, {510, 500}}}}, {"Single Tap Ended!"}},
        TriggerCase{GestureType::SWIPE, {{{5, {500, 500}}, {9, {500, 300}}}}, {"Swipe Direction: DOWN", "Swipe Ended"}},
        TriggerCase{GestureType::SWIPE, {{{5, {500, 500}}, {9, {340, 660}}}}, {"Swipe Direction: UP_LEFT", "Swipe Ended"}},
        TriggerCase{GestureType::MULTI_TOUCH_SWIPE, {{{5, {300, 500}}, {9, {700, 500}}}},
                    {"Swipe Direction: RIGHT", "Swipe Ended"}},
        // Two fingers on fresh indexes: the count is read before each touch is collected.
        TriggerCase{GestureType::MULTI_TOUCH, {{{5, {400, 500}}, {20, {400, 500}}}, {{6, {600, 500}}, {20, {600, 500}}}},
                    {"Touched: 0", "Touched: 1"}},
        TriggerCase{GestureType::NONE, {{{5, {500, 500}}, {8, {500, 500}}}}, {}}));

}  // namespace
