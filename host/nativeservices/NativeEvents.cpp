/*
 * Turns a frame delay into a closure that puts itself back on the world's pending work until its
 * frame arrives, then runs once. Each closure carries the generation current when it was posted,
 * and a changed generation makes it return without running.
 */
#include "host/nativeservices/NativeEvents.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/loop/World.h"

namespace Host {

namespace {

std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  static StaticReset reset([] { ++generation; });
  return generation;
}

void RunWhenDue(std::int64_t dueFrame, std::uint64_t generation, std::shared_ptr<std::function<void()>> work) {
  World* world = World::TryCurrent();
  if (!world || generation != Generation()) return;
  if (world->time().frameCount < dueFrame) {
    // Requeueing copies the shared pointer, not the function and its captures.
    world->QueuePending([dueFrame, generation, work] { RunWhenDue(dueFrame, generation, work); });
    return;
  }
  (*work)();
}

}  // namespace

void NativeEvents::Post(int frames, std::function<void()> work) {
  World* world = World::TryCurrent();
  if (!world) {
    Log::Warning("Native services: no running world to deliver an answer; it is dropped.");
    return;
  }
  // On frame 10, a delay of 0 or 1 gives 11 and a delay of 3 gives 13.
  const std::int64_t due = world->time().frameCount + std::max(frames, 1);
  const std::uint64_t generation = Generation();
  auto shared = std::make_shared<std::function<void()>>(std::move(work));
  world->QueuePending([due, generation, shared] { RunWhenDue(due, generation, shared); });
}

void NativeEvents::DropAll() { ++Generation(); }

}  // namespace Host
