// Ranges, integer ranges and pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/IntRange.h"
#include "framework/Range.h"
#include "framework/Tuple.h"
#include "host/core/Random.h"

namespace {

// Checks a float range that converts both ways, an integer range that tests and draws, and a pair
// read through a subclass. The integer range draws from the shared Host::Random, so its test seeds
// that and later swaps the generator.
TEST(Range, MapsBetweenValueAndFractionWithoutClamping) {
  const Velmora::Range r(2, 4);
  struct Case {
    float percent, value;
  } cases[] = {{0, 2}, {1, 4}, {0.5f, 3}, {1.5f, 5}, {-0.5f, 1}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(r.rangeValueForPercent(c.percent), c.value) << "percent " << c.percent;
    EXPECT_FLOAT_EQ(r.percentForValueInRange(c.value), c.percent) << "value " << c.value;
  }
  EXPECT_TRUE(std::isinf(Velmora::Range(1, 1).percentForValueInRange(2))) << "an empty range divides by zero";
}

TEST(IntRange, IncludesBothEndsAndDrawsOnlyInside) {
  const Velmora::IntRange r(1, 3);
  EXPECT_FALSE(r.IsValueInRange(0));
  EXPECT_TRUE(r.IsValueInRange(1));
  EXPECT_TRUE(r.IsValueInRange(3));
  EXPECT_FALSE(r.IsValueInRange(4));
  std::set<int> seen;
  // A fixed seed makes the 200 draws the same on every run.
  Host::Random::InitState(7);
  for (int i = 0; i < 200; ++i) seen.insert(r.RandomValue());
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  // If the upper end were left out, this draw could give at most 2.
  Host::Random::SetGenerator([] { return 0.9999; });
  EXPECT_EQ(r.RandomValue(), 3) << "the top of the generator's range reaches max";
  // Removes the constant generator so that it does not reach later tests.
  Host::Random::SetGenerator({});
}

class Placement : public Velmora::Tuple<int, std::string> {
 public:
  using Tuple::Tuple;
  int cell() const { return t; }
  const std::string& piece() const { return u; }
};

TEST(Tuple, SubclassesReadBothValues) {
  const Placement p(4, "L4");
  EXPECT_EQ(p.cell(), 4);
  EXPECT_EQ(p.piece(), "L4");
}

}  // namespace
