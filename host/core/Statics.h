// Per-type static state (singletons, trackers, pools, engines' keys) registers a reset here, so a test
// can return the whole process to its start state. ctest also runs every test in its own process.
#pragma once

#include <functional>

namespace Host {

class Statics {
 public:
  // Registers a reset to run at every ResetAll, most recently registered first.
  static void OnReset(std::function<void()> reset);
  static void ResetAll();
};

// Registers its reset the first time a translation unit's static initialisation reaches it.
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { Statics::OnReset(std::move(reset)); }
};

}  // namespace Host
