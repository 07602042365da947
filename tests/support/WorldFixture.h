// A fresh world with the test fixtures searched before the game's assets.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"

namespace Testing {

inline constexpr float FrameStep = 1.0f / 60.0f;

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() {
    Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
    world = std::make_unique<Host::World>();
  }
  ~WorldFixture() override { world.reset(); }

  void Frames(int n) { world->StepFrames(n, FrameStep); }
  void Frame() { world->Step(FrameStep); }

  std::unique_ptr<Host::World> world;
};

}  // namespace Testing
