// The worker pool: work runs off the calling thread, all of it, and an escaping error is contained.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>

#include "host/threads/ThreadPool.h"

namespace {

// The inner block ends the pool's life before the count is read, so its destructor has to finish
// whatever is still queued. The counters are declared outside the block because the work refers to
// them until then, and they are atomic because three workers write them.
TEST(ThreadPool, RunsEveryItemOnAWorkerAndDrainsBeforeJoining) {
  std::atomic<int> done{0};
  std::atomic<bool> onCaller{false};
  const auto caller = std::this_thread::get_id();
  {
    Host::ThreadPool pool(3);
    EXPECT_EQ(pool.ThreadCount(), 3u);
    for (int i = 0; i < 100; ++i)
      ASSERT_TRUE(pool.Queue([&] {
        if (std::this_thread::get_id() == caller) onCaller = true;
        ++done;
      }));
    EXPECT_FALSE(pool.Queue({})) << "empty work is refused";
  }
  EXPECT_EQ(done, 100) << "queued work finishes before the pool goes away";
  EXPECT_FALSE(onCaller);
}

// With a single worker, the second item can run only if that worker survived the throw. The time
// limit turns a dead worker into a failure instead of a hang.
TEST(ThreadPool, AnEscapingErrorIsCountedAndTheWorkerGoesOn) {
  Host::ThreadPool pool(1);
  pool.Queue([] { throw std::runtime_error("lost"); });
  std::promise<void> after;
  pool.Queue([&] { after.set_value(); });
  ASSERT_EQ(after.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(pool.EscapedErrors(), 1u);
  EXPECT_GE(Host::ThreadPool::Shared().ThreadCount(), 2u);
}

}  // namespace
