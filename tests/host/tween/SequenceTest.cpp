// Sequences: steps one after another with holds between them, and their end by time or by a kill.
#include <gtest/gtest.h>

#include "host/tween/Sequence.h"
#include "host/tween/ValueTween.h"
#include "support/WorldFixture.h"

namespace {

using namespace Host;

class SequenceTest : public Testing::WorldFixture {
 protected:
  // The getter gives a step its start value when the step begins, not when it is built. That is
  // why the slide back in Banner starts from -100 although value is 0 while the sequence is put
  // together.
  std::shared_ptr<Tween> To(float end, float duration) {
    return std::make_shared<ValueTween<float>>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                               duration);
  }
  // Slide out to -100 over 1 s, hold 2 s, slide back over 1 s.
  Sequence Banner() {
    auto seq = Sequence::Create();
    seq.Append(To(-100, 1)).AppendInterval(2).Append(To(0, 1)).OnKill([this] { ++kills; });
    return seq;
  }
  // Steps of a tenth of a second. Adding 0.5 before the cast rounds to the nearest count, so a
  // product slightly under a whole number does not lose a frame: 0.5 s gives 5.5, cut to 5 frames.
  void Seconds(float s) { world->StepFrames(static_cast<int>(s * 10 + 0.5f), 0.1f); }

  float value = 0;
  int kills = 0;
};

TEST_F(SequenceTest, StepsPlayInTurnAndTheEndReportsTheKill) {
  auto seq = Banner();
  EXPECT_FLOAT_EQ(seq.Duration(), 4.0f);
  struct Mark {
    float after;  // seconds since the last mark
    float value;
    bool active;
  };
  // The marks fall at 0.5, 1, 2, 3, 3.5 and 4 s: halfway out, out, two in the hold, halfway back,
  // and the end.
  const Mark marks[] = {{0.5f, -50, true},  {0.5f, -100, true}, {1.0f, -100, true},
                        {1.0f, -100, true}, {0.5f, -50, true},  {0.5f, 0, false}};
  float at = 0;
  for (const auto& m : marks) {
    Seconds(m.after);
    at += m.after;
    EXPECT_NEAR(value, m.value, 1e-3) << "at " << at << " s";
    EXPECT_EQ(seq.IsActive(), m.active) << "at " << at << " s";
  }
  EXPECT_EQ(kills, 1);
  Seconds(1);
  EXPECT_EQ(kills, 1) << "reported once";
}

TEST_F(SequenceTest, KillWithCompleteJumpsToTheEnd) {
  auto seq = Banner();
  Seconds(0.5f);
  seq.Kill(true);
  EXPECT_FLOAT_EQ(value, 0) << "every step ran to its end value, the last slide from the first one's end";
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(seq.IsActive());
  // The sequence has already ended, so a second kill must not report again.
  seq.Kill(true);
  EXPECT_EQ(kills, 1);
}

TEST_F(SequenceTest, KillWithoutCompleteStopsWhereItIs) {
  auto seq = Banner();
  Seconds(0.5f);
  seq.Kill();
  EXPECT_NEAR(value, -50, 1e-3);
  EXPECT_EQ(kills, 1);
  Seconds(2);
  EXPECT_NEAR(value, -50, 1e-3);
}

TEST_F(SequenceTest, EmptySequenceEndsOnItsFirstStep) {
  auto seq = Sequence::Create();
  seq.OnKill([this] { ++kills; });
  // With nothing to play it still needs one step to end, and it reports the kill like any other
  // sequence.
  Frame();
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(seq.IsActive());
  Sequence none;
  none.Append(To(1, 1)).Kill(true);  // an empty handle does nothing
  EXPECT_FALSE(none.IsActive());
}

}  // namespace
