// Delivery of the simulated platform's completions and events: always on the main thread, at the
// start of a later frame (with the world's pending work), never inside the call that caused them.
#pragma once

#include <functional>

namespace Host {

class NativeEvents {
 public:
  // Runs work at the start of the frame `frames` frames from now (at least the next one). Work
  // posted for the same frame runs in the order it was posted. Dropped when the simulated
  // platform is replaced or reset before it is due.
  static void Post(int frames, std::function<void()> work);
  // Called when the platform is replaced: everything still on its way is dropped.
  static void DropAll();
};

}  // namespace Host
