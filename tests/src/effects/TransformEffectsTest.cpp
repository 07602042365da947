// Hand-made transform effects and their easing equations.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/EasingFunctions.h"
#include "effects/SpriteRoutineEffects.h"
#include "effects/TransformEffects.h"
#include "EffectsTestSupport.h"

using namespace Velmora;
using Host::Vector3;

namespace {

// Runs the TransformEffects routines on one object and compares its position, rotation or scale
// after a counted number of frames, together with how often the callback ran. StartCoroutine
// performs the first step at once, so some results are checked before any frame passes. The plain
// tests cover what the routines build on: the easing equations, indexed by EaseType, and the
// rounded vector comparison.
class TransformEffectsTest : public Testing::EffectsFixture {
 protected:
  // Created anew for each test. The base fixture is already constructed when this initialiser
  // runs, so the world can be used.
  Host::Transform& t = world->CreateObject("Moved")->transform();
  int calls = 0;
  Host::Action Count() {
    return Host::Action([this] { ++calls; });
  }
};

TEST(EasingFunctionsTest, ValuesAtTheMidpointAndClampedAtTheEnd) {
  // Ordered by the numeric value of EaseType, so reordering the enum breaks the table. Entry 1 is
  // 0.25, which gives 10 + 4 * 0.25 = 11 half way through.
  const float mid[] = {0.5f,     0.25f,   0.75f,   0.5f,        0.125f,     0.875f,   0.5f,       0.0625f,
                       0.9375f,  0.5f,    0.03125f, 0.96875f,   0.5f,       0.29289322f, 0.70710677f, 0.5f,
                       0.03125f, 0.96875f, 0.5f,    0.13397461f, 0.8660254f, 0.5f};
  for (int i = 0; i <= 21; ++i) {
    const auto ease = static_cast<EaseType>(i);
    const EasingFunction f = EasingFunctions::Get(ease);
    // Start 10, distance 4, half of a 2 s duration.
    EXPECT_NEAR(f(10, 4, 1, 2), 10 + 4 * mid[i], 1e-4f) << ToText(ease);
    EXPECT_NEAR(f(10, 4, 0, 2), 10, 1e-5f) << ToText(ease);
    EXPECT_FLOAT_EQ(f(10, 4, 5, 2), 14) << ToText(ease) << " past its duration";
  }
}

TEST(CompareVectorTest, TwoDecimalsDecide) {
  struct Case {
    Vector3 a, b;
    bool equal;
  };
  // Both vectors are rounded to two decimals first: 1.004 becomes 1.00 and matches, 1.006 becomes
  // 1.01 and does not. 0.125 and 0.375 are exact in binary, so they are true halves; always
  // rounding up would turn 0.125 into 0.13 and fail.
  const Case cases[] = {
      {{1.004f, 0, 0}, {1, 0, 0}, true},
      {{1.006f, 0, 0}, {1, 0, 0}, false},
      {{0, -2.001f, 3}, {0, -2, 3.004f}, true},
      {{0.125f, 0, 0}, {0.12f, 0, 0}, true},   // an exact half goes to the even digit
      {{0.375f, 0, 0}, {0.38f, 0, 0}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SpriteRoutineEffects::CompareVector(c.a, c.b), c.equal) << c.a.ToString() << " vs " << c.b.ToString();
}

TEST_F(TransformEffectsTest, AlreadyAtTheTargetCallsBackInTheFirstStep) {
  t.SetPosition({1, 2, 3});
  host->StartCoroutine(TransformEffects::MoveToPosition(t, {1, 2, 3}, 5.0f, Count()));
  EXPECT_EQ(calls, 1);
  host->StartCoroutine(TransformEffects::MoveToPosition(t, {1, 2, 3}, 1.0f, EaseType::EaseInQuad, Count()));
  EXPECT_EQ(calls, 2);
}

TEST_F(TransformEffectsTest, MovesBySpeedAndByDurationReachTheTarget) {
  host->StartCoroutine(TransformEffects::MoveToPosition(t, {6, 0, 0}, 6.0f, Count()));
  // 6 units per second is 0.1 a frame, so 30 frames cover 3 units.
  Frames(30);
  EXPECT_NEAR(t.position().x, 3.0f, 0.01f) << "the first step ran before any frame, with no time";
  Frames(40);
  EXPECT_EQ(t.position(), Vector3(6, 0, 0));
  EXPECT_EQ(calls, 1);

  host->StartCoroutine(TransformEffects::MoveToPosition(t, {6, 4, 0}, 1.0f, EaseType::Linear, Count()));
  Frames(30);
  // One frame moves 4 / 60, about 0.07, so the tolerance allows the timing to be a frame off.
  EXPECT_NEAR(t.position().y, 2, 0.1f);
  EXPECT_FLOAT_EQ(t.position().x, 6) << "an axis already on target keeps its value";
  Frames(40);
  EXPECT_EQ(t.position(), Vector3(6, 4, 0));
  EXPECT_EQ(calls, 2);
}

TEST_F(TransformEffectsTest, RotateWithZeroDurationTurnsOnceThenCallsBack) {
  Frame();  // a non-zero frame time for the first step
  host->StartCoroutine(TransformEffects::Rotate(t, {0, 60, 0}, 0.0f, Count()));
  EXPECT_EQ(calls, 0);
  // 60 degrees per second for one frame of 1/60 s is 1 degree. The callback waits for the next
  // frame, which must add no further turn.
  EXPECT_NEAR(t.localEulerAngles().y, 1, 1e-3f);
  Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(t.localEulerAngles().y, 1, 1e-3f);
}

TEST_F(TransformEffectsTest, EndlessRotateEndsWhenTheTransformIsDestroyed) {
  auto* spinner = world->CreateObject("Spinner");
  host->StartCoroutine(TransformEffects::Rotate(spinner->transform(), {0, 25, 0}, TransformEffects::Infinity, Count()));
  Frames(100);
  EXPECT_EQ(calls, 0);
  // The coroutine runs on the host and outlives the spinner, so it has to notice that its
  // transform is gone. It then ends normally, callback included.
  world->Destroy(spinner);
  Frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TransformEffectsTest, ScaleStopsWithoutCallbackWhenItsConditionFails) {
  bool keepGoing = true;
  host->StartCoroutine(TransformEffects::Scale(t, {3, 3, 3}, 1.0f, Host::Delegate<bool()>([&] { return keepGoing; }), Count()));
  Frames(10);
  // Unlike a destroyed target, a failed condition counts as a cancellation: the scale stays where
  // it is and the callback is skipped.
  keepGoing = false;
  const Vector3 held = t.localScale;
  Frames(10);
  EXPECT_EQ(t.localScale, held);
  EXPECT_EQ(calls, 0);
  host->StartCoroutine(TransformEffects::Scale(t, {2, 2, 2}, 60.0f, Count()));
  // About 1.57 units of the diagonal to (2, 2, 2) remain, and at 1 unit a frame two steps cover
  // them.
  Frames(2);
  EXPECT_EQ(t.localScale, Vector3(2, 2, 2));
  EXPECT_EQ(calls, 1);
}

TEST_F(TransformEffectsTest, PulseOfOneStillGrowsAndShrinksOnce) {
  // The peak equals the present scale, so there is no distance to cover, yet the grow and shrink
  // steps still take their turns.
  auto handle = host->StartCoroutine(TransformEffects::Pulse(t, 1.0f, 1.0f));
  EXPECT_TRUE(handle.IsRunning());
  Frame();
  EXPECT_TRUE(handle.IsRunning()) << "the shrink step";
  Frame();
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TransformEffectsTest, ShakeAlternatesAroundItsBaseAndReturnsThere) {
  t.SetPosition({10, 1, 2});
  // With no duration the callback comes inside StartCoroutine, before any frame.
  host->StartCoroutine(TransformEffects::Shake(t, 0, 0.0f, Count()));
  EXPECT_EQ(calls, 1);
  host->StartCoroutine(TransformEffects::Shake(t, 4, 0.5f, Count()));
  // A strength of 4 is the full width of the swing: 2 to each side of x = 10, so 8 and 12 in turn,
  // with y and z untouched.
  EXPECT_EQ(t.position(), Vector3(8, 1, 2));
  Frame();
  EXPECT_EQ(t.position(), Vector3(12, 1, 2));
  Frame();
  EXPECT_EQ(t.position(), Vector3(8, 1, 2));
  // The 0.5 s shake lasts 30 frames. It must end on the base position and not on whichever side
  // came last.
  Frames(40);
  EXPECT_EQ(t.position(), Vector3(10, 1, 2));
  EXPECT_EQ(calls, 2);
}

}  // namespace
