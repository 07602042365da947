/*
 * Hands out shared wait objects: frame and physics waits come straight from the host, timed ones
 * from two maps that fill on demand.
 */
#include "framework/YieldExtensions.h"

#include <unordered_map>

#include "host/core/Statics.h"

namespace Velmora {

namespace {
using Cache = std::unordered_map<float, std::shared_ptr<const Host::YieldInstruction>>;

// Kept apart because one scaled second and one real second are different waits under the same key.
struct Caches {
  Cache _scaledSeconds;
  Cache _realSeconds;
  Caches() {
    _scaledSeconds.reserve(5);
    _realSeconds.reserve(5);
  }
};

Caches& State() {
  static Caches caches;
  // Static, so the action that empties both maps is registered once, on first use.
  static Host::StaticReset reset([] { caches = Caches(); });
  return caches;
}
}  // namespace

std::shared_ptr<const Host::YieldInstruction> YieldExtensions::WaitForEndOfFrame() { return Host::Wait::EndOfFrame(); }

std::shared_ptr<const Host::YieldInstruction> YieldExtensions::WaitForFixedUpdate() { return Host::Wait::FixedStep(); }

std::shared_ptr<const Host::YieldInstruction> YieldExtensions::WaitForScaledSeconds(float seconds) {
  // A new key inserts a null pointer, which the next line fills through the reference.
  auto& wait = State()._scaledSeconds[seconds];
  if (!wait) wait = Host::Wait::Seconds(seconds);
  return wait;
}

std::shared_ptr<const Host::YieldInstruction> YieldExtensions::WaitForRealSeconds(float seconds) {
  auto& wait = State()._realSeconds[seconds];
  if (!wait) wait = Host::Wait::RealSeconds(seconds);
  return wait;
}

}  // namespace Velmora
