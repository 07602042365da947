// Key-framed curves: values between keys along the first key's ease, and held outside the keys.
#include <gtest/gtest.h>

#include "host/timeline/AnimationCurve.h"

namespace {

struct CurveCase {
  float time;
  float expected;
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, FollowTheSegmentsAndHoldOutsideTheKeys) {
  // 0..1 linear, 1..2 along InQuad (half way in time is a quarter of the way in value).
  const Host::AnimationCurve curve({{2, 20}, {0, 0}, {1, 10, Host::Ease::InQuad}});
  EXPECT_NEAR(curve.Evaluate(GetParam().time), GetParam().expected, 1e-4f) << "at " << GetParam().time;
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveValues,
                         ::testing::Values(CurveCase{-1, 0}, CurveCase{0, 0}, CurveCase{0.5f, 5}, CurveCase{1, 10},
                                           CurveCase{1.5f, 12.5f}, CurveCase{2, 20}, CurveCase{9, 20}));

TEST(AnimationCurve, KeysStaySortedWhenAddedRemovedOrMoved) {
  Host::AnimationCurve curve;
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0);
  EXPECT_EQ(curve.AddKey({1, 10}), 0);
  EXPECT_EQ(curve.AddKey({0, 4}), 0);
  EXPECT_EQ(curve.MoveKey(0, {3, 7}), 1) << "a key moved past another goes behind it";
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 8.5f);
  curve.RemoveKey(5);
  curve.RemoveKey(0);
  ASSERT_EQ(curve.length(), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 7) << "a single key holds its value everywhere";
}

}  // namespace
