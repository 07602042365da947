/*
 * Counts in steps of one second, adding each before waiting for it, so the first step after Reset
 * makes currentTime 1.
 */
#include "framework/ScaledClock.h"

#include "host/loop/Time.h"

namespace Velmora {

ScaledClock::ScaledClock() : wait(Host::Wait::Seconds(1)) { startTime = Host::Time::time(); }

void ScaledClock::Reset() {
  currentTime = 0;
  startTime = Host::Time::time();
}

Host::Routine ScaledClock::ProcessTime() {
  currentTime += 1;
  co_yield wait;
}

}  // namespace Velmora
