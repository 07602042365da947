// The rain stand-in: its streaks follow the intensity and the streak limit as they change.
#include <gtest/gtest.h>

#include "host/objects/GameObject.h"
#include "host/rain/RainEffect2D.h"
#include "host/render/VectorLine.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {

class RainEffect2DTest : public Testing::WorldFixture {
 protected:
  RainEffect2D* MakeRain(int maxStreaks, float intensity) {
    auto* rain = world->CreateObject("Rain")->AddComponent<RainEffect2D>();
    rain->soundGroups = {"", "", "", ""};
    rain->maxStreaks = maxStreaks;
    rain->rainIntensity = intensity;
    return rain;
  }
  static const VectorLine* StreakLine(const RainEffect2D& rain) {
    const Transform& root = rain.gameObject()->transform();
    return root.childCount() > 0 ? root.GetChild(0)->gameObject()->GetComponent<VectorLine>() : nullptr;
  }
};

// A storm that builds after the rain has started asks for more streaks than there were at the start.
TEST_F(RainEffect2DTest, raising_max_streaks_after_the_start_draws_every_streak) {
  struct Case {
    int startStreaks;
    float startIntensity;
    int laterStreaks;
    float laterIntensity;
  };
  const Case cases[] = {
      {10, 1.0f, 400, 1.0f},  // the limit rises
      {0, 1.0f, 50, 0.5f},    // no streaks at the start at all
      {200, 0.1f, 200, 1.0f}, // only the intensity rises: the drops were made for the limit
      {300, 1.0f, 20, 1.0f},  // the limit falls
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startStreaks << " -> " << c.laterStreaks << " streaks");
    RainEffect2D* rain = MakeRain(c.startStreaks, c.startIntensity);
    Frames(2);
    ASSERT_TRUE(rain->IsRaining());
    rain->maxStreaks = c.laterStreaks;
    rain->rainIntensity = c.laterIntensity;
    Frames(3);
    const VectorLine* line = StreakLine(*rain);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points3.size(), static_cast<std::size_t>(rain->VisibleStreaks()) * 2);
    EXPECT_EQ(rain->VisibleStreaks(), static_cast<int>(std::lround(c.laterIntensity * static_cast<float>(c.laterStreaks))));
    world->Destroy(rain->gameObject());
    Frame();
  }
}

}  // namespace
