// The board starts its routines through the real async host, not only through test stand-ins.
#include <gtest/gtest.h>

#include "board/grid/BoardMessages.h"
#include "framework/AsyncManager.h"
#include "framework/GrandCentralDispatch.h"
#include "support/WorldFixture.h"

namespace {

class AsyncHostWiring : public Testing::WorldFixture {};

TEST_F(AsyncHostWiring, BoardRoutineRunsOnTheAsyncHost) {
  Velmora::GrandCentralDispatch::Init();
  ASSERT_NE(Velmora::AsyncManager::Instance(), nullptr);
  Frame();  // the host registers its requests when it starts
  int steps = 0;
  auto routine = [&]() -> Host::Routine {
    ++steps;
    co_yield nullptr;
    ++steps;
  };
  EXPECT_TRUE(Velmora::Logic::Iso::BoardMessages::StartCoroutine(routine()));
  EXPECT_EQ(steps, 1);
  Frame();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(Host::Log::Contains("No async host answers IStartCoroutine; a board routine could not start."));
}

}  // namespace
