// A sped-up clock (`--time-scale`) runs every kind of time faster, the hitch clamp included, and the
// game's own time scale still applies on top.
#include <gtest/gtest.h>

#include "host/loop/World.h"

namespace {

TEST(ClockSpeed, GameAndRealTimeRunFasterByTheSpeedWithTheGameScaleOnTop) {
  struct Case {
    float speed, gameScale, dt;
    float delta, unscaled;
  };
  const Case cases[] = {
      {1, 1, 0.5f, 1.0f / 3.0f, 0.5f},  // an ordinary hitch is clamped in game time
      {4, 1, 1.0f / 60, 4.0f / 60, 4.0f / 60},
      {4, 0.5f, 1.0f / 60, 2.0f / 60, 4.0f / 60},
      {30, 1, 1.0f / 60, 0.5f, 0.5f},       // a sped-up frame is not clamped back to a normal one
      {0, 1, 1.0f / 60, 0, 0},               // a stopped clock
  };
  for (const auto& c : cases) {
    Host::World world;
    world.SetClockSpeed(c.speed);
    world.SetTimeScale(c.gameScale);
    world.Step(c.dt);
    world.Step(c.dt);
    EXPECT_FLOAT_EQ(world.time().deltaTime, c.delta) << "speed " << c.speed << " scale " << c.gameScale;
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, c.unscaled) << "speed " << c.speed;
    EXPECT_NEAR(world.time().time, 2.0 * c.delta, 1e-6) << "speed " << c.speed;
    EXPECT_NEAR(world.time().realtimeSinceStartup, 2.0 * c.speed * c.dt, 1e-6) << "speed " << c.speed;
  }
}

TEST(ClockSpeed, ARealClockIsSpedUpWithoutAJumpWhenTheSpeedChanges) {
  double now = 100;
  Host::World world([&] { return now; });
  now += 1;
  world.Step(1.0f / 60);
  EXPECT_DOUBLE_EQ(world.time().realtimeSinceStartup, 1);
  world.SetClockSpeed(5);
  now += 1;
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 5);
  EXPECT_DOUBLE_EQ(world.time().realtimeSinceStartup, 6) << "only the new second is sped up";
}

}  // namespace
