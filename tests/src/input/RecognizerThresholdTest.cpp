// The tap, long-touch, swipe and drag thresholds at their boundaries, through the real poller.
#include <gtest/gtest.h>

#include <optional>

#include "GestureFixture.h"

namespace {

using Velmora::Input::GestureFactory;
using Velmora::Input::GestureState;

// Plays one scripted stroke per table row against a single handler and compares the states it
// received with the row's text. The kind picks which factory call builds the handler; the pad, the
// recorder and the playback are the same for all four. Rows sit just inside or outside a limit,
// and each row's frame rate turns frame numbers into seconds.
enum class Kind { Tap, LongTouch, Swipe, Drag };

struct Point {
  int frame;
  Host::Vector2 at;
};

// The first point of the stroke is the touch-down and the last is the lift, so hold time is the
// frame difference over the frame rate: frames 10 to 40 at 100 are 0.30 s.
struct ThresholdCase {
  const char* name;
  Kind kind;
  float frameRate;
  std::vector<Point> stroke;
  const char* received;            // states the handler got, in order
  std::optional<float> beganAtX;   // where BEGAN was entered, when it matters
};

// GoogleTest finds this overload by argument type and prints the row's name for a parameter
// instead of its raw bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class Thresholds : public Testing::GestureFixture, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(Thresholds, DecideTheStates) {
  const ThresholdCase& c = GetParam();
  MakeCameraAndFactory();
  auto* pad = BoxAtPixels("Pad", {500, 500}, {1000, 1000});
  Testing::Received got;
  // Each typed pointer ends with its case block, so this shared pointer to the base keeps the
  // handler alive during playback.
  std::shared_ptr<Velmora::Input::GestureHandler<>> handler;
  switch (c.kind) {
    case Kind::Tap: {
      auto h = GestureFactory::SingleTap2D(got.Into<Velmora::Input::SingleTapGestureRecognizer>());
      h->SetCollider(pad);
      handler = h;
      break;
    }
    case Kind::LongTouch: {
      auto h = GestureFactory::LongTouch2D(got.Into<Velmora::Input::LongTouchGestureRecognizer>());
      h->SetCollider(pad);
      handler = h;
      break;
    }
    case Kind::Swipe: {
      auto h = GestureFactory::Swipe2D(got.Into<Velmora::Input::SwipeGestureRecognizer>());
      h->SetCollider(pad);
      handler = h;
      break;
    }
    case Kind::Drag: {
      auto h = GestureFactory::Drag2D(got.Into<Velmora::Input::DragGestureRecognizer>());
      h->SetCollider(pad);
      handler = h;
      break;
    }
  }
  auto& stroke = script->AddStroke(0);
  for (const auto& p : c.stroke) stroke.At(p.frame, p.at);
  // Forty frames beyond the lift leave room for late or repeated states to appear in the text.
  PlayTo(script->LastFrame() + 40, 1.0f / c.frameRate);

  EXPECT_EQ(got.Text(), c.received) << c.name;
  if (c.beganAtX) {
    auto began = std::find_if(got.gestures.begin(), got.gestures.end(),
                              [](const auto& g) { return g.state == GestureState::BEGAN; });
    // Stops the test before the iterator is dereferenced when BEGAN never came.
    ASSERT_NE(began, got.gestures.end()) << c.name;
    EXPECT_FLOAT_EQ(began->position.x, *c.beganAtX) << c.name;
  }
}

const Host::Vector2 O{500, 500};

// A point repeated one frame before a move keeps the finger still until then. Long touch needs
// more than 0.75 s: lifting at frame 59 leaves frame 58, exactly 48 frames in, as the last held
// one, while lifting at 60 lets frame 59 begin it. A drag of 6 px after 1.0 s is 6 px/s and
// begins; after 1.5 s it is 4 px/s and waits until 9 px after 1.6 s, about 5.6 px/s. Three pixels
// in 0.1 s are fast enough but too short.
INSTANTIATE_TEST_SUITE_P(
    AtTheirBoundaries, Thresholds,
    ::testing::Values(
        ThresholdCase{"tap released after 0.30 s, 19 px away", Kind::Tap, 100, {{10, O}, {40, {519, 500}}}, "POSSIBLE ENDED", {}},
        ThresholdCase{"tap released after 0.34 s", Kind::Tap, 100, {{10, O}, {44, O}}, "POSSIBLE FAILED", {}},
        ThresholdCase{"tap released 20.0 px away", Kind::Tap, 100, {{10, O}, {20, {520, 500}}}, "POSSIBLE FAILED", {}},
        // At 64 frames a second 0.75 s is exactly 48 frames.
        ThresholdCase{"long touch held exactly 0.75 s is still possible", Kind::LongTouch, 64, {{10, O}, {59, O}}, "FAILED", {}},
        ThresholdCase{"long touch held past 0.75 s begins", Kind::LongTouch, 64, {{10, O}, {60, O}}, "BEGAN ENDED", {}},
        ThresholdCase{"long touch moved 10.9 px keeps going", Kind::LongTouch, 64,
                      {{10, O}, {19, O}, {20, {510.9f, 500}}, {80, {510.9f, 500}}}, "BEGAN ENDED", {}},
        ThresholdCase{"long touch moved 11 px fails", Kind::LongTouch, 64, {{10, O}, {19, O}, {20, {511, 500}}, {80, {511, 500}}},
                      "FAILED", {}},
        ThresholdCase{"long touch drifting slowly after it began never ends early", Kind::LongTouch, 64,
                      {{10, O}, {70, O}, {100, {590, 500}}}, "BEGAN ENDED", {}},
        ThresholdCase{"swipe: 100 px in 0.25 s waits, 150 px at 0.27 s begins", Kind::Swipe, 100,
                      {{10, O}, {35, {600, 500}}, {37, {650, 500}}, {38, {650, 500}}}, "BEGAN ENDED", 650.0f},
        ThresholdCase{"swipe released without beginning fails", Kind::Swipe, 100, {{10, O}, {60, {700, 500}}}, "FAILED", {}},
        ThresholdCase{"drag of 6 px after 1.0 s begins", Kind::Drag, 100, {{10, O}, {109, O}, {110, {506, 500}}, {120, {506, 500}}},
                      "POSSIBLE BEGAN ENDED", 506.0f},
        ThresholdCase{"drag of 6 px after 1.5 s waits for 5 px/s", Kind::Drag, 100,
                      {{10, O}, {159, O}, {160, {506, 500}}, {169, {506, 500}}, {170, {509, 500}}, {180, {509, 500}}},
                      "POSSIBLE BEGAN ENDED", 509.0f},
        ThresholdCase{"drag that never began fails", Kind::Drag, 100, {{10, O}, {20, {503, 500}}}, "POSSIBLE FAILED", {}}));

}  // namespace
