// The tween engine: values over time, eases, loops, callbacks, by-target control, time scale.
#include <gtest/gtest.h>

#include <cmath>

#include "host/tween/Tweens.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {

// The world is created by the base class, so it exists when these initialisers run. The transform
// is taken from the object, so object must stay declared before t.
class TweenTest : public Testing::WorldFixture {
 protected:
  GameObject* object = world->CreateObject("Mover");
  Transform& t = object->transform();
  float value = 0;

  // The address of value serves as the tween's target. It is the key by which the tests later find
  // or kill the tween through Tweens, without holding its handle.
  Tweener FloatTo(float end, float duration) {
    return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration)
        .SetTarget(&value);
  }
};

TEST(EaseTest, CurvesAtTheirMidpointAndEnds) {
  struct Case {
    Ease ease;
    float mid;
  };
  // Each Out curve is its In curve turned round, so the two midpoints add up to 1: 0.5 squared is
  // 0.25 for InQuad, and OutQuad gives 1 - 0.25 = 0.75. The InOut curves all cross at 0.5.
  const Case cases[] = {
      {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},     {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},     {Ease::InSine, 0.29289322f},  {Ease::OutSine, 0.70710677f},
      {Ease::InOutSine, 0.5f},      {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},      {Ease::InCirc, 0.13397461f},  {Ease::OutCirc, 0.8660254f},
      {Ease::InOutCirc, 0.5f},      {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-5f) << ToText(c.ease);
    // The ends must be met exactly. For the exponential curves that is not a matter of course:
    // 2^(10 * (0 - 1)) is about 0.001, not 0.
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 0), 0) << ToText(c.ease);
    EXPECT_FLOAT_EQ(Evaluate(c.ease, 1), 1) << ToText(c.ease);
    // The name has to lead back to the same ease, which catches a name given to two entries or
    // missing from the table.
    Ease parsed{};
    EXPECT_TRUE(EnumFromText(ToText(c.ease), parsed));
    EXPECT_EQ(parsed, c.ease);
  }
  Ease unknown = Ease::OutQuad;
  EXPECT_FALSE(EnumFromText("Wobbly", unknown));
}

TEST_F(TweenTest, MoveReachesItsTargetAndCallsBackOnce) {
  int completed = 0;
  Tweener tw = Tweens::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
  // Thirty frames are half a second, so a linear move is halfway.
  Frames(30);
  EXPECT_NEAR(t.position().x, 5.0f, 0.01f);
  EXPECT_TRUE(Tweens::IsTweening(&t));
  Frames(30);
  EXPECT_EQ(t.position(), Vector3(10, 0, 0));
  EXPECT_EQ(completed, 1);
  // The handle can still be asked after the tween has ended and left the manager.
  EXPECT_TRUE(tw.IsComplete());
  EXPECT_FALSE(Tweens::IsTweening(&t));
  Frames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LocalMoveSnapsToWholeUnits) {
  Tweens::LocalMove(t, {10, 0, 0}, 1.0f, true);
  Frames(20);  // a third of the way: 3.33 snaps to 3
  EXPECT_FLOAT_EQ(t.localPosition.x, 3.0f);
}

TEST_F(TweenTest, LoopsRepeatOrComeBack) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    int frames;
    float expected;
    bool active;
  };
  // One pass of 1 s takes 60 frames. A yoyo ends at the start after an even number of passes and
  // at the end value after an odd one. Ninety frames are one and a half passes, which gives 5 both
  // on the way back and in a second forward pass. The endless case stands at 0 after ten passes
  // and is still active.
  const Case cases[] = {
      {"yoyo middle of way back", 2, LoopType::Yoyo, 90, 5, true},
      {"yoyo two passes end at start", 2, LoopType::Yoyo, 120, 0, false},
      {"yoyo three passes end at end", 3, LoopType::Yoyo, 180, 10, false},
      {"restart middle of second pass", 2, LoopType::Restart, 90, 5, true},
      {"restart ends at end", 2, LoopType::Restart, 120, 10, false},
      {"endless yoyo keeps going", -1, LoopType::Yoyo, 600, 0, true},
  };
  for (const auto& c : cases) {
    // Reset before the tween is made, because the tween takes its start from this value.
    value = 0;
    Tweener tw = FloatTo(10, 1).SetLoops(c.loops, c.type);
    Frames(c.frames);
    EXPECT_NEAR(value, c.expected, 0.02f) << c.name;
    EXPECT_EQ(tw.IsActive(), c.active) << c.name;
    // Cases that are still running would otherwise go on writing to value during the next one.
    tw.Kill();
  }
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
  int completed = 0;
  FloatTo(10, 1).OnComplete([&] { ++completed; });
  Frames(30);
  // Returns how many tweens it ended. Without completing, the value stays where it was and
  // OnComplete is not called.
  EXPECT_EQ(Tweens::Kill(&value), 1);
  EXPECT_NEAR(value, 5, 0.01f);
  EXPECT_EQ(completed, 0);

  FloatTo(20, 1).OnComplete([&] { ++completed; });
  Frames(1);
  // After a single frame the value is still close to 5. Completing sets it to the end value at
  // once and calls OnComplete, as a tween that ran its course would.
  EXPECT_EQ(Tweens::Kill(&value, true), 1);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tweens::IsTweening(&value));
}

TEST_F(TweenTest, RewindRestoresStartValuesAndPauses) {
  t.localScale = {1, 1, 1};
  Tweens::LocalScale(t, 2.0f, 1).SetLoops(-1, LoopType::Yoyo);
  Tweens::LocalMove(t, {5, 5, 0}, 1);
  Frames(20);
  ASSERT_GT(t.localScale.x, 1.1f);
  // Both tweens have the transform as their target, so one call rewinds the two of them, the
  // endless one included.
  EXPECT_EQ(Tweens::Rewind(&t), 2);
  EXPECT_EQ(t.localScale, Vector3(1, 1, 1));
  EXPECT_EQ(t.localPosition, Vector3(0, 0, 0));
  Frames(10);
  EXPECT_EQ(t.localScale, Vector3(1, 1, 1)) << "a rewound tween stays paused";
  // Paused tweens still belong to their target, so they have to be killed to be gone.
  EXPECT_TRUE(Tweens::IsTweening(&t));
  Tweens::Kill(&t);
  EXPECT_FALSE(Tweens::IsTweening(&t));
}

TEST_F(TweenTest, PauseHoldsInPlaceAndPlayGoesOn) {
  Tweener tw = FloatTo(10, 1);
  Frames(30);
  tw.Pause();
  const float held = value;
  Frames(30);
  EXPECT_FLOAT_EQ(value, held);
  EXPECT_FALSE(tw.IsPlaying());
  tw.Play();
  // The half second spent paused does not count: these thirty frames play the half that was left.
  Frames(30);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, ScaledTimeUnlessTheTweenIgnoresIt) {
  world->SetTimeScale(0.5f);
  float real = 0;
  FloatTo(10, 1);
  // SetUpdate(true) makes this tween run on unscaled time. In the same 60 frames it gets its full
  // second, while the one above gets half a second and reaches 5.
  Tweens::To<float>([&] { return real; }, [&](const float& v) { real = v; }, 10, 1).SetUpdate(true);
  Frames(60);
  EXPECT_NEAR(value, 5, 0.01f);
  EXPECT_FLOAT_EQ(real, 10);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstStep) {
  int completed = 0;
  FloatTo(7, 0).OnComplete([&] { ++completed; });
  Frame();
  EXPECT_FLOAT_EQ(value, 7);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LongCompletionChainRunsInOneFrameWithoutRecursion) {
  // Deep enough that a recursive completion would exhaust the stack.
  constexpr int Chain = 200000;
  int done = 0;
  // The lambda refers to itself by reference, so it must outlive the tweens that call it; they all
  // finish inside the Frame below. Each completion starts the next tween, and the last one, when
  // done reaches Chain, starts none.
  std::function<void()> next = [&] {
    if (++done < Chain) FloatTo(static_cast<float>(done), 0).OnComplete([&] { next(); });
  };
  FloatTo(0, 0).OnComplete([&] { next(); });
  // Tweens added while the manager is completing others must still be stepped in the same frame,
  // or done would fall short of Chain.
  Frame();
  EXPECT_EQ(done, Chain);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, OnUpdateSeesTheElapsedFraction) {
  std::vector<float> seen;
  FloatTo(1, 0.1f).OnUpdate([&](float f) { seen.push_back(f); });
  // 0.1 s is six frames with one call each, so the third call sees 3/6 = 0.5 and the last sees 1.
  Frames(6);
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_NEAR(seen[2], 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(seen.back(), 1);
}

TEST_F(TweenTest, StartValueCanBeChangedAndDelayWaits) {
  value = 3;
  // The new start of 10 is not written while the delay lasts, so value keeps its 3 until then.
  FloatTo(0, 1).ChangeStartValue(10.0f).SetDelay(0.5f);
  Frames(29);
  EXPECT_FLOAT_EQ(value, 3) << "nothing happens during the delay";
  // Sixty frames in all: 30 of delay and 30 of the tween, halfway from 10 to 0.
  Frames(31);
  EXPECT_NEAR(value, 5, 0.01f);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensQuietly) {
  int completed = 0;
  Tweens::Move(t, {1, 1, 1}, 1).OnComplete([&] { ++completed; });
  world->Destroy(object);
  // Longer than the tween's 1 s, so a completion that still came would be seen.
  Frames(70);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, TextRevealShowsCharactersOneByOne) {
  std::string text = "old";
  Tweener tw = Tweens::RevealText([&] { return text; }, [&](const std::string& s) { text = s; }, "h\xc3\xa9llo", 1);
  // The text is five characters in six bytes, as the second one takes two. Half of five is 2.5,
  // cut to two characters, which are three bytes. The old text is replaced, not added to.
  Frames(30);
  EXPECT_EQ(text, "h\xc3\xa9") << "half of five characters, whole UTF-8 characters only";
  Frames(30);
  EXPECT_EQ(text, "h\xc3\xa9llo");
}

}  // namespace
